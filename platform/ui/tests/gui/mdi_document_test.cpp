// Documents of a template in an MDI frame: each in a child frame of its own (a tab), the active
// child's template menu in the frame, commands through the active child first, the save prompt
// when the last frame of a changed document closes, saving and opening its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/filedlg.h>

#include "core/archive.h"
#include "core/messages.h"
#include "core/profile.h"
#include "ui/app.h"
#include "ui/doctemplate.h"
#include "ui/file_dialog.h"
#include "ui/mdi.h"
#include "ui/menu.h"
#include "ui/recentfiles.h"
#include "ui/treectrl.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

constexpr UINT IDR_NOTE = 310;
constexpr UINT IDR_NOTES_FRAME = 311;

// A document of one line of text, saved as it is.
class CNoteDoc : public CDocument {
  DECLARE_DYNCREATE(CNoteDoc)

 public:
  bool IsSerializable() const override { return true; }
  void Serialize(CArchive& archive) override {
    if (archive.IsStoring()) {
      archive.WriteString(m_text + "\n");
    } else {
      archive.ReadString(m_text);
    }
  }
  void DeleteContents() override { m_text.Empty(); }
  CString m_text;
  int m_commands = 0;

 protected:
  void OnNoteCommand() { ++m_commands; }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CNoteDoc, CDocument)
BEGIN_MESSAGE_MAP(CNoteDoc, CDocument)
  ON_COMMAND(33000, OnNoteCommand)
END_MESSAGE_MAP()

class CNoteView : public CView {
  DECLARE_DYNCREATE(CNoteView)

 public:
  void OnDraw(CDC*) override {}
  void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override {
    if (bActivate) ++m_activations;
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
  }
  int m_activations = 0;
};
IMPLEMENT_DYNCREATE(CNoteView, CView)

class CNotesApp : public CWinApp {};

class MdiDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / "vorn_mdi_documents";
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    SetApplicationProfilePath((folder_ / "NOTES.INI").c_str());
    main_ = new CMDIFrameWnd;
    ASSERT_TRUE(main_->LoadFrame(IDR_NOTES_FRAME));
    app_.m_pMainWnd = main_;
    main_->MoveWindow(0, 0, 700, 500);
    main_->ShowWindow(SW_SHOW);
    app_.LoadStdProfileSettings(4);
    notes_ = new CMultiDocTemplate(IDR_NOTE, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CNoteView));
    app_.AddDocTemplate(notes_);
    Pump(100);
  }
  void TearDown() override {
    for (CDocument* doc : std::vector<CDocument*>(notes_->GetDocuments())) doc->SetModifiedFlag(FALSE);
    if (main_ && app_.m_pMainWnd) main_->SendMessage(WM_CLOSE);
    Pump(100);
    SetApplicationProfilePath("");
    std::filesystem::remove_all(folder_);
  }

  static CString TitleOf(const CWnd* window) {
    CString text;
    if (window) window->GetWindowText(text);
    return text;
  }

  CNotesApp app_;
  CMDIFrameWnd* main_ = nullptr;
  CMultiDocTemplate* notes_ = nullptr;
  std::filesystem::path folder_;
  CRecordingMessageSink sink_;
  CScopedMessageSink scope_{&sink_};
};

TEST_F(MdiDocumentTest, EachDocumentGetsAChildFrameWithItsTemplatesMenuAndTheActiveOneTakesCommands) {
  EXPECT_EQ(main_->GetMenu(), main_->GetDefaultMenu());
  auto* first = dynamic_cast<CNoteDoc*>(notes_->OpenDocumentFile(nullptr));
  auto* second = dynamic_cast<CNoteDoc*>(notes_->OpenDocumentFile(nullptr));
  ASSERT_TRUE(first && second);
  Pump(50);
  EXPECT_EQ(first->GetTitle(), "Note Document1");
  EXPECT_EQ(second->GetTitle(), "Note Document2");
  ASSERT_EQ(main_->GetChildren().size(), 2u);
  CMDIChildWnd* secondFrame = main_->MDIGetActive();
  EXPECT_EQ(secondFrame, second->Views().front()->GetParentFrame());
  EXPECT_EQ(main_->GetMenu(), notes_->GetMenu());
  EXPECT_EQ(TitleOf(secondFrame), "Note Document2");
  EXPECT_EQ(TitleOf(main_), "Note Document2 - Notes");

  // A command goes through the active child's view to its document.
  main_->SendMessage(WM_COMMAND, 33000);
  EXPECT_EQ(second->m_commands, 1);
  main_->MDIActivate(first->Views().front()->GetParentFrame());
  Pump(50);
  auto* firstView = static_cast<CNoteView*>(first->Views().front());
  EXPECT_GE(firstView->m_activations, 1);
  main_->SendMessage(WM_COMMAND, 33000);
  EXPECT_EQ(first->m_commands, 1);
  EXPECT_EQ(TitleOf(main_), "Note Document1 - Notes");

  // What tabs cannot do stays disabled.
  vorn::ui::test::CRecordingCmdUI cascade;
  cascade.m_nID = 57650;
  cascade.DoUpdate(main_, TRUE);
  EXPECT_EQ(cascade.enabled, FALSE);
  SaveScreenshot(main_->GetWxWindow(), "mdi_documents");
}

