#pragma once
// A list of a page as the page's model holds it: texts, each with a copy of its identifier
// where it has one. Items never point into the link's identifier list, so reloading that list
// leaves no item pointing at a deleted identifier.
#include <optional>
#include <vector>

#include "core/cstring.h"
#include "engine/db_key_id.h"

struct CSheetItem {
  CString text;
  std::optional<CDBKeyID> id;
};

class CSheetList {
 public:
  void Clear() {
    items_.clear();
    selection_ = -1;
  }
  void Add(const CString& text, const CDBKeyID* id = nullptr) {
    items_.push_back({text, id ? std::optional<CDBKeyID>(*id) : std::nullopt});
  }
  // Adds the text unless an item has it already (exact comparison).
  void AddDistinct(const CString& text) {
    if (Find(text) < 0) Add(text);
  }
  int Find(const CString& text) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].text.str() == text.str()) return static_cast<int>(i);
    }
    return -1;
  }
  // Selects the item (-1: none); FALSE, and no selection, when there is no such item.
  bool Select(int index) {
    selection_ = index >= 0 && index < Size() ? index : -1;
    return selection_ >= 0;
  }
  bool SelectText(const CString& text) { return Select(Find(text)); }
  int Selection() const { return selection_; }
  const CSheetItem* Selected() const { return selection_ >= 0 ? &items_[static_cast<std::size_t>(selection_)] : nullptr; }
  CString SelectedText() const { return selection_ >= 0 ? Selected()->text : CString(); }
  int Size() const { return static_cast<int>(items_.size()); }
  const std::vector<CSheetItem>& Items() const { return items_; }

 private:
  std::vector<CSheetItem> items_;
  int selection_ = -1;
};
