// The "Well Data" section: the well test keys, then the four tables as sub-sections that
// follow without an empty line, and last the initial FBHP.
#include "archive/archive_ex.h"
#include "model/common/section_reader.h"
#include "model/history/well_data.h"

namespace {

constexpr const char* kSection = "Well Data";
constexpr double kFirstVersion = 2.12;
constexpr double kFBHPHistoryVersion = 2.14;

using vorn::model::CSectionReader;

constexpr vorn::model::CChoices kOnlyChoice{0, 0};

// A table's sub-section: "Size", then each row's keys.
template <class Row, std::size_t N>
void WriteTable(CArchiveEx& archive, const char* section, const std::vector<Row>& rows,
                const vorn::model::CKeyedField<Row> (&columns)[N]) {
  archive.WriteSectionHeader(section);
  archive.Write(static_cast<int>(rows.size()), "Size");
  for (const Row& row : rows) vorn::model::WriteFields(archive, row, std::span<const vorn::model::CKeyedField<Row>>(columns));
}

template <class Row, std::size_t N>
void ReadTable(CSectionReader& reader, const char* section, std::vector<Row>& rows,
               const vorn::model::CKeyedField<Row> (&columns)[N]) {
  int count = 0;
  reader.Section(section).Count(count, "Size", static_cast<int>(N));
  if (!reader.Ok()) return;
  rows.assign(static_cast<std::size_t>(count), Row{});
  for (Row& row : rows) vorn::model::ReadFields(reader, row, std::span<const vorn::model::CKeyedField<Row>>(columns));
  // Each row opens with its first column.
  if (reader.Ok()) reader.Archive().ExpectNoMoreEntries(section, CString(columns[0].key) + "=");
}

using WellCountRow = CWellData::WellCountRow;
using RelPermRow = CWellData::RelPermRow;
using ViscosityRow = CWellData::ViscosityRow;
using FBHPRow = CWellData::FBHPRow;

const vorn::model::CKeyedField<WellCountRow> kWellCountColumns[] = {{"Days", &WellCountRow::days},
                                                                     {"WellCount", &WellCountRow::count}};
const vorn::model::CKeyedField<RelPermRow> kRelPermColumns[] = {
    {"So", &RelPermRow::so}, {"Kro", &RelPermRow::kro}, {"Krg", &RelPermRow::krg}};
const vorn::model::CKeyedField<ViscosityRow> kViscosityColumns[] = {
    {"P", &ViscosityRow::p}, {"Uo", &ViscosityRow::uo}, {"Ug", &ViscosityRow::ug}};
const vorn::model::CKeyedField<FBHPRow> kFBHPColumns[] = {{"Days", &FBHPRow::days}, {"FBHP", &FBHPRow::fbhp}};

}  // namespace

std::span<const vorn::model::CKeyedField<CWellData>> CWellData::FileFields() {
  static const vorn::model::CKeyedField<CWellData> fields[] = {
      // The options page offers one entry for each option.
      {"PI Source", &CWellData::m_nPISource, kOnlyChoice},
      {"Calculation Type", &CWellData::m_nCalculationType, kOnlyChoice},
      {"Relative Permeability Option", &CWellData::m_nRelPermOption, kOnlyChoice},
      {"Viscosity Option", &CWellData::m_nViscosityOption, kOnlyChoice},
      {"FBHP", &CWellData::m_dFBHP},
      {"RESP", &CWellData::m_dRESP},
      {"Qf", &CWellData::m_dQf},
      {"InitWellCount", &CWellData::m_nInitWellCount},
  };
  return fields;
}

void CWellData::Serialize(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    Store(archive);
    return;
  }
  CWellData read(*this);
  if (read.Load(archive)) {
    *this = read;
    m_bPIValid = false;
  }
}

void CWellData::Store(CArchiveEx& archive) const {
  archive.Write(CString(), nullptr);
  archive.WriteSectionHeader(kSection);
  vorn::model::WriteFields(archive, *this, FileFields());
  WriteTable(archive, "Well Count History", m_WellCounts, kWellCountColumns);
  WriteTable(archive, "Relative Permeability", m_RelPerm, kRelPermColumns);
  WriteTable(archive, "Viscosity", m_Viscosities, kViscosityColumns);
  WriteTable(archive, "FBHP History", m_FBHPs, kFBHPColumns);
  archive.Write(m_dFBHPInit, "FBHPInit");
}

bool CWellData::Load(CArchiveEx& archive) {
  CSectionReader reader(archive);
  if (reader.Version() >= kFirstVersion) {
    reader.OpeningLine().Section(kSection);
    vorn::model::ReadFields(reader, *this, FileFields());
    ReadTable(reader, "Well Count History", m_WellCounts, kWellCountColumns);
    ReadTable(reader, "Relative Permeability", m_RelPerm, kRelPermColumns);
    ReadTable(reader, "Viscosity", m_Viscosities, kViscosityColumns);
  }
  if (reader.Version() >= kFBHPHistoryVersion) {
    ReadTable(reader, "FBHP History", m_FBHPs, kFBHPColumns);
    reader.Value(m_dFBHPInit, "FBHPInit");
  } else {
    // Older files knew one FBHP only.
    m_dFBHPInit = m_dFBHP;
  }
  return reader.Ok();
}
