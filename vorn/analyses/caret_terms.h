#pragma once
// The terms of the CARET analysis: the aquifer factors ca (of the E-CARET term) and cu (of U)
// by flow model and geometry, the pore volume per unit of hydrocarbon in place, a step's
// E-CARET term and the U of a fitted line. Each is no value where an input it needs has none or
// a divisor counts as zero.
//
// The two factors are kept as they were written: ca takes rD from the case's getter (the
// sensitivity run's rD while one overrides it), cu from re / ro of the aquifer data; their
// constants differ as well (0.0127 and 0.006238 in ca, 0.1265 and 0.06327 in cu).
class CApparentOHIPStep;
class CVornCase;

namespace vorn::analyses {

// ca: 0 for the two Fetkovich models.
double GetCaretAquiferFactor(const CVornCase& vornCase);
// cu: 0 for the two Fetkovich models.
double GetCaretUFactor(const CVornCase& vornCase);
// Gas: hcip Bgi / (1 - Swg); black oil: hcip Boi (1 / (1 - Swo) + m' / (1 - Sog - Swg)), m' the
// case's m ratio in a project with a gas cap, else 0.
double GetCaretPoreVolume(CVornCase& vornCase, double hcip);
// ca x the pore volume of one unit x the step's influx sum S, plus Eg + Efwg (gas) or Eog
// (black oil); 0 without an active aquifer.
double GetEcaretTerm(CVornCase& vornCase, const CApparentOHIPStep& step);
// The pore volume of the in-place value `slope` times cu.
double GetCaretU(CVornCase& vornCase, double slope);

}  // namespace vorn::analyses
