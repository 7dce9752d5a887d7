#pragma once
// The material-balance analysis kinds. A kind's number is what the files and tables store: the
// flag word of a pressure entry, the analysis object a case keeps, the sensitivity settings
// and the plot and report commands; 0 is the prediction run's own pressures, never an analysis.
#include <initializer_list>

namespace vorn::model {

enum class EAnalysisKind : int {
  kApparentOGIPvsTime = 1,
  kApparentOGIPvsVoidage = 2,
  kOGIPPoverZ = 3,
  kOGIPHO = 4,
  kOGIPRoach = 5,
  kOGIPPoverZWaterOut = 6,
  kOGIPHOUfromAqData = 7,
  kOGIPTehraniUspec = 8,
  kOGIPCaret = 9,
  kOGIPUHO = 10,
  kOGIPUTehrani = 11,
  kApparentOOIPvsTime = 12,
  kApparentOOIPvsVoidage = 13,
  kOOIPHO = 14,
  kOOIPHOMspec = 15,
  kOHIPHO = 16,
  kOHIPTehrani = 17,
  kOOIPHOUspec = 18,
  kOOIPTehraniUspec = 19,
  kOOIPCaret = 20,
  kOOIPUHO = 21,
  kOOIPUTehrani = 22,
  kOOIPHOMspecUAqData = 23,
  kOOIPTehraniMUspec = 24,
  kOOIPGasCapCaret = 25,
  kOOIPUHOMspec = 26,
  kOOIPUTehraniMspec = 27,
  kOHIPTehraniUspec = 28,
  kOHIPUTehrani = 29,
  kOOIPSills = 30,
};

inline constexpr EAnalysisKind kFirstAnalysisKind = EAnalysisKind::kApparentOGIPvsTime;
inline constexpr EAnalysisKind kLastAnalysisKind = EAnalysisKind::kOOIPSills;

// The stored number of a kind.
constexpr int KindId(EAnalysisKind kind) { return static_cast<int>(kind); }

// Whether a stored number names an analysis kind (1 to 30).
constexpr bool IsAnalysisKindId(int id) { return id >= KindId(kFirstAnalysisKind) && id <= KindId(kLastAnalysisKind); }

// Whether a stored number is one of the kinds.
constexpr bool IsKindOneOf(int id, std::initializer_list<EAnalysisKind> kinds) {
  for (EAnalysisKind kind : kinds)
    if (KindId(kind) == id) return true;
  return false;
}

// Whether a stored number lies between two kinds, both included.
constexpr bool IsKindBetween(int id, EAnalysisKind first, EAnalysisKind last) {
  return id >= KindId(first) && id <= KindId(last);
}

}  // namespace vorn::model
