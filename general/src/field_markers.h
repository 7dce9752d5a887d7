#pragma once
// Finds the field markers in a band's text.
#include <cstddef>
#include <string_view>
#include <vector>

namespace general {

enum class FieldForm {
  kLeft,   // "Name##": left-justified in the marker's width
  kRight,  // "##Name": right-justified in the marker's width
  kFree,   // "**Name": the value replaces the marker as it is
  kBlock,  // "Name**": text word-wrapped over copies of the line
};

struct FieldMarker {
  std::size_t start = 0;  // first character of the marker
  std::size_t end = 0;    // the character after it
  std::string_view name;
  FieldForm form = FieldForm::kLeft;

  std::size_t Width() const { return end - start; }
};

// The first marker that starts at or after `from` (scanning from `from` as from a plain
// character); false when none is complete before the end of the text.
bool NextFieldMarker(std::string_view text, std::size_t from, FieldMarker& marker);

// The first marker at or after `from` whose name is `name`.
bool FindFieldMarker(std::string_view text, std::string_view name, std::size_t from, FieldMarker& marker);

// Every marker of the text, as a scan from its start finds them.
std::vector<FieldMarker> AllFieldMarkers(std::string_view text);

// True when a scan that enters `region` outside every marker finds none in it and leaves it
// outside every marker: no '#' or '*', and no word running up to its end. Such a region put
// in a marker's place leaves the scan of the rest of the text as it was.
bool LeavesScanOutside(std::string_view region);

}  // namespace general
