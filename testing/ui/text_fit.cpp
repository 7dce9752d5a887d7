#include "text_fit.h"

#include <gtest/gtest.h>

#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <algorithm>

namespace vorn::ui::test {

namespace {

int TextWidth(const wxWindow& window, const wxString& text, const wxFont& font) {
  int width = 0, height = 0;
  window.GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
  return width;
}

// The room a grid keeps between a cell's edges and its text, on both sides together.
constexpr int kCellMargins = 2 * 3;

}  // namespace

void ExpectStaticTextsWhole(wxWindow& window, const std::string& where) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->IsShown()) {
      const wxString text = label->GetLabel();
      int widest = 0;
      for (const wxString& line : wxSplit(text, '\n', '\0')) widest = std::max(widest, TextWidth(*label, line, label->GetFont()));
      EXPECT_LE(widest, label->GetClientSize().x) << where << ": the label \"" << text << "\" is cut";
      EXPECT_LE(label->GetRect().GetRight(), window.GetClientSize().x) << where << ": the label \"" << text << "\" runs out of its window";
    }
    // A button, check box or radio button needs its text's width and its own parts beside it:
    // the toolkit's best size.
    const bool labelled = dynamic_cast<wxAnyButton*>(child) || dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxRadioButton*>(child);
    if (labelled && child->IsShown()) {
      EXPECT_LE(child->GetBestSize().x, child->GetSize().x) << where << ": the text of \"" << child->GetLabel() << "\" is cut";
    }
    ExpectStaticTextsWhole(*child, where);
  }
}

void ExpectGridTextsWhole(wxGrid& grid, const std::string& where) {
  int columns = grid.GetRowLabelSize();
  const int rows = grid.GetNumberRows();
  for (int c = 0; c < grid.GetNumberCols(); ++c) {
    const int room = grid.GetColSize(c);
    columns += room;
    const wxString title = grid.GetColLabelValue(c);
    EXPECT_LE(TextWidth(grid, title, grid.GetLabelFont()) + kCellMargins, room)
        << where << ": the title \"" << title << "\" of column " << c + 1 << " is cut";
    wxString widest;
    int widestWidth = 0;
    for (int r = 0; r < rows; r += r == 100 ? std::max(rows - 200, 1) : 1) {
      const wxString text = grid.GetCellValue(r, c);
      if (const int width = TextWidth(grid, text, grid.GetCellFont(r, c)); width > widestWidth) {
        widest = text;
        widestWidth = width;
      }
    }
    EXPECT_LE(widestWidth + kCellMargins, room) << where << ": \"" << widest << "\" in column " << c + 1 << " is cut";
  }
  EXPECT_LE(columns, grid.GetClientSize().x) << where << ": the columns need scrolling to be read";
}

}  // namespace vorn::ui::test
