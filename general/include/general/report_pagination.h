#pragma once
// Page breaks for report files shown in a report window. The reader copies the file's bytes and
// breaks pages every so many lines and at the file's own form feeds; a break may carry a page
// number at the top or bottom of the page and a running header embedded in the file as
// "{\header ...}". Each load paginates with its own state, so loads never share counters.
#include <string>
#include <string_view>

// Where page numbers go (the report window's page-number location).
inline constexpr int kPageNumbersNone = 200;
inline constexpr int kPageNumbersTop = 201;
inline constexpr int kPageNumbersBottom = 202;

struct CPaginationSettings {
  int linesPerPage = 55;
  int pageNumberLocation = kPageNumbersBottom;
  // "{\header text}" blocks set the header repeated after every break.
  bool embeddedHeaders = false;
};

// The text the report window shows for a file of `bytes`: a page break replaces the form feeds,
// CRs and LFs that start at it (blank lines at a page boundary vanish) by a form feed on a line
// of its own, with the page number and running header as the settings say. A page takes
// linesPerPage - 3 - (header lines) lines. A newline ends the text, then the last page's
// number when numbers go at the bottom.
std::string PaginateReport(std::string_view bytes, const CPaginationSettings& settings);
