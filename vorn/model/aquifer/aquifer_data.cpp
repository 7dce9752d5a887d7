// The aquifer data: its texts and its "Aquifer" section.
#include "model/aquifer/aquifer_data.h"

#include "archive/archive_ex.h"
#include "controls/stringex.h"
#include "model/common/keyed_fields.h"
#include "model/case/vorn_doc.h"

IMPLEMENT_DYNCREATE(CAquiferData, CObjectEx)

namespace {

constexpr const char* kSection = "Aquifer";
constexpr UINT kGeometryTextIds[] = {2242, 2243, 2244};
constexpr UINT kFlowModelTextIds[] = {2245, 2387, 2386, 2247, 2385};
constexpr UINT kAquiferTextId = 2112;
constexpr UINT kPsiTextId = 2255;
constexpr UINT kPsiDaysTextId = 2256;

template <std::size_t N>
CString CodeText(const UINT (&ids)[N], int code) {
  if (code < 0 || static_cast<std::size_t>(code) >= N) return CString();
  return CStringEx::LoadStringS(ids[code]);
}

}  // namespace

CString CAquiferData::GetDescription() const {
  if (!IsActive()) return "No Aquifer";
  CString text;
  text.Format("%s %s %s", CodeText(kGeometryTextIds, m_nGeometry).GetString(),
              CodeText(kFlowModelTextIds, m_nFlowModel).GetString(), CStringEx::LoadStringS(kAquiferTextId).GetString());
  return text;
}

CString CAquiferData::GetConstantUnits() const {
  CString per = CStringEx::LoadStringS(kPsiTextId);
  if (m_nFlowModel == kSchilthuisSteadyState) {
    per = CStringEx::LoadStringS(kPsiDaysTextId);
    AddParentheses(per);
  }
  CString text;
  text.Format("%s/%s", vorn::model::ProjectVolumeUnit(CVornDoc::kOilVolume, 0).GetString(), per.GetString());
  return text;
}

CString CAquiferData::GetProductivityIndexUnits() const {
  CString text;
  text.Format("%s/%s", vorn::model::ProjectVolumeUnit(CVornDoc::kOilVolume, 0).GetString(),
              CStringEx::LoadStringS(kPsiDaysTextId).GetString());
  return text;
}

std::span<const vorn::model::CKeyedField<CAquiferData>> CAquiferData::FileFields() {
  // "Calculate Consts" stands second in the file although it is the last member.
  static const vorn::model::CKeyedField<CAquiferData> fields[] = {
      {"Active", &CAquiferData::m_nActive, vorn::model::kOffOn},
      {"Calculate Consts", &CAquiferData::m_nCalculateConstants, vorn::model::kOffOn},
      {"Geometry", &CAquiferData::m_nGeometry, {kRadial, kBottomwater}},
      {"Flow Model", &CAquiferData::m_nFlowModel, {kUnsteadyState, kFetkovichPseudoSteadyState}},
      {"Boundary Condition", &CAquiferData::m_nBoundaryCondition, {kConstantPressure, kNoFlow}},
      {"Porosity", &CAquiferData::m_dPorosity},
      {"Res Thickness", &CAquiferData::m_dResThickness},
      {"Aq Thickness", &CAquiferData::m_dAqThickness},
      {"R Inner", &CAquiferData::m_dRInner},
      {"R Outer", &CAquiferData::m_dROuter},
      {"Flow Angle", &CAquiferData::m_dFlowAngle},
      {"L Res", &CAquiferData::m_dLRes},
      {"L Aq", &CAquiferData::m_dLAq},
      {"Width", &CAquiferData::m_dWidth},
      {"KwKh", &CAquiferData::m_dKvKh},
      {"Visc Brine", &CAquiferData::m_dViscBrine},
      {"Perm Brine", &CAquiferData::m_dPermBrine},
      {"U", &CAquiferData::m_dU},
      {"rD", &CAquiferData::m_drD},
      {"a", &CAquiferData::m_da},
      {"Zd", &CAquiferData::m_dZd},
      {"J", &CAquiferData::m_dJ},
  };
  return fields;
}

void CAquiferData::Serialize(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    archive.Write(CString(), nullptr);
    archive.WriteSectionHeader(kSection);
    vorn::model::WriteFields(archive, *this, FileFields());
    return;
  }
  CAquiferData read(*this);
  vorn::model::CSectionReader reader(archive);
  reader.OpeningLine().Section(kSection);
  vorn::model::ReadFields(reader, read, FileFields());
  if (reader.Ok()) Copy(read);
}
