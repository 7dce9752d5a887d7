#include "field_values.h"

#include <cmath>
#include <cstring>

#include "field_markers.h"
#include "number_texts.h"

namespace general {
namespace {

// Fills the markers of `field` the index holds, in order, while each fill keeps the rest of the
// scan as it was; returns where a scan must go on, or npos when the index served to the end.
template <class Fill>
std::size_t FillIndexed(std::string& text, std::string_view field, Fill& fill, FieldIndex& index) {
  for (std::size_t i = 0; i < index.Size(); ++i) {
    const FieldMarker* open = index.Open(i);
    if (!open || open->name != field) continue;
    const FieldMarker marker = *open;
    const std::size_t size = text.size();
    const std::size_t next = fill(text, marker);
    if (next == marker.end && text.size() == size &&
        LeavesScanOutside(std::string_view(text).substr(marker.start, marker.Width()))) {
      index.Fill(i);
      continue;
    }
    index.StopUse();
    return next;
  }
  return std::string::npos;
}

// Calls fill(text, marker) for each marker of `field`; fill edits the text and returns where
// the search goes on.
template <class Fill>
void ForEachMarker(std::string& text, std::string_view field, Fill fill, FieldIndex* index) {
  std::size_t from = 0;
  if (index && index->InUse()) {
    from = FillIndexed(text, field, fill, *index);
    if (from == std::string::npos) return;
  }
  FieldMarker marker;
  while (FindFieldMarker(text, field, from, marker)) from = fill(text, marker);
}

std::size_t ReplaceMarker(std::string& text, const FieldMarker& marker, std::string_view value) {
  text.replace(marker.start, marker.Width(), value);
  return marker.start + value.size();
}

// Puts the value, justified in the marker's width, in the marker's place; the value fits.
std::size_t Justify(std::string& text, const FieldMarker& marker, std::string_view value, bool left) {
  char* field = text.data() + marker.start;
  const std::size_t blanks = marker.Width() - value.size();
  std::memset(left ? field + value.size() : field, ' ', blanks);
  std::memcpy(left ? field : field + blanks, value.data(), value.size());
  return marker.end;
}

// A text longer than the field keeps its first characters, ending in "..." when the field is
// 11 or more wide.
std::size_t Cut(std::string& text, const FieldMarker& marker, std::string_view value) {
  const std::size_t width = marker.Width();
  const bool dots = width > 10;
  const std::size_t kept = dots ? width - 3 : width;
  std::memcpy(text.data() + marker.start, value.data(), kept);
  if (dots) std::memcpy(text.data() + marker.start + kept, "...", 3);
  return marker.end;
}

std::size_t Tildes(std::string& text, const FieldMarker& marker) {
  std::memset(text.data() + marker.start, '~', marker.Width());
  return marker.end;
}

// A number text justified in the width, or tildes over the whole width when it does not fit.
std::size_t FitOrTildes(std::string& text, const FieldMarker& marker, std::string_view value, bool left) {
  return value.size() <= marker.Width() ? Justify(text, marker, value, left) : Tildes(text, marker);
}

// Rebuilds the marker's line as copies that carry the value word-wrapped in the marker's width.
std::size_t FillBlock(std::string& text, const FieldMarker& marker, std::string_view value) {
  const std::size_t lf = marker.start == 0 ? std::string::npos : text.rfind('\n', marker.start - 1);
  const std::size_t lineStart = lf == std::string::npos ? 0 : lf + 1;
  const std::size_t lineLf = text.find('\n', marker.end);
  const std::size_t lineEnd = lineLf == std::string::npos ? text.size() : lineLf + 1;
  if (value.empty()) {
    text.erase(lineStart, lineEnd - lineStart);
    return lineStart;
  }
  const std::size_t width = marker.Width();
  const std::string before = text.substr(lineStart, marker.start - lineStart);
  const std::string after = text.substr(marker.end, lineEnd - marker.end);

  std::string lines, slice;
  bool lineOpen = false;
  auto closeLine = [&] {
    lines += before;
    lines += slice;
    lines.append(width - slice.size(), ' ');
    lines += after;
    slice.clear();
    lineOpen = false;
  };
  std::size_t i = 0;
  while (i < value.size()) {
    lineOpen = true;
    if (value[i] == '\r' || value[i] == '\n') {
      // CR LF breaks the line; so does a lone CR or LF
      i += value.compare(i, 2, "\r\n") == 0 ? 2 : 1;
      closeLine();
      continue;
    }
    const std::size_t wordEnd = std::min(value.find_first_of(" \r\n", i), value.size());
    const std::size_t blanksEnd = std::min(value.find_first_not_of(' ', wordEnd), value.size());
    const std::size_t word = wordEnd - i, blanks = blanksEnd - wordEnd;
    const std::size_t free = width - slice.size();
    if (word + blanks <= free) {
      slice.append(value, i, word + blanks);
      i = blanksEnd;
    } else if (word <= free) {
      slice.append(value, i, word);
      i = blanksEnd;
      closeLine();
    } else if (slice.empty()) {
      slice.append(value, i, width);
      i += width;
      closeLine();
    } else {
      closeLine();
    }
  }
  if (lineOpen) closeLine();
  text.replace(lineStart, lineEnd - lineStart, lines);
  return lineStart + lines.size();
}

// The texts a number may show: the form preferred for its magnitude, then the other one where
// there is one; each is made only when it is needed.
class NumberForms {
 public:
  NumberForms(double value, int decimals) : m_value(value), m_decimals(decimals) {
    const double magnitude = std::fabs(value);
    m_fixedFirst = value == 0 || (magnitude >= 0.1 && magnitude < 1e6);
    m_hasSecond = m_fixedFirst || magnitude < 1e20;
  }

