#include "graph_records_text.h"

#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "archive/archive_ex.h"
#include "archive/graph_records.h"
#include "core/archive.h"
#include "core/file.h"

namespace torvix::test {

std::string ArchivedRecords(CGraphObject& graph) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("torvix32_records_" + std::to_string(::getpid()) + ".txt")).string();
  {
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive outer(&file, CArchive::store);
    CArchiveEx archive(&outer, "Vorn", 2.16, TRUE);
    WriteRecord(archive, graph.m_Window);
    for (_AXIS& axis : graph.m_Axis) WriteRecord(archive, axis);
    WriteRecord(archive, graph.m_ResultsWnd);
  }
  std::string bytes;
  {
    CFile file(path.c_str(), CFile::modeRead);
    bytes.resize(static_cast<std::size_t>(file.GetLength()));
    if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  }
  std::remove(path.c_str());
  return bytes;
}

}  // namespace torvix::test
