#pragma once
// What each kind of window does with a message by itself (the window class's handling), and
// what an object without a window answers from what it keeps.
#include <functional>

#include "window_record.h"

class wxSpinButton;

namespace vorn::ui {

LRESULT StandardProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT WindowlessProc(CWindowlessValue& kept, UINT message, WPARAM wParam, LPARAM lParam);

// The kinds' own handling; false when the message is not theirs.
bool EditProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
bool ButtonProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
bool ComboProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
bool ScrollBarProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
bool ProgressProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
bool SliderProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// Its arrows go through the parent's UDN_DELTAPOS before the position moves.
void BindSpinButton(wxSpinButton* spin);
bool SpinProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
bool StaticPictureProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Copies text into a caller's buffer of `size` bytes (cut to fit, zero-terminated); returns
// the length copied.
int CopyToBuffer(const CString& text, char* buffer, int size);
// Case-insensitive search from the item after `start` round to `start` (every item for -1):
// a prefix match, or the whole text when exact. -1 when none matches.
int FindItem(int count, int start, bool exact, const char* text, const std::function<CString(int)>& itemText);

}  // namespace vorn::ui
