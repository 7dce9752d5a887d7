#pragma once
// The arithmetic of calculated curves: which operand slots (A to E) a definition's tokens fill
// for each operation, and the work curve an operation makes of the slots that are present.
// Values equal to the largest finite double, its negative or the smallest normal double are
// missing-value markers: no arithmetic touches them.
#include <array>
#include <vector>

#include "dataobjects/curve_obj.h"

namespace curve_calculation {

enum Slot { A, B, C, D, E, kSlots };

// The slots the operand tokens fill, in token order (DIVC: A only; its divisor follows).
std::vector<Slot> SlotOrder(int operation);

// The present operands: null for a slot without a curve.
using Operands = std::array<const CCurveObj*, kSlots>;

// The work curve of the operation (numbered as CPeriodicTableInfoArray::Calculation);
// `constant` is 1000 for every operation but DIVC, whose divisor it is. Empty when the
// operation gives nothing for these operands.
CCurveObj Calculate(int operation, const Operands& operands, double constant);

// The number at the start of a token (leading blanks skipped, reading stopped where the number
// ends); FALSE when the token holds none.
BOOL ReadNumber(const CString& token, double& value);

}  // namespace curve_calculation
