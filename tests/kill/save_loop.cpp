// The program's save, over and over, for the kill test (kill_test.sh). A project saved in a
// loop alternates between two versions of very different sizes, so that a save killed at any
// moment would show in the file it left.
//   save_loop versions EXAMPLE OLD NEW   writes the two versions
//   save_loop loop EXAMPLE TARGET         saves them to TARGET in turn until killed
//   save_loop save EXAMPLE TARGET         saves the new version once
//   save_loop check TARGET                opens TARGET: 0 when it opens without a message
#include <cstdio>
#include <cstring>
#include <string>

#include "core/messages.h"
#include "model/case/vorn_doc.h"

namespace {

// The new version: a long log, so that its save takes a while.
CString LongLog() {
  std::string log;
  for (int i = 0; i < 3000; ++i) log += "Survey " + std::to_string(i) + " reviewed and kept.\r\n";
  return CString(log);
}

bool Open(CVornDoc& doc, const char* path) {
  CRecordingMessageSink sink;
  const CScopedMessageSink scoped(&sink);
  const bool opened = doc.OnOpenDocument(path) && sink.Messages().empty();
  for (const auto& message : sink.Messages()) std::fprintf(stderr, "%s\n", message.text.GetString());
  return opened;
}

bool Save(CVornDoc& doc, const char* path, bool newVersion, const CString& oldLog) {
  doc.SetLog(newVersion ? LongLog() : oldLog);
  return doc.OnSaveDocument(path);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  CVornDoc doc;
  const vorn::model::CScopedProjectDoc project(&doc);
  if (mode == "check" && argc == 3) return Open(doc, argv[2]) ? 0 : 1;
  if (argc < 4 || !Open(doc, argv[2])) {
    std::fprintf(stderr, "usage: save_loop versions|loop|save EXAMPLE FILE... | check FILE\n");
    return 2;
  }
  const CString oldLog = doc.GetLog();
  if (mode == "versions" && argc == 5) return Save(doc, argv[3], false, oldLog) && Save(doc, argv[4], true, oldLog) ? 0 : 1;
  if (mode == "save") return Save(doc, argv[3], true, oldLog) ? 0 : 1;
  if (mode != "loop") return 2;
  for (bool newVersion = true;; newVersion = !newVersion) {
    if (!Save(doc, argv[3], newVersion, oldLog)) return 1;
  }
}
