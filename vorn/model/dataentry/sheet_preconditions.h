#pragma once
// What a data sheet needs before it opens, from the case's reservoir data: the number of the
// message that says what is missing, or 0 when the sheet may open. Missing values follow the
// one rule of missing_value.h.
class CVornCase;

namespace vorn::model {

inline constexpr unsigned kInvalidInitialPressureMessage = 2082;
inline constexpr unsigned kPVTNeedsPiMessage = 2391;
inline constexpr unsigned kCfRequiredMessage = 2435;
inline constexpr unsigned kCfTableRequiredMessage = 2436;
inline constexpr unsigned kCwRequiredMessage = 2437;
inline constexpr unsigned kWellDataNeedsSwoMessage = 2485;
inline constexpr unsigned kSwoRangeMessage = 2486;

// Pi, then Cf (the constant, or the table when Cf varies with pressure), then Cw.
unsigned AquiferSheetPrecondition(const CVornCase& vornCase);
unsigned PVTSheetPrecondition(const CVornCase& vornCase);
unsigned PressureHistorySheetPrecondition(const CVornCase& vornCase);
// Black oil only: Swo given and at most 1.
unsigned WellDataSheetPrecondition(const CVornCase& vornCase, int reservoirType);

}  // namespace vorn::model
