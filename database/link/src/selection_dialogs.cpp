#include "link/selection_dialogs.h"

#include <mutex>
#include <utility>

namespace {

std::mutex& EntryMutex() {
  static std::mutex mutex;
  return mutex;
}

template <class Entry>
Entry& Installed() {
  static Entry entry;
  return entry;
}

template <class Entry>
Entry Replace(Entry entry) {
  std::lock_guard lock(EntryMutex());
  Entry previous = std::move(Installed<Entry>());
  Installed<Entry>() = std::move(entry);
  return previous;
}

template <class Entry>
Entry Current() {
  std::lock_guard lock(EntryMutex());
  return Installed<Entry>();
}

}  // namespace

IdentifierSelectionDialog SetIdentifierSelectionDialog(IdentifierSelectionDialog dialog) {
  return Replace(std::move(dialog));
}
ConnectionInfoDialog SetConnectionInfoDialog(ConnectionInfoDialog dialog) { return Replace(std::move(dialog)); }
WellSelectionCriteriaDialog SetWellSelectionCriteriaDialog(WellSelectionCriteriaDialog dialog) {
  return Replace(std::move(dialog));
}

IdentifierSelectionDialog GetIdentifierSelectionDialog() { return Current<IdentifierSelectionDialog>(); }
ConnectionInfoDialog GetConnectionInfoDialog() { return Current<ConnectionInfoDialog>(); }
WellSelectionCriteriaDialog GetWellSelectionCriteriaDialog() { return Current<WellSelectionCriteriaDialog>(); }
GroupFileDialog SetGroupFileDialog(GroupFileDialog dialog) { return Replace(std::move(dialog)); }
GroupFileDialog GetGroupFileDialog() { return Current<GroupFileDialog>(); }
