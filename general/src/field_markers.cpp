#include "field_markers.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace general {
namespace {

enum class CharClass { kStar, kHash, kLetter, kDigit, kOther };

constexpr std::array<CharClass, 256> MakeClasses() {
  std::array<CharClass, 256> classes{};
  for (CharClass& c : classes) c = CharClass::kOther;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] = CharClass::kLetter;
  for (int c = 'a'; c <= 'z'; ++c) classes[c] = CharClass::kLetter;
  for (int c = '0'; c <= '9'; ++c) classes[c] = CharClass::kDigit;
  classes['_'] = CharClass::kLetter;
  classes['*'] = CharClass::kStar;
  classes['#'] = CharClass::kHash;
  return classes;
}

constexpr std::array<CharClass, 256> kClasses = MakeClasses();

CharClass Classify(char c) { return kClasses[static_cast<unsigned char>(c)]; }

bool IsNameChar(CharClass c) { return c == CharClass::kLetter || c == CharClass::kDigit; }

enum class State {
  kOutside,      // no marker
  kWord,         // a word that may be a field name
  kWordHash,     // word and one '#'
  kHash,         // one '#'
  kHashes,       // two or more '#'
  kStar,         // one '*'
  kStars,        // two '*'
  kWordHashes,   // word and two or more '#'
  kRightName,    // name after a '#' run
  kFreeName,     // name after two '*'
  kWordStar,     // word and one '*'
  kWordStars,    // word and two or more '*'
};

}  // namespace

bool NextFieldMarker(std::string_view text, std::size_t from, FieldMarker& marker) {
  State state = State::kOutside;
  std::size_t start = 0, nameStart = 0, nameEnd = 0;
  auto found = [&](std::size_t end, FieldForm form) {
    marker.start = start;
    marker.end = end;
    marker.name = text.substr(nameStart, nameEnd - nameStart);
    marker.form = form;
    return true;
  };
  for (std::size_t i = from; i < text.size(); ++i) {
    const CharClass c = Classify(text[i]);
    switch (state) {
      case State::kOutside:
        start = i;
        if (c == CharClass::kStar) {
          state = State::kStar;
        } else if (c == CharClass::kHash) {
          state = State::kHash;
        } else if (c == CharClass::kLetter) {
          state = State::kWord;
          nameStart = i;
        }
        break;
      case State::kWord:
        if (c == CharClass::kStar || c == CharClass::kHash) {
          nameEnd = i;
          state = c == CharClass::kStar ? State::kWordStar : State::kWordHash;
        } else if (!IsNameChar(c)) {
          state = State::kOutside;
        }
        break;
      case State::kWordHash:
        state = c == CharClass::kHash ? State::kWordHashes : State::kOutside;
        break;
      case State::kHash:
        state = c == CharClass::kHash ? State::kHashes : State::kOutside;
        break;
      case State::kHashes:
        if (c == CharClass::kLetter) {
          state = State::kRightName;
          nameStart = i;
        } else if (c != CharClass::kHash) {
          state = State::kOutside;
        }
        break;
      case State::kStar:
        state = c == CharClass::kStar ? State::kStars : State::kOutside;
        break;
      case State::kStars:
        if (c == CharClass::kLetter) {
          state = State::kFreeName;
          nameStart = i;
        } else {
          state = State::kOutside;
        }
        break;
      case State::kWordHashes:
        if (c != CharClass::kHash) return found(i, FieldForm::kLeft);
        break;
      case State::kRightName:
        if (!IsNameChar(c)) {
          nameEnd = i;
          return found(i, FieldForm::kRight);
        }
        break;
      case State::kFreeName:
        if (!IsNameChar(c)) {
          nameEnd = i;
          return found(i, FieldForm::kFree);
        }
        break;
      case State::kWordStar:
        state = c == CharClass::kStar ? State::kWordStars : State::kOutside;
        break;
      case State::kWordStars:
        if (c != CharClass::kStar) return found(i, FieldForm::kBlock);
        break;
    }
  }
  return false;
}

bool FindFieldMarker(std::string_view text, std::string_view name, std::size_t from, FieldMarker& marker) {
  while (true) {
    // A marker of that name holds the name's next occurrence. After any character of the class
    // "other" the scanner is outside every marker, so the scan may start just after the last
    // such character before that occurrence and still see what a scan from `from` would see.
    const std::size_t hit = text.find(name, from);
    if (hit == std::string_view::npos) return false;
    std::size_t start = hit;
    while (start > from && Classify(text[start - 1]) != CharClass::kOther) --start;
    if (!NextFieldMarker(text, start, marker)) return false;
    if (marker.name == name) return true;
    from = marker.end;  // the character that ended a marker starts the next scan
  }
}

std::vector<FieldMarker> AllFieldMarkers(std::string_view text) {
  std::vector<FieldMarker> markers;
  FieldMarker marker;
  for (std::size_t from = 0; NextFieldMarker(text, from, marker); from = marker.end) markers.push_back(marker);
  return markers;
}

namespace {

// Whether any of the eight bytes of `word` is `byte` (the classic test for a zero byte).
constexpr std::uint64_t HasByte(std::uint64_t word, unsigned char byte) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  const std::uint64_t x = word ^ (kOnes * byte);
  return (x - kOnes) & ~x & (kOnes << 7);
}

// Whether the text holds a star or a hash, eight characters at a time.
bool HasStarOrHash(std::string_view text) {
  std::size_t i = 0;
  std::uint64_t found = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, 8);
    found |= HasByte(word, '*') | HasByte(word, '#');
  }
  bool rest = false;
  for (; i < text.size(); ++i) rest |= text[i] == '*' || text[i] == '#';
  return found != 0 || rest;
}

}  // namespace

bool LeavesScanOutside(std::string_view region) {
  if (HasStarOrHash(region)) return false;
  // A word runs to the end when the last character before the trailing digits is a letter; digits
  // entered from outside keep the scan outside.
  std::size_t end = region.size();
  while (end > 0 && Classify(region[end - 1]) == CharClass::kDigit) --end;
  return end == 0 || Classify(region[end - 1]) != CharClass::kLetter;
}

}  // namespace general
