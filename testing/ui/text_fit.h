#pragma once
// Whether the texts of a window show whole: each measured in the font its control draws it
// with, against the room the control gives it. A failure names the text that is cut.
#include <string>

class wxGrid;
class wxWindow;

namespace vorn::ui::test {

// Each shown static text of the window and of its children as wide as its widest line, and
// inside the window that holds it; each button, check box and radio button as wide as the
// toolkit says its text needs.
void ExpectStaticTextsWhole(wxWindow& window, const std::string& where);
// Each column of the grid as wide as its title and its cells (the first and last 100 rows:
// a long list's widest numbers are at its end), and every column in view without scrolling.
void ExpectGridTextsWhole(wxGrid& grid, const std::string& where);

}  // namespace vorn::ui::test
