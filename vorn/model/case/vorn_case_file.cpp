// The case's part of the project file: its "Case" record, then the sections of its data in
// file order, with the version gates of the older files and what they get instead.
#include <array>
#include <vector>

#include "archive/archive_ex.h"
#include "controls/stringex.h"
#include "model/common/section_reader.h"
#include "model/common/text_lines.h"
#include "model/case/vorn_case.h"

namespace {

constexpr const char* kCaseSection = CVornCase::kSection;
constexpr const char* kSensitivitySection = "Sensitivity";
constexpr const char* kHistoryOptionsSection = "Production History Options";
constexpr const char* kNameKey = "Name";
constexpr UINT kSizeKeyId = 3009;
constexpr const char* kDescriptionKey = "Description";
constexpr const char* kShowUncorrectedPZKey = "Show Uncorrected PZ Values";
constexpr const char* kPiOptionKey = "Pi Option";
constexpr const char* kAnalysisKey = "Analysis";
constexpr const char* kTableKey = "Table";
constexpr const char* kMapKey = "Map";

// Files of version 1.0 have one description line and neither of the two later sections.
constexpr double kSingleDescriptionVersion = 1.0;
constexpr double kShowUncorrectedPZVersion = 2.01;
constexpr double kPiOptionVersion = 2.13;

using vorn::model::EAnalysisKind;
using vorn::model::KindId;
using K = EAnalysisKind;

// The analyses whose sensitivity settings the file holds, in file order.
constexpr std::array<EAnalysisKind, 15> kSensitivityKinds = {
    K::kOGIPHOUfromAqData, K::kOGIPTehraniUspec, K::kOGIPUHO,           K::kOGIPUTehrani,       K::kOOIPHOUspec,
    K::kOOIPTehraniUspec,  K::kOOIPUHO,          K::kOOIPUTehrani,      K::kOOIPHOMspecUAqData, K::kOOIPTehraniMUspec,
    K::kOGIPCaret,         K::kOOIPUHOMspec,     K::kOOIPUTehraniMspec, K::kOHIPTehraniUspec,   K::kOHIPUTehrani};
// The p/z analysis, whose selection of the first pressure entry is the Pi option.
constexpr int kPoverZKind = KindId(EAnalysisKind::kOGIPPoverZ);

}  // namespace

std::span<const vorn::model::CKeyedField<CVornCase>> CVornCase::CaseFields() {
  // "Initial OGIP" stands before "M Ratio" in the file.
  static const vorn::model::CKeyedField<CVornCase> fields[] = {
      {"Initial OOIP", &CVornCase::m_dInitialOOIP},
      {"Initial OGIP", &CVornCase::m_dInitialOGIP},
      {"M Ratio", &CVornCase::m_dMRatio},
      {"Abandonment P", &CVornCase::m_dAbandonmentPressure},
      {"Show Abandonment P Line", &CVornCase::m_nShowAbandonmentLine, vorn::model::kOffOn},
      {"Ev", &CVornCase::m_dEv},
      {"Sgt", &CVornCase::m_dSgt},
      {"Use OGIPest", &CVornCase::m_nUseOGIPEstimate, vorn::model::kOffOn},
      {"OGIPest", &CVornCase::m_dOGIPEstimate},
  };
  return fields;
}

void CVornCase::Serialize(CArchiveEx& archive) {
  SerializeCaseSection(archive);
  m_Branches.Serialize(archive);
  if (archive.IsLoading()) {
    CreateOutlineBranches();
    m_nRecalculate = 1;
  }
  m_AquiferData.Serialize(archive);
  m_ReservoirData.Serialize(archive);
  m_PVTData.Serialize(archive);
  m_WellData.Serialize(archive);
  m_MaximumRates.Serialize(archive);
  m_PressureArray.Serialize(archive);
  m_ProductionArray.Serialize(archive);
  if (archive.IsStoring() || archive.GetApplVersion() > kSingleDescriptionVersion) {
    SerializeSensitivity(archive);
    SerializeProductionHistoryOptions(archive);
  }
  m_PredictionData.Serialize(archive);
  if (archive.IsLoading() && archive.GetApplVersion() < kPiOptionVersion) DerivePiOption();
}

