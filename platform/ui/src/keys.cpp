#include "keys.h"

#include <cstring>

#include <wx/utils.h>

namespace vorn::ui {
namespace {

struct KeyPair {
  int wx;
  UINT vk;
};

constexpr KeyPair kKeys[] = {
    {WXK_BACK, VK_BACK},       {WXK_TAB, VK_TAB},         {WXK_RETURN, VK_RETURN},
    {WXK_NUMPAD_ENTER, VK_RETURN}, {WXK_ESCAPE, VK_ESCAPE}, {WXK_SPACE, VK_SPACE},
    {WXK_DELETE, VK_DELETE},   {WXK_NUMPAD_DELETE, VK_DELETE}, {WXK_INSERT, VK_INSERT},
    {WXK_NUMPAD_INSERT, VK_INSERT}, {WXK_HOME, VK_HOME},   {WXK_NUMPAD_HOME, VK_HOME},
    {WXK_END, VK_END},         {WXK_NUMPAD_END, VK_END},  {WXK_PAGEUP, VK_PRIOR},
    {WXK_NUMPAD_PAGEUP, VK_PRIOR}, {WXK_PAGEDOWN, VK_NEXT}, {WXK_NUMPAD_PAGEDOWN, VK_NEXT},
    {WXK_LEFT, VK_LEFT},       {WXK_NUMPAD_LEFT, VK_LEFT}, {WXK_RIGHT, VK_RIGHT},
    {WXK_NUMPAD_RIGHT, VK_RIGHT}, {WXK_UP, VK_UP},        {WXK_NUMPAD_UP, VK_UP},
    {WXK_DOWN, VK_DOWN},       {WXK_NUMPAD_DOWN, VK_DOWN}, {WXK_SHIFT, VK_SHIFT},
    {WXK_CONTROL, VK_CONTROL}, {WXK_ALT, VK_MENU},        {WXK_PAUSE, VK_PAUSE},
    {WXK_CAPITAL, VK_CAPITAL}, {WXK_F1, VK_F1},           {WXK_F2, VK_F2},
    {WXK_F3, VK_F3},           {WXK_F4, VK_F4},           {WXK_F5, VK_F5},
    {WXK_F6, VK_F6},           {WXK_F7, VK_F7},           {WXK_F8, VK_F8},
    {WXK_F9, VK_F9},           {WXK_F10, VK_F10},         {WXK_F11, VK_F11},
    {WXK_F12, VK_F12},
};

// A punctuation key's code is its character, which must not be read as a virtual key: "." is
// 46, VK_DELETE's code, and "'" is 39, VK_RIGHT's. Each key has its own code, whichever of its
// two characters the toolkit reports.
struct PunctuationKey {
  const char* characters;
  UINT vk;
};

constexpr PunctuationKey kPunctuation[] = {
    {";:", VK_OEM_1}, {"=+", VK_OEM_PLUS}, {",<", VK_OEM_COMMA}, {"-_", VK_OEM_MINUS},
    {".>", VK_OEM_PERIOD}, {"/?", VK_OEM_2}, {"`~", VK_OEM_3}, {"[{", VK_OEM_4},
    {"\\|", VK_OEM_5}, {"]}", VK_OEM_6}, {"'\"", VK_OEM_7},
};

}  // namespace

UINT VirtualKeyOf(const wxKeyEvent& event) {
  const int code = event.GetKeyCode();
  for (const KeyPair& k : kKeys) {
    if (k.wx == code) return k.vk;
  }
  if (code >= 'a' && code <= 'z') return static_cast<UINT>(code - 'a' + 'A');
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return static_cast<UINT>(code);
  if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9) return static_cast<UINT>('0' + code - WXK_NUMPAD0);
  for (const PunctuationKey& k : kPunctuation) {
    if (code > ' ' && code < 127 && std::strchr(k.characters, code)) return k.vk;
  }
  return 0;
}

int CharCodeOf(const wxKeyEvent& event) {
  const wxChar unicode = event.GetUnicodeKey();
  if (unicode != WXK_NONE) {
    if (event.ControlDown() && !event.AltDown()) {
      // Ctrl+letter types its control code, as the system's edits expect (Ctrl+V is 22).
      if (unicode >= 'a' && unicode <= 'z') return static_cast<int>(unicode - 'a' + 1);
      if (unicode >= 'A' && unicode <= 'Z') return static_cast<int>(unicode - 'A' + 1);
      if (unicode < 32) return static_cast<int>(unicode);
      return -1;
    }
    if (unicode == 127) return -1;
    return static_cast<int>(unicode);
  }
  switch (event.GetKeyCode()) {
    case WXK_BACK:
      return 8;
    case WXK_TAB:
      return 9;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      return 13;
    case WXK_ESCAPE:
      return 27;
    default:
      return -1;
  }
}

bool ProducesChar(const wxKeyEvent& event) { return CharCodeOf(event) >= 0; }

int ToolkitKeyOf(UINT virtualKey) {
  for (const KeyPair& k : kKeys) {
    if (k.vk == virtualKey) return k.wx;
  }
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) {
    return static_cast<int>(virtualKey);
  }
  return WXK_NONE;
}

}  // namespace vorn::ui
