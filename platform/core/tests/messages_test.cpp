#include "core/messages.h"

#include <gtest/gtest.h>

#include "core_tests_resources.h"

TEST(RecordingMessageSink, AnswersFromTheScriptInOrderAndRecordsEveryBox) {
  CRecordingMessageSink sink;
  CScopedMessageSink scope(&sink);
  sink.PushAnswer(IDNO);
  sink.PushAnswer(IDCANCEL);

  EXPECT_EQ(AfxMessageBox("first", MB_YESNOCANCEL), IDNO);
  EXPECT_EQ(AfxMessageBox("second", MB_YESNOCANCEL | MB_ICONQUESTION), IDCANCEL);
  // The script is spent: the box's default button answers.
  EXPECT_EQ(AfxMessageBox("third", MB_YESNOCANCEL), IDYES);

  ASSERT_EQ(sink.Messages().size(), 3u);
  EXPECT_EQ(sink.Messages()[0].text, "first");
  EXPECT_EQ(sink.Messages()[1].type, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(sink.Messages()[1].answer, IDCANCEL);
  EXPECT_EQ(sink.Messages()[2].answer, IDYES);
  EXPECT_EQ(sink.LastText(), "third");
}

TEST(RecordingMessageSink, DefaultAnswerFollowsBoxTypeAndDefaultButton) {
  struct Case {
    UINT type;
    int answer;
  };
  const Case cases[] = {
      {MB_OK, IDOK},
      {MB_OK | MB_ICONERROR, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_ABORTRETRYIGNORE, IDABORT},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
      {MB_YESNOCANCEL, IDYES},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_ICONQUESTION, IDCANCEL},
      {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING, IDNO},
      {MB_RETRYCANCEL, IDRETRY},
      {MB_RETRYCANCEL | MB_DEFBUTTON2, IDCANCEL},
  };
  CRecordingMessageSink sink;
  CScopedMessageSink scope(&sink);
  for (const Case& c : cases) {
    EXPECT_EQ(DefaultAnswer(c.type), c.answer) << "type " << std::hex << c.type;
    EXPECT_EQ(AfxMessageBox("?", c.type), c.answer) << "type " << std::hex << c.type;
  }
}

TEST(RecordingMessageSink, BeepsAreRecordedApartFromBoxes) {
  CRecordingMessageSink sink;
  CScopedMessageSink scope(&sink);
  EXPECT_TRUE(MessageBeep(MB_ICONEXCLAMATION));
  EXPECT_TRUE(sink.Messages().empty());
  ASSERT_EQ(sink.Beeps().size(), 1u);
  EXPECT_EQ(sink.Beeps()[0], MB_ICONEXCLAMATION);
}

TEST(ScopedMessageSink, RestoresThePreviousSinkEvenWhenNested) {
  CRecordingMessageSink outer, inner;
  CMessageSink* before = &GetMessageSink();
  {
    CScopedMessageSink outerScope(&outer);
    {
      CScopedMessageSink innerScope(&inner);
      AfxMessageBox("to inner");
    }
    AfxMessageBox("to outer");
  }
  EXPECT_EQ(&GetMessageSink(), before);
  ASSERT_EQ(inner.Messages().size(), 1u);
  EXPECT_EQ(inner.LastText(), "to inner");
  ASSERT_EQ(outer.Messages().size(), 1u);
  EXPECT_EQ(outer.LastText(), "to outer");
}

TEST(MessageBoxes, CaptionIsTheApplicationsUnlessOneIsGiven) {
  CRecordingMessageSink sink;
  CScopedMessageSink scope(&sink);
  const CString previous = GetMessageCaption();
  SetMessageCaption("Vorn Test");
  AfxMessageBox("a");
  MessageBox("b", "Own caption", MB_OK);
  MessageBox("c", nullptr, MB_OK);
  SetMessageCaption(previous);
  ASSERT_EQ(sink.Messages().size(), 3u);
  EXPECT_EQ(sink.Messages()[0].caption, "Vorn Test");
  EXPECT_EQ(sink.Messages()[1].caption, "Own caption");
  EXPECT_EQ(sink.Messages()[2].caption, "Vorn Test");
}

TEST(MessageBoxes, ByStringIdShowsTheTextOfTheStringTable) {
  CRecordingMessageSink sink;
  CScopedMessageSink scope(&sink);
  sink.PushAnswer(IDNO);
  EXPECT_EQ(AfxMessageBox(IDS_MAIN_ONLY, MB_YESNO), IDNO);
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(sink.Messages()[0].text, "Only in the test program");
  EXPECT_EQ(sink.Messages()[0].type, MB_YESNO);
}

TEST(MessageBoxes, ByMissingStringIdStillShowsABoxNamingTheId) {
  CRecordingMessageSink sink;
  CScopedMessageSink scope(&sink);
  EXPECT_EQ(AfxMessageBox(9999u, MB_OKCANCEL), IDOK);
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_NE(sink.LastText().Find("9999"), -1);
}
