#pragma once
// HTML help books: a book is a help project (.hhp) with its pages, shown in the toolkit's
// help viewer at a page of it.
#include "core/cstring.h"

// FALSE, showing nothing, when the book cannot be read.
BOOL AfxShowHelpBook(LPCTSTR lpszBookPath, LPCTSTR lpszPage);
