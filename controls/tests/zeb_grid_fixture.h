#pragma once
// A CZebGrid without a window, initialised like a shown one, with a fixed client width and
// the message boxes recorded.
#include "controls/zeb_grid.h"
#include "core/messages.h"

class TestZebGrid : public CZebGrid {
 public:
  int clientWidth = 400;
  int scrollBarWidth = 19;

 protected:
  int ClientWidth() override { return clientWidth; }
  int VerticalScrollBarWidth() override { return scrollBarWidth; }
};

struct ZebGridFixture {
  ZebGridFixture() { grid.Initialize(); }

  // Columns of the given attributes, titled "C1", "C2", ..., and rows of texts.
  void Fill(const std::vector<std::vector<CString>>& rows) {
    grid.SetRowCount(ROWCOL(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        grid.GetColAttrib(int(c) + 1)->SetContents(int(r) + 1, rows[r][c]);
  }
  template <class Attribute, class... Args>
  Attribute* Add(const char* title, Args&&... args) {
    auto* attribute = new Attribute(&grid, std::forward<Args>(args)..., -1);
    grid.AddColumn(attribute, title);
    return attribute;
  }
  ROWCOL CurrentRow() const {
    ROWCOL row = 0, col = 0;
    grid.GetCurrentCell(row, col);
    return row;
  }
  ROWCOL CurrentCol() const {
    ROWCOL row = 0, col = 0;
    grid.GetCurrentCell(row, col);
    return col;
  }

  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  TestZebGrid grid;
};
