#pragma once
// The outline view's side of the outline items: tree items are numbers the view hands out
// (never pointers), and the view tells the items where the project's root is.
#include <cstdint>

#include "core/cstring.h"
#include "core/wintypes.h"

// A tree item of the outline view; 0 is none.
using HOUTLINEITEM = std::uintptr_t;
inline constexpr HOUTLINEITEM kOutlineNoItem = 0;
// Insert positions and the invisible root, as the tree control knows them.
inline constexpr HOUTLINEITEM kOutlineRoot = ~static_cast<HOUTLINEITEM>(0);
inline constexpr HOUTLINEITEM kOutlineLast = ~static_cast<HOUTLINEITEM>(0) - 1;

// Item record fields: text, image, item data and selected image.
inline constexpr UINT kOutlineMaskText = 0x01;
inline constexpr UINT kOutlineMaskImage = 0x02;
inline constexpr UINT kOutlineMaskParam = 0x04;
inline constexpr UINT kOutlineMaskSelectedImage = 0x20;
inline constexpr UINT kOutlineItemMask = kOutlineMaskText | kOutlineMaskImage | kOutlineMaskParam | kOutlineMaskSelectedImage;
// The expanded bit of an item's state.
inline constexpr UINT kOutlineExpanded = 0x20;

// What the outline view inserts for a branch.
struct COutlineInsertRecord {
  HOUTLINEITEM parent = kOutlineRoot;
  HOUTLINEITEM insertAfter = kOutlineLast;
  UINT mask = kOutlineItemMask;
  CString text;
  int image = 0;
  int selectedImage = 0;
  DWORD itemData = 0;
};

// One cell of the report list view.
struct COutlineListItem {
  int row = 0;
  int column = 0;
  UINT mask = kOutlineMaskText | kOutlineMaskImage | kOutlineMaskParam;
  CString text;
  int image = 0;
  DWORD itemData = 0;
};

// The project's outline view, as the outline items see it.
class IProjectOutline {
 public:
  virtual ~IProjectOutline() = default;
  // The tree's first root item (the "Project" item), or kOutlineRoot when the tree is empty.
  virtual HOUTLINEITEM GetProjectRootItem() const = 0;
};
