// Reads any bytes as a case's "PVT Data" section and the case-level keys after it, as a case
// does while a project opens, with errors reported and not. A read that succeeds must write
// a section that reads back and writes the same bytes; one that fails must leave the data as
// it was.
#include <cstdint>
#include <string>

#include "archive/archive_ex.h"
#include "core/archive.h"
#include "core/exceptions.h"
#include "core/file.h"
#include "core/messages.h"
#include "fuzz_support.h"
#include "model/pvt/pvt_data.h"

namespace {

using vorn::fuzz::Require;

constexpr double kApplicationVersion = 2.16;

std::string Written(CPVTData& pvt) {
  CMemFile file;
  {
    CArchive outer(&file, CArchive::store);
    CArchiveEx archive(&outer, "Vorn", kApplicationVersion, TRUE);
    pvt.Serialize(archive);
  }
  return file.GetBytes();
}

// Whether the whole section was read.
bool Read(CPVTData& pvt, const std::string& bytes, BOOL reportErrors) {
  CMemFile file(bytes);
  CArchive outer(&file, CArchive::load);
  CArchiveEx archive(&outer, "Vorn", kApplicationVersion, reportErrors);
  try {
    pvt.Serialize(archive);
  } catch (CArchiveException* e) {
    Require(reportErrors, "a quiet read throws no archive error");
    e->Delete();
    return false;
  }
  return !archive.HadErrors();
}

void Check(const std::string& bytes, BOOL reportErrors) {
  CPVTData pvt;
  const std::string before = Written(pvt);
  if (!Read(pvt, bytes, reportErrors)) {
    Require(Written(pvt) == before, "a failed read leaves the data as it was");
    return;
  }
  const std::string first = Written(pvt);
  CPVTData again;
  Require(Read(again, first, TRUE), "a written section reads back");
  Require(Written(again) == first, "a written section writes again the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CRecordingMessageSink sink;
  const CScopedMessageSink scopedSink(&sink);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes, TRUE);
  Check(bytes, FALSE);
  return 0;
}
