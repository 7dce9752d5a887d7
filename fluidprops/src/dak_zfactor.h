#pragma once
// The Dranchuk-Abou-Kassem Z factor at one reduced pressure, or at many pressures of one
// temperature eight at a time. Status 0, or 1 where no root is found (z = 1): only at a
// pressure at or below zero, where the equation has no positive root to bracket.
#include <span>

namespace quarlo {

int DakZfactor(double Tpr, double Ppr, double& z);
// z[i] at Ppr = P[i] / Ppc, exactly as DakZfactor gives it; the first non-zero status.
int DakZfactors(double Tpr, std::span<const double> P, double Ppc, std::span<double> z);

}  // namespace quarlo