TEST_F(MdiDocumentTest, ClosingTheLastFrameOfAChangedDocumentAsksAndCancelKeepsIt) {
  CDocument* doc = notes_->OpenDocumentFile(nullptr);
  ASSERT_NE(doc, nullptr);
  doc->SetModifiedFlag(TRUE);
  CFrameWnd* frame = doc->Views().front()->GetParentFrame();
  sink_.PushAnswer(IDCANCEL);
  frame->SendMessage(WM_CLOSE);
  Pump(50);
  EXPECT_EQ(sink_.LastText(), "Save changes to Note Document1?");
  ASSERT_EQ(notes_->GetDocuments().size(), 1u);
  sink_.PushAnswer(IDNO);
  frame->SendMessage(WM_CLOSE);
  Pump(50);
  EXPECT_TRUE(notes_->GetDocuments().empty());
  EXPECT_TRUE(main_->GetChildren().empty());
  EXPECT_EQ(main_->GetMenu(), main_->GetDefaultMenu());
  EXPECT_EQ(TitleOf(main_), "Notes");
}

TEST_F(MdiDocumentTest, ADocumentSavesUnderTheChosenNameAndOpensBackOnce) {
  auto* doc = dynamic_cast<CNoteDoc*>(notes_->OpenDocumentFile(nullptr));
  ASSERT_NE(doc, nullptr);
  doc->m_text = "first line";
  doc->SetModifiedFlag(TRUE);
  const std::filesystem::path path = folder_ / "kept";
  ModalDriver saveAs;
  ChooseFile(saveAs, path.c_str(), [](wxDialog& dialog) {
    EXPECT_EQ(dynamic_cast<wxFileDialog&>(dialog).GetWildcard(), "Note Files (*.note)|*.note|All Files (*.*)|*");
  });
  saveAs.Start();
  main_->SendMessage(WM_COMMAND, 0xE104);
  EXPECT_TRUE(saveAs.Finished());
  const std::filesystem::path saved = folder_ / "kept.note";
  ASSERT_TRUE(std::filesystem::exists(saved));
  std::ifstream in(saved);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "first line");
  EXPECT_EQ(doc->GetTitle(), "kept");
  EXPECT_EQ(doc->GetPathName(), saved.c_str());
  EXPECT_FALSE(doc->IsModified());
  ASSERT_NE(app_.m_pRecentFileList, nullptr);
  EXPECT_EQ((*app_.m_pRecentFileList)[0], saved.c_str());

  // Open again while open: the document there is brought forward, no second one is made.
  EXPECT_EQ(app_.OpenDocumentFile(saved.c_str()), doc);
  EXPECT_EQ(notes_->GetDocuments().size(), 1u);
  doc->Views().front()->GetParentFrame()->SendMessage(WM_CLOSE);
  Pump(50);
  auto* reopened = dynamic_cast<CNoteDoc*>(app_.OpenDocumentFile(saved.c_str()));
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->m_text, "first line");
  // A file that cannot be read leaves no document and no frame behind.
  EXPECT_EQ(app_.OpenDocumentFile((folder_ / "missing.note").c_str()), nullptr);
  EXPECT_EQ(notes_->GetDocuments().size(), 1u);
  EXPECT_EQ(main_->GetChildren().size(), 1u);
}

}  // namespace
}  // namespace vorn::ui::test