  const std::string& First() {
    if (m_first.empty()) m_first = Make(m_fixedFirst);
    return m_first;
  }

  // Puts the form that fits the marker in its place, justified, or tildes over its width.
  std::size_t Fit(std::string& text, const FieldMarker& marker, bool left) {
    if (First().size() <= marker.Width()) return Justify(text, marker, m_first, left);
    if (m_hasSecond) {
      if (m_second.empty()) m_second = Make(!m_fixedFirst);
      if (m_second.size() <= marker.Width()) return Justify(text, marker, m_second, left);
    }
    return Tildes(text, marker);
  }

 private:
  std::string Make(bool fixed) const {
    return fixed ? FixedNumberText(m_value, m_decimals) : ScientificNumberText(m_value, m_decimals);
  }

  double m_value;
  int m_decimals;
  bool m_fixedFirst;
  bool m_hasSecond;
  std::string m_first;
  std::string m_second;
};

}  // namespace

void SetFieldText(std::string& text, std::string_view field, std::string_view value, FieldIndex* index) {
  ForEachMarker(text, field, [value](std::string& t, const FieldMarker& m) {
    switch (m.form) {
      case FieldForm::kLeft:
      case FieldForm::kRight:
        if (value.size() <= m.Width()) return Justify(t, m, value, m.form == FieldForm::kLeft);
        return Cut(t, m, value);
      case FieldForm::kFree:
        return ReplaceMarker(t, m, value);
      case FieldForm::kBlock:
        break;
    }
    return FillBlock(t, m, value);
  }, index);
}

void SetFieldNumber(std::string& text, std::string_view field, double value, int decimals, FieldIndex* index) {
  NumberForms forms(value, decimals);
  ForEachMarker(
      text, field,
      [&forms](std::string& t, const FieldMarker& m) {
        if (m.form == FieldForm::kFree) return ReplaceMarker(t, m, forms.First());
        return forms.Fit(t, m, m.form == FieldForm::kLeft);
      },
      index);
}

bool MayHoldField(std::string_view text, std::string_view field, const FieldIndex* index) {
  if (index && index->InUse()) return index->HasOpen(field);
  return text.find(field) != std::string_view::npos;
}

void SetFieldNumberText(std::string& text, std::string_view field, std::string_view value, FieldIndex* index) {
  ForEachMarker(
      text, field,
      [value](std::string& t, const FieldMarker& m) {
        if (m.form == FieldForm::kFree) return ReplaceMarker(t, m, value);
        return FitOrTildes(t, m, value, m.form == FieldForm::kLeft);
      },
      index);
}

void SetFieldInteger(std::string& text, std::string_view field, int value, FieldIndex* index) {
  if (!MayHoldField(text, field, index)) return;  // spares the digits
  SetFieldNumberText(text, field, IntegerText(value), index);
}

}  // namespace general