void CVornCase::SerializeCaseSection(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    archive.Write(CString(), nullptr);
    archive.WriteSectionHeader(kCaseSection);
    archive.Write(m_csName, kNameKey);
    // Counted after every break became CR LF, so that the count is the number of lines.
    const std::vector<CString> lines = vorn::model::TextLines(m_csDescription);
    archive.Write(static_cast<int>(lines.size()), kSizeKeyId);
    for (const CString& line : lines) archive.Write(line, kDescriptionKey);
    vorn::model::WriteFields(archive, *this, CaseFields());
    archive.Write(m_nShowUncorrectedPZ, kShowUncorrectedPZKey);
    archive.Write(m_nPiOption, kPiOptionKey);
    return;
  }
  vorn::model::CSectionReader reader(archive);
  CString name;
  CString description;
  reader.OpeningLine().Section(kCaseSection).Value(name, kNameKey);
  if (reader.Version() > kSingleDescriptionVersion) {
    int count = 0;
    reader.Count(count, CStringEx::LoadStringS(kSizeKeyId), 1);
    std::vector<CString> lines(static_cast<std::size_t>(reader.Ok() ? count : 0));
    for (CString& line : lines) reader.Value(line, kDescriptionKey);
    description = vorn::model::JoinedLines(lines);
  } else {
    reader.Value(description, kDescriptionKey);
  }
  vorn::model::ReadFields(reader, *this, CaseFields());
  if (reader.Version() >= kShowUncorrectedPZVersion) {
    reader.Choice(m_nShowUncorrectedPZ, kShowUncorrectedPZKey, vorn::model::kOffOn);
  }
  if (reader.Version() >= kPiOptionVersion) {
    reader.Choice(m_nPiOption, kPiOptionKey, {kPiThroughInitial, kPiFromRegression});
  }
  if (!reader.Ok()) return;
  m_csName = name;
  m_csDescription = description;
}

void CVornCase::SerializeSensitivity(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    archive.Write(CString(), nullptr);
    archive.WriteSectionHeader(kSensitivitySection);
    for (const EAnalysisKind kind : kSensitivityKinds) {
      ICaseAnalysis* analysis = GetAnalysis(KindId(kind));
      if (analysis != nullptr && !analysis->HasSensitivityToSave()) analysis = nullptr;
      archive.Write(analysis ? 1 : 0, kAnalysisKey);
      if (analysis) analysis->SerializeSensitivity(archive);
    }
    return;
  }
  vorn::model::CSectionReader reader(archive);
  reader.OpeningLine().Section(kSensitivitySection);
  for (const EAnalysisKind sensitivityKind : kSensitivityKinds) {
    const int kind = KindId(sensitivityKind);
    int present = 0;
    reader.Choice(present, kAnalysisKey, vorn::model::kOffOn);
    if (!reader.Ok() || archive.HadErrors()) return;
    if (!present) continue;
    if (!GetAnalysis(kind)) SetAnalysis(kind, CreateCaseAnalysis(*this, kind));
    GetAnalysis(kind)->SerializeSensitivity(archive);
  }
}

void CVornCase::SerializeProductionHistoryOptions(CArchiveEx& archive) {
  // The file holds the negation of each radio-group index.
  if (archive.IsStoring()) {
    archive.Write(CString(), nullptr);
    archive.WriteSectionHeader(kHistoryOptionsSection);
    archive.Write(m_nHistorySource ? 0 : 1, kTableKey);
    archive.Write(m_nSelectionMethod ? 0 : 1, kMapKey);
    return;
  }
  vorn::model::CSectionReader reader(archive);
  int table = 0;
  int map = 0;
  reader.OpeningLine()
      .Section(kHistoryOptionsSection)
      .Choice(table, kTableKey, vorn::model::kOffOn)
      .Choice(map, kMapKey, vorn::model::kOffOn);
  if (!reader.Ok()) return;
  m_nHistorySource = table ? 0 : 1;
  m_nSelectionMethod = map ? 0 : 1;
}

void CVornCase::DerivePiOption() {
  const CPressure* first = m_PressureArray.GetAt(0);
  m_nPiOption = !first || first->IsPointSelected(kPoverZKind) ? kPiThroughInitial : kPiFromRegression;
}
