#pragma once
// The pressure history of a case: measured reservoir pressures by time, each with one flag
// word per material-balance analysis kind, and the material-balance terms of each entry.
// Times are days since the project start date.
//
// Flag word k belongs to analysis kind k (1 to 30; word 0 to the calculated pressures of a
// prediction run). Its high 16 bits say that the point is eligible for that analysis, its low
// 16 bits that the user has selected it; setting one half never changes the other.
#include <array>

#include "archive/object_ex.h"
#include "core/cstring.h"
#include "core/wintypes.h"

class CArchiveEx;
class CCurveObj;
class CDate;
class CVornCase;

class CPressure : public CObjectEx {
  DECLARE_DYNCREATE(CPressure)
 public:
  static constexpr int kFlagWords = 31;
  // Files before version 2.1 hold one word fewer.
  static constexpr int kFlagWordsBefore21 = 30;
  static constexpr double kVersionWith31Flags = 2.1;
  // Both halves set: eligible and selected.
  static constexpr DWORD kNewFlags = 0x00010001;

  // Pressure and time 0, every point eligible and selected.
  CPressure();
  CPressure(const CDate& date, double pressure);
  CPressure(double days, double pressure);
  // Pressure texts are read as leading numbers (0 when none); a date text that is no date
  // leaves the entry at the start date.
  CPressure(const CDate& date, const CString& pressure);
  CPressure(const CString& date, const CString& pressure);
  CPressure(const CPressure& other) = default;
  CPressure& operator=(const CPressure& other) = default;

  void Serialize(CArchiveEx& archive) override;
  // Reads one entry; false, and the entry unchanged, when it is not whole.
  bool Load(CArchiveEx& archive);

  // The time as the project shows it: a Julian date (dates) or elapsed days.
  double GetTimeValue() const;
  void SetTimeValue(double timeValue);
  // Days from the project start date to the date.
  void SetDate(const CDate& date);
  void SetDate(const CString& dateText);
  // The stored days since the project start.
  double GetDate() const { return m_dTime; }
  double GetPressure() const { return m_dPressure; }
  void SetPressure(double pressure) { m_dPressure = pressure; }

  // Halves of flag word `kind`; a kind outside 0..30 reads 0 and is not written. Eligibility
  // is the analyses' working state, set again by every run from the point's place and pressure:
  // once set it is read from here, while the stored word (and the saved file) keeps the
  // eligible half it was read with, so that looking at an analysis never changes the project.
  int IsEligible(int kind) const;
  void SetEligible(int kind, int value);
  int IsPointSelected(int kind) const;
  void SetSelected(int kind, int value);
  DWORD GetFlagWord(int kind) const;

  // Material-balance terms at this entry's pressure, from the case's rock, fluid and
  // production data and the project's reservoir type and gas-cap option. The case's fluid
  // description keeps the last property values asked for, so the case is not const.
  double GetEg(CVornCase& vornCase) const;
  double GetEo(CVornCase& vornCase) const;
  double GetEfwg(CVornCase& vornCase) const;
  double GetEfwo(CVornCase& vornCase) const;
  double GetTotalExpansion(CVornCase& vornCase) const;
  double GetF(CVornCase& vornCase) const;
  // F over the expansion; 0 when the expansion is exactly 0 (and, for OOIP, in gas cases).
  double GetApparentOGIP(CVornCase& vornCase) const;
  double GetApparentOOIP(CVornCase& vornCase) const;

 private:
  static bool IsFlagKind(int kind) { return kind >= 0 && kind < kFlagWords; }

  double m_dPressure = 0.0;
  double m_dTime = 0.0;
  std::array<DWORD, kFlagWords> m_Flags;
  // An analysis run's eligibility per kind; kAsStored until a run sets it.
  static constexpr int kAsStored = -1;
  std::array<int, kFlagWords> m_Eligible;
};

// The entries, owned: cleaning and destruction delete them.
class CPressureArray : public CObExArray {
 public:
  CPressureArray() = default;
  ~CPressureArray() override = default;

  // The entry, or null outside the array.
  CPressure* GetAt(int i) const;
  int GetCount() const { return GetSize(); }
  // Replaces (and deletes) the entry at i; an index outside 0..count-1 throws
  // CInvalidArgException.
  void SetAt(int i, CPressure* entry);

  // Follows the points of an edited curve: surplus entries are deleted, point i sets the time
  // and pressure of entry i. A point (0, 0) leaves an existing entry unchanged; past the end
  // it is left out and the later points close up, so every slot holds an entry.
  void SetSizeFromCurve(const CCurveObj& curve);
  // A new curve of pressure against time value, owned by the caller; entries whose pressure
  // equals skipValue keep the curve's default point.
  CCurveObj* CreatePressureCurve(double skipValue) const;

  // The last entry whose selected half for the kind is nonzero, or null (index 0).
  CPressure* GetLastFlagged(int kind) const;
  int GetLastFlaggedIndex(int kind) const;
  // The largest pressure, never below 0.
  double GetMaxPressure() const;
  // Pressure at a time value by linear interpolation; no value outside the history.
  double GetPressureAt(double timeValue) const;
  // Empties this array and fills it with copies of the other's entries.
  void Copy(const CPressureArray& other);

  // The section "CPressure Array"; a damaged one leaves the entries as they were.
  using CObExArray::Serialize;
  void Serialize(CArchiveEx& archive);
};
