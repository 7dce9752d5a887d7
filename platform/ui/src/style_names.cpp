#include "style_names.h"

#include <charconv>
#include <cstring>

namespace vorn::ui {
namespace {

struct StyleName {
  const char* name;
  DWORD value;
};

#define VORN_STYLE(name) {#name, name}
constexpr StyleName kStyles[] = {
    VORN_STYLE(WS_POPUP), VORN_STYLE(WS_CHILD), VORN_STYLE(WS_VISIBLE), VORN_STYLE(WS_DISABLED),
    VORN_STYLE(WS_CLIPSIBLINGS), VORN_STYLE(WS_CLIPCHILDREN), VORN_STYLE(WS_CAPTION), VORN_STYLE(WS_BORDER),
    VORN_STYLE(WS_DLGFRAME), VORN_STYLE(WS_VSCROLL), VORN_STYLE(WS_HSCROLL), VORN_STYLE(WS_SYSMENU),
    VORN_STYLE(WS_THICKFRAME), VORN_STYLE(WS_GROUP), VORN_STYLE(WS_TABSTOP),
    VORN_STYLE(DS_SETFONT), VORN_STYLE(DS_MODALFRAME), VORN_STYLE(DS_CONTROL), VORN_STYLE(DS_CENTER),
    VORN_STYLE(ES_LEFT), VORN_STYLE(ES_CENTER), VORN_STYLE(ES_RIGHT), VORN_STYLE(ES_MULTILINE),
    VORN_STYLE(ES_UPPERCASE), VORN_STYLE(ES_LOWERCASE), VORN_STYLE(ES_PASSWORD), VORN_STYLE(ES_AUTOVSCROLL),
    VORN_STYLE(ES_AUTOHSCROLL), VORN_STYLE(ES_NOHIDESEL), VORN_STYLE(ES_READONLY), VORN_STYLE(ES_WANTRETURN),
    VORN_STYLE(ES_NUMBER),
    VORN_STYLE(BS_PUSHBUTTON), VORN_STYLE(BS_DEFPUSHBUTTON), VORN_STYLE(BS_CHECKBOX), VORN_STYLE(BS_AUTOCHECKBOX),
    VORN_STYLE(BS_RADIOBUTTON), VORN_STYLE(BS_3STATE), VORN_STYLE(BS_AUTO3STATE), VORN_STYLE(BS_GROUPBOX),
    VORN_STYLE(BS_AUTORADIOBUTTON), VORN_STYLE(BS_OWNERDRAW), VORN_STYLE(BS_LEFTTEXT),
    VORN_STYLE(SS_LEFT), VORN_STYLE(SS_CENTER), VORN_STYLE(SS_RIGHT), VORN_STYLE(SS_SIMPLE),
    VORN_STYLE(SS_LEFTNOWORDWRAP), VORN_STYLE(SS_OWNERDRAW), VORN_STYLE(SS_NOTIFY), VORN_STYLE(SS_SUNKEN),
    VORN_STYLE(LBS_NOTIFY), VORN_STYLE(LBS_SORT), VORN_STYLE(LBS_NOREDRAW), VORN_STYLE(LBS_MULTIPLESEL),
    VORN_STYLE(LBS_OWNERDRAWFIXED), VORN_STYLE(LBS_OWNERDRAWVARIABLE), VORN_STYLE(LBS_HASSTRINGS),
    VORN_STYLE(LBS_USETABSTOPS), VORN_STYLE(LBS_NOINTEGRALHEIGHT), VORN_STYLE(LBS_WANTKEYBOARDINPUT),
    VORN_STYLE(LBS_EXTENDEDSEL), VORN_STYLE(LBS_DISABLENOSCROLL), VORN_STYLE(LBS_NOSEL), VORN_STYLE(LBS_STANDARD),
    VORN_STYLE(CBS_SIMPLE), VORN_STYLE(CBS_DROPDOWN), VORN_STYLE(CBS_DROPDOWNLIST), VORN_STYLE(CBS_OWNERDRAWFIXED),
    VORN_STYLE(CBS_OWNERDRAWVARIABLE), VORN_STYLE(CBS_AUTOHSCROLL), VORN_STYLE(CBS_SORT), VORN_STYLE(CBS_HASSTRINGS),
    VORN_STYLE(CBS_NOINTEGRALHEIGHT), VORN_STYLE(CBS_DISABLENOSCROLL),
    VORN_STYLE(SBS_HORZ), VORN_STYLE(SBS_VERT),
};
#undef VORN_STYLE

bool Number(const std::string& word, DWORD& value) {
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  const char* first = word.data() + (hex ? 2 : 0);
  const char* last = word.data() + word.size();
  const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
  return error == std::errc() && end == last;
}

}  // namespace

bool ParseWinStyle(const CString& text, DWORD& style, CString& badWord) {
  style = 0;
  std::string word;
  const std::string all = text.str() + "|";
  for (char c : all) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c != '|') {
      word += c;
      continue;
    }
    if (word.empty()) continue;
    DWORD value = 0;
    bool known = Number(word, value);
    for (const StyleName& s : kStyles) {
      if (!known && word == s.name) {
        value = s.value;
        known = true;
      }
    }
    if (!known) {
      badWord = CString(word);
      return false;
    }
    style |= value;
    word.clear();
  }
  return true;
}

}  // namespace vorn::ui
