// The rock data's section of the project file. Loading reads into a copy and takes it over
// only when the whole section was read, so a damaged section changes nothing.
#include <string>

#include "archive/archive_ex.h"
#include "rockdata/reservoir_data.h"

namespace {

constexpr const char* kSection = "Reservoir Data";
constexpr const char* kTableSize = "Cf Table Size";
constexpr int kFormatVersion = 1;
constexpr int kLinesPerTableRow = 2;

}  // namespace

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
  archive.Write(m_dPi, "Pi");
  archive.Write(m_dSwo, "Swo");
  archive.Write(m_dSog, "Sog");
  archive.Write(m_dSwg, "Swg");
  archive.Write(m_nCfType, "Cf Type");
  archive.Write(m_nCfCorrelation, "Cf Correlation");
  archive.Write(m_dCf, "Cf");
  archive.Write(m_nCwType, "Cw Type");
  archive.Write(m_dCw, "Cw");
  archive.Write(m_dTVDSS, "TVDSS");
  archive.Write(m_dOBGradient, "OB Gradient");
  archive.Write(m_dCfAquifer, "Cf Aquifer");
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
  const bool fields = header && archive.Read(m_dPi, "Pi") && archive.Read(m_dSwo, "Swo") &&
                      archive.Read(m_dSog, "Sog") && archive.Read(m_dSwg, "Swg") &&
                      archive.Read(m_nCfType, "Cf Type") && archive.Read(m_nCfCorrelation, "Cf Correlation") &&
                      archive.Read(m_dCf, "Cf") && archive.Read(m_nCwType, "Cw Type") && archive.Read(m_dCw, "Cw") &&
                      archive.Read(m_dTVDSS, "TVDSS") && archive.Read(m_dOBGradient, "OB Gradient") &&
                      archive.Read(m_dCfAquifer, "Cf Aquifer") && archive.Read(rows, kTableSize);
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
