#include "analyses/plane_fits.h"

Analysis::CVector CLinearFitUnknownSigmaPlaneIntercept::GetBasis(const Analysis::CVector& x) {
  Analysis::CVector basis(x.GetRows() + 1);
  basis[0] = 1.0;
  for (int i = 0; i < x.GetRows(); ++i) basis[i + 1] = x[i];
  return basis;
}
