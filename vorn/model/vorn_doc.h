#pragma once
// CVornDoc, the project document: for now the project attributes the case data reads (reservoir
// type, gas cap, volume and time type, start date) and the unit labels. The cases, the log, the
// outline items and the file section come with the rest of the document.
#include "core/cstring.h"
#include "dates/date.h"
#include "model/outline_types.h"

class CVornDoc {
 public:
  // Reservoir types.
  static constexpr int kDryGas = 0;
  static constexpr int kWetGas = 1;
  static constexpr int kRetrogradeGas = 2;
  static constexpr int kBlackOil = 3;
  // Volume types: 0 large units (MMSTB & Bscf), 1 small units (MSTB & MMscf).
  // Time types: 0 calendar dates counted from the start date, 1 elapsed days.
  static constexpr int kDates = 0;
  static constexpr int kElapsedDays = 1;
  // Volume kinds of GetVolumeUnit.
  static constexpr int kGasVolume = 0;
  static constexpr int kOilVolume = 1;
  static constexpr int kReservoirVolume = 2;

  CVornDoc() = default;
  CVornDoc(const CVornDoc&) = delete;
  CVornDoc& operator=(const CVornDoc&) = delete;
  virtual ~CVornDoc();

  int GetReservoirType() const { return m_nReservoirType; }
  void SetReservoirType(int type) { m_nReservoirType = type; }
  int GetGasCap() const { return m_nGasCap; }
  void SetGasCap(int gasCap) { m_nGasCap = gasCap; }
  int GetVolumeType() const { return m_nVolumeType; }
  void SetVolumeType(int type) { m_nVolumeType = type; }
  int GetTimeType() const { return m_nTimeType; }
  void SetTimeType(int type) { m_nTimeType = type; }
  CDate* GetStartDate() { return &m_StartDate; }
  const CDate* GetStartDate() const { return &m_StartDate; }
  BOOL SetStartDate(const CDate& date);

  // The volume unit of a kind (gas, oil, reservoir volume) for the volume type; with flag
  // nonzero in parentheses.
  CString GetVolumeUnit(int kind, int flag) const;

  // The outline view showing the project, or null.
  IProjectOutline* GetOutline() const { return m_pOutline; }
  void SetOutline(IProjectOutline* outline) { m_pOutline = outline; }

 private:
  int m_nGasCap = 0;
  int m_nReservoirType = kDryGas;
  int m_nVolumeType = 0;
  int m_nTimeType = kDates;
  CDate m_StartDate{1};
  IProjectOutline* m_pOutline = nullptr;
};

// The open project, or null. Until the application finds it through its document template,
// whoever opens a project names it here (and null when it closes).
CVornDoc* GetProjectDoc();
void SetProjectDoc(CVornDoc* doc);

// Replaces s by "(s)".
void AddParentheses(CString& s);

// What the case data asks of the open project, with the values of a new project when none is
// open: a time origin of 0 (elapsed days), dry gas, no gas cap, large units.
namespace vorn::model {
bool ProjectUsesDates();
double ProjectTimeOrigin();
int ProjectReservoirType();
int ProjectGasCap();
CString ProjectVolumeUnit(int kind, int flag);
}  // namespace vorn::model
