#pragma once
// Readers of the NIST Statistical Reference Datasets copied into tests/data.
#include <string>
#include <vector>

namespace AnalysisTest {

struct SNistParameter {
  std::string name;
  double start1 = 0.0;
  double start2 = 0.0;
  double certified = 0.0;
  double standardDeviation = 0.0;
};

// A nonlinear least-squares problem (.dat): start values, certified values and data.
struct SNistProblem {
  std::vector<SNistParameter> parameters;
  double residualSumOfSquares = 0.0;
  std::vector<double> x;
  std::vector<double> y;
};

// A table with a header line, one row of numbers per line (.csv).
struct SCsvTable {
  std::vector<std::string> columns;
  std::vector<std::vector<double>> rows;
};

// Certified values of one linear problem of LINEAR_CERTIFIED.md.
struct SLinearCertified {
  std::vector<double> parameters;
  std::vector<double> standardDeviations;
  double residualSumOfSquares = -1.0;  // -1 where the file gives none
};

std::string TestDataPath(const std::string& file);
SNistProblem ReadNistProblem(const std::string& file);
SCsvTable ReadCsv(const std::string& file);
SLinearCertified ReadLinearCertified(const std::string& file, const std::string& problem);

}  // namespace AnalysisTest
