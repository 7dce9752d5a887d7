#pragma once
// The decay terms of a radial aquifer sealed at its outer radius rD: the eigenvalues beta_n,
// roots of J1(beta rD) Y0(beta) - Y1(beta rD) J0(beta) = 0, and the weights of their terms in
// the cumulative influx
//   WD(tD) = (rD^2 - 1)/2 - sum of weight_n exp(-beta_n^2 tD),
//   weight_n = 2 J1(beta_n rD)^2 / (beta_n^2 (J0(beta_n)^2 - J1(beta_n rD)^2)),
// after van Everdingen, A.F. and Hurst, W.: "The application of the Laplace transformation to
// flow problems in reservoirs", Trans. AIME 186 (1949).
#include <vector>

namespace vorn::model {

struct CRadialDecayTerm {
  double beta;
  double weight;
};

// The decay terms of rD (above 1) in increasing beta, at least up to the first whose beta
// reaches betaLimit. Found once per rD and thread; later calls extend the list as needed.
const std::vector<CRadialDecayTerm>& RadialDecayTerms(double rD, double betaLimit);

}  // namespace vorn::model
