#pragma once
// What the report window tests share: a frame on screen with a report view in it, a profile and
// settings folder of their own, the messages shown, and helpers to read the control.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/messages.h"
#include "core/profile.h"
#include "general/banded_report_view.h"
#include "general/report_view.h"
#include "ui/docview.h"
#include "ui/richedit.h"
#include "ui_test_support.h"
#include "test_data.h"

namespace ploska::test {

namespace fs = std::filesystem;
using vorn::ui::test::Pump;

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline fs::path TestData(const char* name) { return fs::path(TestDataFolder()) / name; }

// The control's text as it would be saved.
inline std::string ControlBytes(CRichEditCtrl& control) {
  std::string bytes;
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&bytes), 0,
                    [](DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* taken) -> DWORD {
                      reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer),
                                                                     static_cast<std::size_t>(size));
                      *taken = size;
                      return 0;
                    }};
  control.StreamOut(SF_TEXT, stream);
  return bytes;
}

// Clicks a button the way the toolkit reports a click.
inline void Click(CWnd* button) {
  ASSERT_NE(button, nullptr);
  wxWindow* window = button->GetWxWindow();
  wxCommandEvent click(wxEVT_BUTTON, window->GetId());
  click.SetEventObject(window);
  window->ProcessWindowEvent(click);
}

// The window's pixels as they are on screen.
inline wxImage ScreenImage(CWnd& window) {
  CRect rect;
  window.GetWindowRect(&rect);
  wxBitmap picture(rect.Width(), rect.Height());
  {
    wxScreenDC screen;
    wxMemoryDC memory(picture);
    memory.Blit(0, 0, rect.Width(), rect.Height(), &screen, rect.left, rect.top);
  }
  return picture.ConvertToImage();
}

// A banded report of numbered rows under a title band and a table header kept open, written
// from the tests' template 170; one row may hold a long value.
class CTableReportView : public CBandedReportView {
 public:
  explicit CTableReportView(int rows = 150, int longRow = 0, bool generatedBefore = false)
      : m_rows(rows), m_longRow(longRow) {
    if (generatedBefore) m_bGenerated = 1;
  }
  void Command(UINT id) { SendMessage(WM_COMMAND, id); }
  using CBandedReportView::GetReportFrameTitle;
  int generated = 0;

 protected:
  void GenerateReport(CBandedReport& report) override {
    constexpr UINT IDR_TABLE = 170;
    ++generated;
    report.BeginSection(IDR_TABLE, "Title");
    report.Set("Name", CString("North Dome"));
    report.Set("Subtitle", CString("Pressures"));
    report.BeginSection(IDR_TABLE, "Header");
    for (int row = 1; row <= m_rows; ++row) {
      report.BeginSection(IDR_TABLE, "Detail");
      report.Set("Row", row);
      report.Set("Value", row == m_longRow ? CString(std::string(300, 'w')) : FormatString("v%d", row));
      report.EndSection();
    }
    report.EndSection();
    report.EndSection();
  }

 private:
  int m_rows;
  int m_longRow;
};

class ReportWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "report_window_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    const char* home = std::getenv("ZEB_HOME");
    hadHome_ = home != nullptr;
    if (home) savedHome_ = home;
    ::setenv("ZEB_HOME", folder.c_str(), 1);
    SetApplicationProfilePath((folder / "VORN.INI").c_str());
  }
  void TearDown() override {
    if (frame && frame->GetSafeHwnd()) frame->DestroyWindow();
    Pump();
    SetApplicationProfilePath("");
    if (hadHome_) {
      ::setenv("ZEB_HOME", savedHome_.c_str(), 1);
    } else {
      ::unsetenv("ZEB_HOME");
    }
    fs::remove_all(folder);
  }

  // Puts the view in a frame on screen and runs its initial update.
  template <class View>
  View* Show(View* view, CDocument* document = nullptr) {
    frame = new CFrameWnd;
    EXPECT_TRUE(frame->Create(nullptr, "Report", WS_OVERLAPPEDWINDOW, CRect(30, 30, 830, 630)));
    EXPECT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 560), frame, AFX_IDW_PANE_FIRST));
    if (document) document->AddView(view);
    frame->SetActiveView(view);
    frame->ShowWindow(SW_SHOW);
    Pump(200);
    view->OnInitialUpdate();
    Pump(200);
    return view;
  }

  fs::path folder;
  CFrameWnd* frame = nullptr;
  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};

 private:
  std::string savedHome_;
  bool hadHome_ = false;
};

}  // namespace ploska::test
