// Sensitivity settings: defaults, legend texts and their keys in the case's "Sensitivity"
// section.
#include "model/prediction/sensitivity_data.h"

#include "archive/archive_ex.h"
#include "controls/double.h"
#include "controls/stringex.h"
#include "model/common/numerics.h"
#include "model/common/section_reader.h"

IMPLEMENT_DYNCREATE(CSensitivityData, CObjectEx)

namespace {

// Keys by string id.
constexpr UINT kActiveKey = 3000;
constexpr UINT kParameterKey = 3001;
constexpr UINT kParameter1Key = 3002;
constexpr UINT kParameter2Key = 3003;
constexpr UINT kPointsKey = 3004;
constexpr UINT kCurvesKey = 3005;
constexpr UINT kMinKey = 3006;
constexpr UINT kMaxKey = 3007;
constexpr UINT kValueKey = 3008;
constexpr UINT kSizeKey = 3009;
constexpr UINT kActiveCurveKey = 3010;
// The last three keys came after this version.
constexpr double kActiveCurveVersion = 2.01;

}  // namespace

CSensitivityData::CSensitivityData()
    : m_dMin(vorn::model::kNoValue),
      m_dMax(vorn::model::kNoValue),
      m_dParameter1Value(vorn::model::kNoValue),
      m_dParameter2Value(vorn::model::kNoValue) {}

CSensitivityData::CSensitivityData(const CSensitivityData& other) : CObjectEx(other) { *this = other; }

CSensitivityData& CSensitivityData::operator=(const CSensitivityData& other) {
  if (this == &other) return *this;
  m_nActive = other.m_nActive;
  m_ParameterNames.RemoveAll();
  for (int i = 0; i < other.m_ParameterNames.GetSize(); ++i) m_ParameterNames.Add(other.m_ParameterNames[i]);
  m_csParameter1 = other.m_csParameter1;
  m_csParameter2 = other.m_csParameter2;
  m_nPoints = other.m_nPoints;
  m_nCurves = other.m_nCurves;
  m_dMin = other.m_dMin;
  m_dMax = other.m_dMax;
  m_CurveValues = other.m_CurveValues;
  m_nActiveCurve = other.m_nActiveCurve;
  m_dParameter1Value = other.m_dParameter1Value;
  m_dParameter2Value = other.m_dParameter2Value;
  m_da = other.m_da;
  m_drD = other.m_drD;
  m_dzD = other.m_dzD;
  m_dJ = other.m_dJ;
  return *this;
}

void CSensitivityData::ResetValues() {
  m_nCurves = 6;
  m_CurveValues.fill(0.0);
}

double CSensitivityData::GetCurveValue(int i) const {
  return i >= 0 && i < kCurveValues ? m_CurveValues[static_cast<std::size_t>(i)] : 0.0;
}

void CSensitivityData::SetCurveValue(int i, double value) {
  if (i >= 0 && i < kCurveValues) m_CurveValues[static_cast<std::size_t>(i)] = value;
}

CString CSensitivityData::GetParameterLabel(int curve) const {
  if (curve == 0) {
    if (m_csParameter1.CompareNoCase("rD") == 0) return CStringEx::FormatS("%s Theory", "a");
    if (m_csParameter1.CompareNoCase("a") == 0) return CStringEx::FormatS("Input %s", "rD");
    return CString();
  }
  if (m_csParameter2.CompareNoCase("<none>") == 0) return CString();
  const BOOL scientific = m_csParameter2.CompareNoCase("a") == 0;
  const CString value = CDouble::Format(GetCurveValue(curve), 3, 1, scientific);
  return CStringEx::FormatS("%s = %s", m_csParameter2.GetString(), value.GetString());
}

void CSensitivityData::Serialize(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    archive.Write(m_nActive, CArchiveKey(kActiveKey));
    archive.Write(m_ParameterNames.GetSize(), CArchiveKey(kSizeKey));
    for (int i = 0; i < m_ParameterNames.GetSize(); ++i) archive.Write(m_ParameterNames[i], CArchiveKey(kParameterKey));
    archive.Write(m_csParameter1, CArchiveKey(kParameter1Key));
    archive.Write(m_csParameter2, CArchiveKey(kParameter2Key));
    archive.Write(m_nPoints, CArchiveKey(kPointsKey));
    archive.Write(m_nCurves, CArchiveKey(kCurvesKey));
    archive.Write(m_dMin, CArchiveKey(kMinKey));
    archive.Write(m_dMax, CArchiveKey(kMaxKey));
    archive.Write(kCurveValues, CArchiveKey(kSizeKey));
    for (double value : m_CurveValues) archive.Write(value, CArchiveKey(kValueKey));
    archive.Write(m_nActiveCurve, CArchiveKey(kActiveCurveKey));
    archive.Write(m_dParameter1Value, CArchiveKey(kParameter1Key));
    archive.Write(m_dParameter2Value, CArchiveKey(kParameter2Key));
    return;
  }
  CSensitivityData read(*this);
  vorn::model::CSectionReader reader(archive);
  const CString sizeKey = CStringEx::LoadStringS(kSizeKey);
  int names = 0;
  reader.Choice(read.m_nActive, CStringEx::LoadStringS(kActiveKey), vorn::model::kOffOn).Count(names, sizeKey, 1);
  read.m_ParameterNames.RemoveAll();
  for (int i = 0; i < names && reader.Ok(); ++i) {
    CString name;
    reader.Value(name, CArchiveKey(kParameterKey));
    read.m_ParameterNames.Add(name);
  }
  // The list of curve values has seven places: a larger count is a damaged study.
  int values = 0;
  reader.Value(read.m_csParameter1, CArchiveKey(kParameter1Key))
      .Value(read.m_csParameter2, CArchiveKey(kParameter2Key))
      .Value(read.m_nPoints, CArchiveKey(kPointsKey))
      .Value(read.m_nCurves, CArchiveKey(kCurvesKey))
      .Value(read.m_dMin, CArchiveKey(kMinKey))
      .Value(read.m_dMax, CArchiveKey(kMaxKey))
      .Count(values, sizeKey, 1, kCurveValues);
  for (int i = 0; i < values && reader.Ok(); ++i) {
    reader.Value(read.m_CurveValues[static_cast<std::size_t>(i)], CArchiveKey(kValueKey));
  }
  if (reader.Version() > kActiveCurveVersion) {
    reader.Choice(read.m_nActiveCurve, CStringEx::LoadStringS(kActiveCurveKey), {0, kCurveValues - 1})
        .Value(read.m_dParameter1Value, CArchiveKey(kParameter1Key))
        .Value(read.m_dParameter2Value, CArchiveKey(kParameter2Key));
  }
  if (reader.Ok()) *this = read;
}
