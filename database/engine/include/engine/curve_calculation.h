#pragma once
// The arithmetic of calculated curves: how many operands each operation names, which of them
// must have data, and the work curve an operation makes of the operands that have data. The
// operands are a to e in the order the definition names them.
// Values equal to the largest finite double, its negative or the smallest normal double are
// missing-value markers: no arithmetic touches them.
#include <array>

#include "dataobjects/curve_obj.h"

namespace curve_calculation {

enum Operand { a, b, c, d, e, kOperands };

struct Shape {
  // The curve operands the definition names (DIVC: a alone; its divisor follows).
  int operands = 0;
  // No result unless one of these has data (the same operand twice when there is one).
  Operand gate[2] = {a, a};
};

// The shape of the operation (numbered as CPeriodicTableInfoArray::Calculation); no operands
// for a code that is not a calculation.
Shape ShapeOf(int operation);

// The operands with data: null for one without a curve or not named.
using Operands = std::array<const CCurveObj*, kOperands>;

// The work curve of the operation; `constant` is 1000 for every operation but DIVC, whose
// divisor it is. Empty when the operation gives nothing for these operands.
CCurveObj Calculate(int operation, const Operands& operands, double constant);

// Whether the selection makes the operation available: `selected[i]` says it of operand i.
bool Offered(int operation, const std::array<bool, kOperands>& selected);

// The number at the start of a token (leading blanks skipped, reading stopped where the number
// ends); FALSE when the token holds none.
BOOL ReadNumber(const CString& token, double& value);

}  // namespace curve_calculation
