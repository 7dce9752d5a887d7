#pragma once
// Project-file tests: the committed projects (examples/ and tests/data), saving a document to
// bytes and reading bytes into one.
#include <cstdlib>
#include <string>

#include "model/case/vorn_doc.h"
#include "model_fixture.h"
#include "project_examples.h"
#include "test_data.h"

namespace vorn::model::testing {

inline std::string DataFile(const char* name) { return TestDataFile(name); }
inline std::string ExampleFile(const char* name) { return ExamplesFolder() + "/" + name; }

class ProjectTest : public ModelTest {
 protected:
  static std::string FileBytes(const std::string& path) { return Contents(path); }

  // What saving the document writes.
  std::string Saved(CVornDoc& doc) {
    const std::string path = PathOf("saved.vrn");
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str())) << sink_.LastText().GetString();
    return Contents(path);
  }

  // Opens the bytes as a project file in the document; its result.
  BOOL Open(CVornDoc& doc, const std::string& bytes) {
    const std::string path = PathOf("opened.vrn");
    Put(path, bytes);
    return doc.OnOpenDocument(path.c_str());
  }
};

}  // namespace vorn::model::testing
