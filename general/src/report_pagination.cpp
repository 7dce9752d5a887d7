#include "general/report_pagination.h"

#include <algorithm>

#include "core/cstring.h"

namespace {

constexpr std::string_view kHeaderOpening = "{\\header";
// A header block that is not closed within this many characters ends there.
constexpr std::size_t kLongestHeader = 2048;
// A page filled by its line count gives no break when the file's own page (its next form feed)
// or the text ends within this many lines: a lone last line stays on its page rather than go
// onto a sheet of its own (printing makes the type small enough for the longer page).
constexpr int kShortestPage = 2;

bool IsBreakRunByte(char c) { return c == '\f' || c == '\r' || c == '\n'; }

class Paginator {
 public:
  Paginator(std::string_view in, const CPaginationSettings& settings) : in_(in), settings_(settings) {
    out_.reserve(in.size() + in.size() / 32 + 64);
  }

  std::string Run() {
    if (settings_.pageNumberLocation == kPageNumbersTop) {
      out_ += "\f\nPage : 1 \n";
      lines_ = 2;
    }
    std::size_t at = 0;
    while (at < in_.size()) {
      if (settings_.embeddedHeaders && StartsHeader(at)) {
        at = ReadHeader(at);
        continue;
      }
      const char c = in_[at];
      if (c == '\f') {
        at = Break(at, true);
      } else if (c == '\n' && ++lines_ >= settings_.linesPerPage - 3 - headerLines_ && !EndsSoon(at + 1)) {
        at = Break(at, false);
      } else {
        // Copy the plain stretch up to the next byte that may matter in one go.
        const std::size_t stop = NextSpecial(at + 1);
        out_.append(in_.substr(at, stop - at));
        at = stop;
      }
    }
    out_ += '\n';
    if (settings_.pageNumberLocation == kPageNumbersBottom) out_ += FormatString("\nPage : %5d\n", pages_ + 1).str();
    return std::move(out_);
  }

 private:
  // Whether a form feed or the end of the text comes before kShortestPage more lines from
  // `from` (blank lines count for nothing).
  bool EndsSoon(std::size_t from) const {
    int lines = 0;
    bool blank = true;
    for (std::size_t at = from; at < in_.size(); ++at) {
      const char c = in_[at];
      if (c == '\f') return true;
      if (c == '\n') {
        if (!blank && ++lines >= kShortestPage) return false;
        blank = true;
      } else if (c != '\r' && c != ' ') {
        blank = false;
      }
    }
    return true;
  }

  bool StartsHeader(std::size_t at) const { return in_.substr(at, kHeaderOpening.size()) == kHeaderOpening; }

  // The first byte at or after `from` that is a line end, a form feed or may open a header.
  std::size_t NextSpecial(std::size_t from) const {
    const char* specials = settings_.embeddedHeaders ? "\n\f{" : "\n\f";
    const std::size_t found = in_.find_first_of(specials, from);
    return found == std::string_view::npos ? in_.size() : found;
  }

  // Takes the header block at `at` as the running header and writes it; returns where the text
  // goes on.
  std::size_t ReadHeader(std::size_t at) {
    const std::size_t start = at + kHeaderOpening.size();
    const std::string_view window = in_.substr(start, kLongestHeader);
    const std::size_t close = window.find('}');
    std::size_t next = start + window.size();
    if (close != std::string_view::npos) {
      header_.assign(window.substr(0, close));
      next = start + close + 1;
      for (int skipped = 0; skipped < 2 && next < in_.size() && (in_[next] == '\r' || in_[next] == '\n'); ++skipped) {
        ++next;
      }
    } else {
      header_.assign(window);
    }
    headerLines_ = static_cast<int>(std::count(header_.begin(), header_.end(), '\n'));
    out_ += header_;
    lines_ = 0;
    return next;
  }

  // A page break at `at` (a form feed, or the line end that filled the page); returns where the
  // next page's text starts.
  std::size_t Break(std::size_t at, bool atFormFeed) {
    std::size_t next = at;
    while (next < in_.size() && IsBreakRunByte(in_[next])) ++next;
    // A new header right after the break takes the old one's place.
    if (settings_.embeddedHeaders && StartsHeader(next)) {
      header_.clear();
      headerLines_ = 0;
    }
    switch (settings_.pageNumberLocation) {
      case kPageNumbersTop:
        out_ += "\f";
        out_ += FormatString("\nPage : %5d \n", pages_ + 2).str();
        break;
      case kPageNumbersBottom:
        out_ += FormatString(atFormFeed ? "\nPage : %5d\n" : "\n\nPage : %5d\n", pages_ + 1).str();
        out_ += "\f\n";
        break;
      default:
        out_ += atFormFeed ? "\f\n" : "\n\f\n";
        break;
    }
    out_ += header_;
    lines_ = 0;
    ++pages_;
    return next;
  }

  std::string_view in_;
  const CPaginationSettings& settings_;
  std::string out_;
  int lines_ = 0;
  int pages_ = 0;
  std::string header_;
  int headerLines_ = 0;
};

}  // namespace

std::string PaginateReport(std::string_view bytes, const CPaginationSettings& settings) {
  return Paginator(bytes, settings).Run();
}
