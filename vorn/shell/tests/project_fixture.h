#pragma once
// A sample project opened as the open project, with the texts of the program; messages are
// recorded.
#include <gtest/gtest.h>

#include <string>

#include "core/messages.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace vorn::shell::test {

inline std::string ExampleFile(const char* name) { return std::string(VORN_EXAMPLES) + "/" + name; }

class ProjectFixture : public ::testing::Test {
 protected:
  void Open(const char* example) {
    ASSERT_TRUE(doc_.OnOpenDocument(ExampleFile(example).c_str())) << sink_.LastText().GetString();
  }
  // Marks the outline items that apply as shown, as the outline's first insert does.
  void ShowOutline() {
    HOUTLINEITEM next = 1;
    for (int i = 0; i < doc_.GetCaseCount(); ++i) {
      CObArray items;
      doc_.GetCase(i)->GetOutlineBranches(items);
      for (int j = 0; j < items.GetSize(); ++j) static_cast<CBranch*>(items.GetAt(j))->SetTreeItem(next++);
    }
  }

  CRecordingMessageSink sink_;
  CScopedMessageSink scope_{&sink_};
  CVornDoc doc_;
  vorn::model::CScopedProjectDoc open_{&doc_};
};

}  // namespace vorn::shell::test
