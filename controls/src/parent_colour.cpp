#include "controls/parent_colour.h"

namespace kaldor {

COLORREF CParentColourMemory::Choose(COLORREF ownColour, COLORREF parentColour) {
  if (ownColour != kNoColour) return ownColour;
  if (parentColour != kNoColour) m_last = parentColour;
  return m_last;
}

// The user-interface thread alone paints, so these need no guard.
CParentColourMemory& StaticParentColour() {
  static CParentColourMemory memory;
  return memory;
}

CParentColourMemory& ButtonParentColour() {
  static CParentColourMemory memory;
  return memory;
}

}  // namespace kaldor
