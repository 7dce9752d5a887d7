#pragma once
// The background of statics and buttons that take the colour of the window behind them. The
// window layer passes the parent's background colour (reading a pixel of the parent is not
// reliable on GTK); the last colour it could give is kept for the controls of the same kind
// whose parent gives none.
#include "core/wintypes.h"

namespace kaldor {

inline constexpr COLORREF kNoColour = 0xFFFFFFFF;  // CLR_INVALID

class CParentColourMemory {
 public:
  // The colour to paint a control's background with: its own colour when it has one; else the
  // parent's, which is remembered; else the one remembered last. kNoColour leaves the painting
  // to the system.
  COLORREF Choose(COLORREF ownColour, COLORREF parentColour);
  COLORREF Last() const { return m_last; }
  void Reset() { m_last = kNoColour; }

 private:
  COLORREF m_last = kNoColour;
};

// The colour shared by all statics of the library, and the one shared by all its buttons.
CParentColourMemory& StaticParentColour();
CParentColourMemory& ButtonParentColour();

}  // namespace kaldor
