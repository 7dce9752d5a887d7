#include "general/banded_report.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/resources.h"
#include "field_values.h"
#include "template_bands.h"

using general::SetFieldInteger;
using general::SetFieldText;

struct CBandedReport::CachedBand {
  const char* resource;
  UINT templateId;
  CString name;
  CString body;
  std::vector<general::FieldMarker> markers;  // in `body`
  std::uint64_t generation;                   // the resource lookup order it was last found in
};

namespace {

constexpr char kContinuationField[] = "con";
constexpr char kContinued[] = "(continued)";
constexpr char kPageHeaderBand[] = "PageHeader";

void CopyStamp(char (&target)[9], const CString& text) {
  const std::size_t n = std::min<std::size_t>(text.GetLength(), sizeof(target) - 1);
  std::memcpy(target, text.GetString(), n);
  target[n] = '\0';
}

}  // namespace

CBandedReport::CBandedReport(std::ostream& out, const CString& title, const CString& version, int rowsPerPage)
    : CBandedReport(out, title, version, rowsPerPage, CReportTimestamp::Now()) {}

CBandedReport::CBandedReport(std::ostream& out, const CString& title, const CString& version, int rowsPerPage,
                             const CReportTimestamp& stamp)
    : m_rowsPerPage(rowsPerPage),
      m_title(title),
      m_version(version),
      m_out(out),
      m_pendingFields(std::make_unique<general::FieldIndex>()) {
  CopyStamp(m_date, stamp.date);
  CopyStamp(m_time, stamp.time);
}

CBandedReport::CBandedReport(const CBandedReport& other)
    : m_displayHeader(other.m_displayHeader),
      m_pageNumber(other.m_pageNumber),
      m_rowsLeft(other.m_rowsLeft),
      m_rowsPerPage(other.m_rowsPerPage),
      m_title(other.m_title),
      m_version(other.m_version),
      m_out(other.m_out),
      m_pendingFields(std::make_unique<general::FieldIndex>()) {
  std::memcpy(m_date, other.m_date, sizeof(m_date));
  std::memcpy(m_time, other.m_time, sizeof(m_time));
}

CBandedReport::~CBandedReport() {
  // One band at a time, so a chain that was never closed cannot exhaust the stack.
  while (m_innermost) m_innermost = m_innermost->TakeEnclosing();
}

void CBandedReport::BeginSection(UINT templateId, const CString& name) {
  WriteOpenSection();
  const CachedBand& band = LoadBand(templateId, name.str());
  if (m_spare) {
    m_spare->Reopen(std::move(m_innermost), band.body);
    m_innermost = std::move(m_spare);
  } else {
    m_innermost = std::make_unique<CTemplateSection>(std::move(m_innermost), band.body);
  }
  m_pending = m_innermost.get();
  m_pendingFields->Reset(&band.markers);
}

void CBandedReport::Set(const CString& field, const CString& text) {
  if (m_pending) SetFieldText(m_pending->Text().str(), field.str(), text.str(), m_pendingFields.get());
}

void CBandedReport::Set(const CString& field, double value, int decimals) {
  if (m_pending) {
    general::SetFieldNumber(m_pending->Text().str(), field.str(), value, decimals, m_pendingFields.get());
  }
}

void CBandedReport::Set(const CString& field, int value) {
  if (m_pending) SetFieldInteger(m_pending->Text().str(), field.str(), value, m_pendingFields.get());
}

void CBandedReport::SetNumberText(const CString& field, const CString& number) {
  if (m_pending) {
    general::SetFieldNumberText(m_pending->Text().str(), field.str(), number.str(), m_pendingFields.get());
  }
}

void CBandedReport::EndSection() {
  WriteOpenSection();
  if (!m_innermost) return;
  std::unique_ptr<CTemplateSection> closed = std::move(m_innermost);
  m_innermost = closed->TakeEnclosing();
  m_spare = std::move(closed);
}

void CBandedReport::BeginPage() {
  WriteOpenSection();
  StartNewPage();
  if (!m_innermost) return;
  RepeatEnclosing(*m_innermost);
  Repeat(*m_innermost, "");
}

