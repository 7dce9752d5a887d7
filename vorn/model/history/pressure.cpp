// One pressure entry: its time, its flag words and its record in the project file.
#include <charconv>

#include "archive/archive_ex.h"
#include "dates/date.h"
#include "model/history/pressure.h"
#include "model/common/section_reader.h"
#include "model/case/vorn_doc.h"

IMPLEMENT_DYNCREATE(CPressure, CObjectEx)

namespace {

constexpr const char* kDateKey = "Date";
constexpr const char* kPressureKey = "Pressure";

// The leading number of a text, 0 when there is none, whatever the locale.
double LeadingNumber(const CString& text) {
  const char* first = text.str().data();
  const char* last = first + text.str().size();
  while (first != last && (*first == ' ' || *first == '\t')) ++first;
  if (first != last && *first == '+') ++first;
  double value = 0.0;
  if (std::from_chars(first, last, value).ec != std::errc()) return 0.0;
  return value;
}

// The Julian value of the project start date; a new project's start date without one.
double StartDateJulian() {
  if (const CVornDoc* doc = GetProjectDoc()) return doc->GetStartDate()->JulianValue();
  return CDate(1).JulianValue();
}

}  // namespace

CPressure::CPressure() {
  m_Flags.fill(kNewFlags);
  m_Eligible.fill(kAsStored);
}

CPressure::CPressure(const CDate& date, double pressure) : CPressure() {
  SetDate(date);
  m_dPressure = pressure;
}

CPressure::CPressure(double days, double pressure) : CPressure() {
  m_dTime = days;
  m_dPressure = pressure;
}

CPressure::CPressure(const CDate& date, const CString& pressure) : CPressure(date, LeadingNumber(pressure)) {}

CPressure::CPressure(const CString& date, const CString& pressure) : CPressure() {
  SetDate(date);
  m_dPressure = LeadingNumber(pressure);
}

double CPressure::GetTimeValue() const { return vorn::model::ProjectTimeOrigin() + m_dTime; }

void CPressure::SetTimeValue(double timeValue) { m_dTime = timeValue - vorn::model::ProjectTimeOrigin(); }

void CPressure::SetDate(const CDate& date) { m_dTime = date.JulianValue() - StartDateJulian(); }

void CPressure::SetDate(const CString& dateText) {
  double julian = 0.0;
  if (CDate::JulianValue(dateText, &julian)) m_dTime = julian - StartDateJulian();
}

int CPressure::IsEligible(int kind) const {
  if (!IsFlagKind(kind)) return 0;
  const int set = m_Eligible[static_cast<std::size_t>(kind)];
  return set != kAsStored ? set : static_cast<int>(m_Flags[kind] >> 16);
}

void CPressure::SetEligible(int kind, int value) {
  if (IsFlagKind(kind)) m_Eligible[static_cast<std::size_t>(kind)] = value & 0xFFFF;
}

int CPressure::IsPointSelected(int kind) const {
  return IsFlagKind(kind) ? static_cast<int>(m_Flags[kind] & 0xFFFFu) : 0;
}

void CPressure::SetSelected(int kind, int value) {
  if (!IsFlagKind(kind)) return;
  m_Flags[kind] = (m_Flags[kind] & 0xFFFF0000u) | (static_cast<DWORD>(value) & 0xFFFFu);
}

DWORD CPressure::GetFlagWord(int kind) const { return IsFlagKind(kind) ? m_Flags[kind] : 0; }

void CPressure::Serialize(CArchiveEx& archive) {
  if (!archive.IsStoring()) {
    Load(archive);
    return;
  }
  // "Date" holds the stored days, not a calendar date. A flag word goes through the colour
  // writer: bits 0-7, 8-15 and 16-23; bits 24-31 are not stored.
  archive.Write(CString(), nullptr);
  archive.Write(m_dTime, kDateKey);
  archive.Write(m_dPressure, kPressureKey);
  for (DWORD word : m_Flags) archive.WriteColor(word, nullptr);
}

bool CPressure::Load(CArchiveEx& archive) {
  CPressure read;
  vorn::model::CSectionReader reader(archive);
  reader.OpeningLine().Value(read.m_dTime, kDateKey).Value(read.m_dPressure, kPressureKey);
  // Older files lack the last word, which keeps its new value.
  const int words = reader.Version() < kVersionWith31Flags ? kFlagWordsBefore21 : kFlagWords;
  for (int k = 0; k < words && reader.Ok(); ++k) {
    COLORREF word = 0;
    if (!archive.ReadColor(word, nullptr)) return false;
    read.m_Flags[static_cast<std::size_t>(k)] = word;
  }
  if (!reader.Ok()) return false;
  *this = read;
  return true;
}
