#include "template_bands.h"

namespace general {
namespace {

enum class CharClass { kCr, kLf, kColon, kLetter, kDigit, kOther };

CharClass Classify(char c) {
  if (c == '\r') return CharClass::kCr;
  if (c == '\n') return CharClass::kLf;
  if (c == ':') return CharClass::kColon;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return CharClass::kLetter;
  if (c >= '0' && c <= '9') return CharClass::kDigit;
  return CharClass::kOther;
}

// States of the scanner: line start, inside a line, after a CR, colon at a line start, inside
// the band name, rest of the band line, CR of the band line, first body line start, inside a
// body line, CR inside the body, later body line start.
enum class State { kLineStart, kInLine, kAfterCr, kColon, kName, kNameRest, kNameCr, kBodyFirst, kBody, kBodyCr,
                   kBodyLine };

}  // namespace

bool CTemplateBandScanner::Next(std::string_view& name, std::string_view& body) {
  State state = State::kLineStart;
  std::size_t nameStart = 0, nameEnd = 0, bodyStart = 0;
  for (std::size_t i = m_pos; i < m_text.size(); ++i) {
    const CharClass c = Classify(m_text[i]);
    switch (state) {
      case State::kLineStart:
        state = c == CharClass::kCr ? State::kAfterCr : c == CharClass::kColon ? State::kColon : State::kInLine;
        break;
      case State::kInLine:
        if (c == CharClass::kCr) state = State::kAfterCr;
        break;
      case State::kAfterCr:
        state = c == CharClass::kLf ? State::kLineStart : State::kInLine;
        break;
      case State::kColon:
        if (c == CharClass::kLetter) {
          state = State::kName;
          nameStart = i;
        } else {
          state = c == CharClass::kCr ? State::kAfterCr : State::kInLine;
        }
        break;
      case State::kName:
        if (c == CharClass::kLetter || c == CharClass::kDigit) break;
        nameEnd = i;
        state = c == CharClass::kCr ? State::kNameCr : State::kNameRest;
        break;
      case State::kNameRest:
        if (c == CharClass::kCr) state = State::kNameCr;
        break;
      case State::kNameCr:
        if (c == CharClass::kLf) {
          state = State::kBodyFirst;
          bodyStart = i + 1;
        } else {
          state = State::kNameRest;
        }
        break;
      case State::kBodyFirst:
      case State::kBodyLine:
        if (c == CharClass::kColon) {
          name = m_text.substr(nameStart, nameEnd - nameStart);
          body = m_text.substr(bodyStart, i - bodyStart);
          m_pos = i;  // the colon that ends this band may open the next
          return true;
        }
        state = c == CharClass::kCr ? State::kBodyCr : State::kBody;
        break;
      case State::kBody:
        if (c == CharClass::kCr) state = State::kBodyCr;
        break;
      case State::kBodyCr:
        state = c == CharClass::kLf ? State::kBodyLine : State::kBody;
        break;
    }
  }
  m_pos = m_text.size();
  return false;
}

std::string FindTemplateBand(std::string_view text, std::string_view name) {
  CTemplateBandScanner scanner(text);
  std::string_view found, body;
  while (scanner.Next(found, body)) {
    if (found != name) continue;
    std::string result;
    result.reserve(body.size());
    for (char c : body) {
      if (c != '\r') result += c;
    }
    return result;
  }
  return {};
}

}  // namespace general