const CBandedReport::CachedBand& CBandedReport::LoadBand(UINT templateId, std::string_view name) {
  static const CachedBand kNone{};
  // A band found since the lookup order last changed needs no lookup (a table asks for its
  // detail band on every row).
  const std::uint64_t generation = ResourceLookupGeneration();
  for (const std::unique_ptr<CachedBand>& band : m_bands) {
    if (band->generation == generation && band->templateId == templateId && band->name.str() == name) return *band;
  }
  std::string_view data;
  if (!LoadCustomResource(kReportTemplateType, templateId, data)) return kNone;
  for (const std::unique_ptr<CachedBand>& band : m_bands) {
    if (band->resource == data.data() && band->templateId == templateId && band->name.str() == name) {
      band->generation = generation;
      return *band;
    }
  }
  auto band = std::make_unique<CachedBand>(CachedBand{
      data.data(), templateId, CString(name), CString(general::FindTemplateBand(data, name)), {}, generation});
  band->markers = general::AllFieldMarkers(band->body.str());
  m_bands.push_back(std::move(band));
  return *m_bands.back();
}

bool CBandedReport::PageIsFull() const {
  // Without a positive page length the report is one page.
  return m_pageNumber == 0 || (m_rowsPerPage > 0 && m_rowsLeft <= 0);
}

std::size_t CBandedReport::WriteLines(std::string_view text, std::size_t pos, std::size_t maxLines) {
  std::size_t end = pos, lines = 0;
  while (end < text.size() && lines < maxLines) {
    const std::size_t lf = text.find('\n', end);
    end = lf == std::string_view::npos ? text.size() : lf + 1;
    ++lines;
  }
  m_out.write(text.data() + pos, static_cast<std::streamsize>(end - pos));
  if (m_rowsPerPage > 0) {
    m_rowsLeft = lines >= static_cast<std::size_t>(m_rowsLeft) ? 0 : m_rowsLeft - static_cast<int>(lines);
  }
  return end;
}

void CBandedReport::WriteWhole(std::string_view text) { WriteLines(text, 0, std::numeric_limits<std::size_t>::max()); }

void CBandedReport::Repeat(const CTemplateSection& section, const char* continuation) {
  if (section.Text().Find(kContinuationField) < 0) {
    WriteWhole(section.Text().str());
    return;
  }
  std::string text = section.Text().str();
  SetFieldText(text, kContinuationField, continuation);
  WriteWhole(text);
}

void CBandedReport::RepeatEnclosing(const CTemplateSection& innermost) {
  std::vector<const CTemplateSection*> chain;
  for (const CTemplateSection* s = innermost.Enclosing(); s; s = s->Enclosing()) chain.push_back(s);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) Repeat(**it, kContinued);
}

void CBandedReport::WriteOpenSection() {
  if (!m_pending) return;
  const CTemplateSection& section = *m_pending;
  m_pending = nullptr;
  std::string filled;
  std::string_view text = section.Text().str();
  if (general::MayHoldField(text, kContinuationField, m_pendingFields.get())) {
    filled = text;
    SetFieldText(filled, kContinuationField, "");
    text = filled;
  }
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (PageIsFull()) {
      StartNewPage();
      RepeatEnclosing(section);
      if (PageIsFull()) {
        // The repeated bands fill the page: breaking again would gain nothing.
        WriteWhole(text.substr(pos));
        return;
      }
    }
    const std::size_t room = m_rowsPerPage > 0 ? static_cast<std::size_t>(m_rowsLeft) : text.size();
    pos = WriteLines(text, pos, room);
  }
}

void CBandedReport::StartNewPage() {
  if (m_pageNumber > 0) m_out << "\f\n";
  ++m_pageNumber;
  m_rowsLeft = std::max(0, m_rowsPerPage);
  if (!m_displayHeader) return;
  std::string header = LoadBand(kPageHeaderTemplateId, kPageHeaderBand).body.str();
  SetFieldText(header, "Date", m_date);
  SetFieldText(header, "Time", m_time);
  SetFieldText(header, "Title", m_title.str());
  SetFieldText(header, "Ver", m_version.str());
  SetFieldInteger(header, "Page", m_pageNumber);
  SetFieldText(header, kContinuationField, "");
  WriteWhole(header);
}
