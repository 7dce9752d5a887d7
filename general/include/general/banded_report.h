#pragma once
// The banded report writer: turns report templates into paged plain text.
//
// A template is a custom resource (type kReportTemplateType) of the module that owns it, found
// through the current resource module. It holds named bands: a line ":Name" opens one, the next
// line starting with ':' (a lone ':' or the next band) ends it. Inside a band, fields are marked
// next to their name: "Name##" (left-justified), "##Name" (right-justified), "**Name" (replaced
// as it is) and "Name**" (word-wrapped over copies of its line). A report opens a band, sets its
// fields, and the writer copies it to the stream when the next band begins or it ends, breaking
// pages with a form feed, the page header (band "PageHeader" of template 101) and the bands that
// are still open.
//
// The writer needs no display; it writes '\n' line ends (see report_file.h for the CR LF file).
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "core/cstring.h"

namespace general {
class FieldIndex;
}

inline constexpr UINT kReportTemplateType = 256;
inline constexpr UINT kPageHeaderTemplateId = 101;

// The date ("mm/dd/yy") and time ("hh:mm:ss", 24-hour clock) shown in the page header.
struct CReportTimestamp {
  CString date;
  CString time;

  // The local date and time now.
  static CReportTimestamp Now();
};

// One open band: its text with the fields set so far, and the band it is nested in.
class CTemplateSection {
 public:
  CTemplateSection(std::unique_ptr<CTemplateSection> enclosing, CString text)
      : m_enclosing(std::move(enclosing)), m_text(std::move(text)) {}

  // Takes a new band's place, keeping the memory of the text.
  void Reopen(std::unique_ptr<CTemplateSection> enclosing, const CString& text) {
    m_enclosing = std::move(enclosing);
    m_text = text;
  }

  CTemplateSection* Enclosing() const { return m_enclosing.get(); }
  std::unique_ptr<CTemplateSection> TakeEnclosing() { return std::move(m_enclosing); }
  CString& Text() { return m_text; }
  const CString& Text() const { return m_text; }

 private:
  std::unique_ptr<CTemplateSection> m_enclosing;
  CString m_text;
};

class CBandedReport {
 public:
  CBandedReport(std::ostream& out, const CString& title, const CString& version, int rowsPerPage);
  // As above with a given date and time instead of the clock's.
  CBandedReport(std::ostream& out, const CString& title, const CString& version, int rowsPerPage,
                const CReportTimestamp& stamp);
  // Copies the header switch, counters, title, version, date, time and stream; the copy starts
  // with no open band, so each writer owns the bands it opens.
  CBandedReport(const CBandedReport& other);
  CBandedReport& operator=(const CBandedReport&) = delete;
  // Writes nothing: a band still waiting to be written is lost.
  ~CBandedReport();

  // Writes the waiting band, then opens band `name` of template `templateId` inside the open
  // ones. A missing template or band opens an empty band.
  void BeginSection(UINT templateId, const CString& name);
  // Fill every marker of `field` in the waiting band; nothing happens without one.
  void Set(const CString& field, const CString& text);
  void Set(const CString& field, double value, int decimals);
  void Set(const CString& field, int value);
  // A number the caller wrote out itself (its decimals, fixed or scientific): justified where
  // it fits, tildes over the field's width where it does not, never cut.
  void SetNumberText(const CString& field, const CString& number);
  // Writes the waiting band and closes the innermost open band.
  void EndSection();
  // Writes the waiting band, starts a new page and repeats the open bands on it.
  void BeginPage();

  void SetDisplayHeader(int display) { m_displayHeader = display; }
  int GetDisplayHeader() const { return m_displayHeader; }

 protected:
  // Copies the waiting band to the stream, breaking pages as often as it needs.
  void WriteOpenSection();
  // Form feed (after page 1), next page number, page header.
  void StartNewPage();

 private:
  struct CachedBand;  // a band's body and where its fields stand in it

  // Band `name` of template `templateId` in the current lookup order; an empty one when there
  // is none.
  const CachedBand& LoadBand(UINT templateId, std::string_view name);
  bool PageIsFull() const;
  // Writes up to `maxLines` lines of `text` from `pos` and counts them; returns where it stopped.
  std::size_t WriteLines(std::string_view text, std::size_t pos, std::size_t maxLines);
  // Writes all of `text` on the current page, however long.
  void WriteWhole(std::string_view text);
  // Writes `section` again with its continuation field set to `continuation`.
  void Repeat(const CTemplateSection& section, const char* continuation);
  // Repeats the bands around `innermost`, outermost first, as "(continued)".
  void RepeatEnclosing(const CTemplateSection& innermost);

  int m_displayHeader = 1;
  int m_pageNumber = 0;
  int m_rowsLeft = 0;
  int m_rowsPerPage;
  CString m_title;
  CString m_version;
  char m_date[9] = {};
  char m_time[9] = {};
  std::unique_ptr<CTemplateSection> m_innermost;
  CTemplateSection* m_pending = nullptr;
  std::unique_ptr<CTemplateSection> m_spare;  // the band closed last, kept for the next one
  std::ostream& m_out;
  std::vector<std::unique_ptr<CachedBand>> m_bands;
  // The fields of the waiting band where its template has them, while the fills allow.
  std::unique_ptr<general::FieldIndex> m_pendingFields;
};
