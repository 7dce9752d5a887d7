#pragma once
// The program's version: the project's version in the top-level CMakeLists.txt, given to the
// build. Window titles, report headers and the about box show it; saved files carry the file
// format's own version (CVornDoc::kApplicationVersion).
inline constexpr const char* kProgramVersion = VORN_PROGRAM_VERSION;
