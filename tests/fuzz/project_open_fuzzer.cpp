// Opens any bytes as a project file, as the program does, into a document that holds a project.
// An open that succeeds must save, open again without a word and save the same bytes; an open
// that fails must show "File Error" and leave the open project as it was.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/file.h"
#include "core/messages.h"
#include "fuzz_support.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace {

using vorn::fuzz::Require;

// The project that is open when the fuzzed file is opened, as saved.
const std::string& OpenProject() {
  static const std::string bytes = [] {
    CVornDoc doc;
    const vorn::model::CScopedProjectDoc open(&doc);
    doc.OnNewDocument();
    doc.SetReservoirName("Open before");
    doc.SetLog("kept\r\nas it was");
    Require(doc.OnSaveDocument(vorn::fuzz::ScratchPath("open.vrn").c_str()), "the open project saves");
    return vorn::fuzz::FileBytes(vorn::fuzz::ScratchPath("open.vrn"));
  }();
  return bytes;
}

std::string Save(CVornDoc& doc, const char* name) {
  const std::string path = vorn::fuzz::ScratchPath(name);
  Require(doc.OnSaveDocument(path.c_str()), "a project that opened saves");
  return vorn::fuzz::FileBytes(path);
}

bool ShowedFileError(const CRecordingMessageSink& sink) {
  for (const auto& message : sink.Messages()) {
    if (message.caption == "File Error") return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CRecordingMessageSink sink;
  const CScopedMessageSink scopedSink(&sink);
  const std::string& open = OpenProject();
  const std::string input = vorn::fuzz::ScratchPath("input.vrn");
  vorn::fuzz::PutBytes(input, data, size);
  vorn::fuzz::PutBytes(vorn::fuzz::ScratchPath("open.vrn"), open);

  CVornDoc doc;
  const vorn::model::CScopedProjectDoc project(&doc);
  Require(doc.OnOpenDocument(vorn::fuzz::ScratchPath("open.vrn").c_str()), "the open project opens");
  sink.Clear();
  if (!doc.OnOpenDocument(input.c_str())) {
    Require(ShowedFileError(sink), "a failed open shows \"File Error\"");
    sink.Clear();
    Require(Save(doc, "kept.vrn") == open, "a failed open leaves the open project as it was");
    return 0;
  }
  sink.Clear();
  const std::string first = Save(doc, "first.vrn");
  CVornDoc reopened;
  const vorn::model::CScopedProjectDoc again(&reopened);
  Require(reopened.OnOpenDocument(vorn::fuzz::ScratchPath("first.vrn").c_str()), "a saved project opens again");
  Require(sink.Messages().empty(), "a saved project opens again without a message");
  Require(Save(reopened, "second.vrn") == first, "a saved project saves again the same bytes");
  return 0;
}
