// The rock data's section of the project file. Loading reads into a copy and takes it over
// only when the whole section was read, so a damaged section changes nothing.
#include <span>
#include <string>
#include <variant>

#include "archive/archive_ex.h"
#include "rockdata/reservoir_data.h"

namespace {

constexpr const char* kSection = "Reservoir Data";
constexpr const char* kTableSize = "Cf Table Size";
constexpr int kFormatVersion = 1;
constexpr int kLinesPerTableRow = 2;

}  // namespace

// The plain fields in file order, so that storing and loading walk one list.
struct CReservoirData::Field {
  const char* key;
  std::variant<int CReservoirData::*, double CReservoirData::*> member;
};

std::span<const CReservoirData::Field> CReservoirData::Fields() {
  static const Field fields[] = {
      {"Pi", &CReservoirData::m_dPi},
      {"Swo", &CReservoirData::m_dSwo},
      {"Sog", &CReservoirData::m_dSog},
      {"Swg", &CReservoirData::m_dSwg},
      {"Cf Type", &CReservoirData::m_nCfType},
      {"Cf Correlation", &CReservoirData::m_nCfCorrelation},
      {"Cf", &CReservoirData::m_dCf},
      {"Cw Type", &CReservoirData::m_nCwType},
      {"Cw", &CReservoirData::m_dCw},
      {"TVDSS", &CReservoirData::m_dTVDSS},
      {"OB Gradient", &CReservoirData::m_dOBGradient},
      {"Cf Aquifer", &CReservoirData::m_dCfAquifer},
  };
  return fields;
}

void CReservoirData::Serialize(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    Store(archive);
    return;
  }
  CReservoirData loaded;
  if (loaded.Load(archive)) *this = loaded;
}

void CReservoirData::Store(CArchiveEx& archive) const {
  archive.Write(CString(), nullptr);
  archive.WriteSectionHeader(kSection);
  archive.Write(kFormatVersion, "Version");
  for (const Field& field : Fields()) {
    std::visit([&](auto member) { archive.Write(this->*member, field.key); }, field.member);
  }
  archive.Write(GetCfTableSize(), kTableSize);
  for (int i = 0; i < GetCfTableSize(); ++i) {
    const CReservoirCumCf* row = GetCfTableRow(i);
    archive.Write(row->GetNetOverburden(), "Net Overburden");
    archive.Write(row->GetPorosity(), "Porosity");
  }
}

// Reads into this object (a fresh one); false at the first failure, the archive having
// reported it.
bool CReservoirData::Load(CArchiveEx& archive) {
  CString opening;
  int version = 0;
  int rows = 0;
  const bool header = archive.Read(opening, nullptr) && archive.GoToSection(kSection) && archive.Read(version, "Version");
  bool fields = header;
  for (const Field& field : Fields()) {
    if (fields) fields = std::visit([&](auto member) { return archive.Read(this->*member, field.key) != FALSE; }, field.member);
  }
  if (fields) fields = archive.Read(rows, kTableSize) != FALSE;
  if (!fields) return false;
  // A count the rest of the file cannot hold is damage, not a reason to allocate.
  const long long linesLeft = archive.LinesLeftBound();
  if (rows < 0 || (linesLeft >= 0 && static_cast<long long>(rows) * kLinesPerTableRow > linesLeft)) {
    archive.HandleError(kTableSize);
    return false;
  }
  for (int i = 0; i < rows; ++i) {
    double netOverburden = 0.0;
    double porosity = 0.0;
    if (!archive.Read(netOverburden, "Net Overburden") || !archive.Read(porosity, "Porosity")) return false;
    AddCfTableRow(netOverburden, porosity);
  }
  return true;
}
