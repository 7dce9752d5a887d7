#pragma once
// Fills the markers of one field in a band's text with a value.
#include <string>
#include <string_view>
#include <vector>

#include "field_markers.h"

namespace general {

// The markers of a band's template, for a copy of its text that fills one field after another:
// while every fill put a text of the marker's width in its place that leaves the scan of the
// rest as it was (see LeavesScanOutside), the other markers stand where the template has them
// and a fill needs no scan. The first fill that changes more ends the index's use for the text.
class FieldIndex {
 public:
  // A fresh copy of the text whose markers these are (none: scan the text).
  void Reset(const std::vector<FieldMarker>* markers) {
    m_markers = markers;
    m_filled.assign(markers ? markers->size() : 0, 0);
  }
  bool InUse() const { return m_markers != nullptr; }
  std::size_t Size() const { return m_filled.size(); }
  // The i-th marker still in the text, or null when a fill used it.
  const FieldMarker* Open(std::size_t i) const { return m_filled[i] ? nullptr : &(*m_markers)[i]; }
  // Whether a marker called `field` is still in the text; only while in use.
  bool HasOpen(std::string_view field) const {
    for (std::size_t i = 0; i < Size(); ++i) {
      if (!m_filled[i] && (*m_markers)[i].name == field) return true;
    }
    return false;
  }
  void Fill(std::size_t i) { m_filled[i] = 1; }
  void StopUse() { Reset(nullptr); }

 private:
  const std::vector<FieldMarker>* m_markers = nullptr;
  std::vector<unsigned char> m_filled;
};

// Whether `text` may hold a marker called `field`: by the index while it is in use, else by
// the name's occurrence.
bool MayHoldField(std::string_view text, std::string_view field, const FieldIndex* index);

// Every marker called `field`, from the start of the text; text put in for the field is not
// searched again for it. With an index in use, the text is the copy it indexes.
void SetFieldText(std::string& text, std::string_view field, std::string_view value, FieldIndex* index = nullptr);
void SetFieldNumber(std::string& text, std::string_view field, double value, int decimals,
                    FieldIndex* index = nullptr);
void SetFieldInteger(std::string& text, std::string_view field, int value, FieldIndex* index = nullptr);
// A number already written out: justified like a text where it fits, tildes over the marker's
// width where it does not (a number is never cut to its first digits); a free field takes it
// as it is.
void SetFieldNumberText(std::string& text, std::string_view field, std::string_view value,
                        FieldIndex* index = nullptr);

}  // namespace general
