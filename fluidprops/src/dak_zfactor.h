#pragma once
// The Dranchuk-Abou-Kassem Z factor at one reduced pressure, or at many pressures of one
// temperature eight at a time. Status 0, or 1 where the iteration does not converge (z = 1).
#include <span>

namespace quarlo {

int DakZfactor(double Tpr, double Ppr, double& z);
// z[i] at Ppr = P[i] / Ppc, as DakZfactor gives it to an ulp or so; the first non-zero status.
int DakZfactors(double Tpr, std::span<const double> P, double Ppc, std::span<double> z);

}  // namespace quarlo
