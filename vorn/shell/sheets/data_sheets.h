#pragma once
// The case's data sheets: each checks what it needs, runs its pages over the case whose sheet
// it is, and returns IDOK or IDCANCEL (IDCANCEL, after its message, when a precondition
// fails). They are the openers of their window kinds.
class CVornCase;

namespace vorn::shell {

int EditCaseProperties(CVornCase& vornCase);
int EditInitialFluidsInPlace(CVornCase& vornCase);
int EditReservoirData(CVornCase& vornCase);
// After the reservoir data it needs: Pi, Cf (or its table) and Cw.
int EditAquiferData(CVornCase& vornCase);

}  // namespace vorn::shell
