#pragma once
// What a search asks for: forward, whole words, case (the find dialog's flags and the rich edit
// control's search).
#include "core/wintypes.h"

constexpr DWORD FR_DOWN = 0x00000001;
constexpr DWORD FR_WHOLEWORD = 0x00000002;
constexpr DWORD FR_MATCHCASE = 0x00000004;
