#pragma once
// The program's help. The commands build the help path of the program's HTML help
// ("C:\program files (x86)\vorn\VORNHELP.chm::/Introduction.htm"); on Linux that names a page of
// the help book shipped in the program's resources.
#include "core/cstring.h"

namespace vorn::shell {

// The help path the help commands build.
CString ProgramHelpPath();

// The page after "::/" of a help path ("Introduction.htm"); the whole text when it has none.
CString HelpPageOf(const CString& helpPath);

// The book: installed beside the program (<folder>/../share/vorn/help/vorn.hhp) when it is
// there, else the one of the source tree; empty when neither exists.
CString FindHelpBook(const CString& programFolder, const CString& sourceHelpFolder);

}  // namespace vorn::shell
