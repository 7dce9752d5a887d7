#include "pdf_probe.h"

#include <cairo.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>

namespace vorn::ui::test {

namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The standard output of a command, empty when it failed.
std::string Output(const std::string& command) {
  std::string text;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return text;
  char buffer[4096];
  size_t read = 0;
  while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, read);
  return pclose(pipe) == 0 ? text : std::string();
}

std::string TemporaryStem() {
  static int counter = 0;
  const auto folder = std::filesystem::temp_directory_path();
  return (folder / ("vorn-pdf-probe-" + std::to_string(getpid()) + "-" + std::to_string(++counter))).string();
}

// The entities pdftotext writes in its XHTML.
std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                                          {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities) {
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::char_traits<char>::length(entity), plain);
    }
  }
  return text;
}

}  // namespace

PdfInfo ReadPdfInfo(const std::string& path) {
  PdfInfo info;
  std::istringstream lines(Output("pdfinfo " + Quoted(path)));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("Pages:", 0) == 0) info.pages = std::atoi(line.c_str() + 6);
    if (line.rfind("Page size:", 0) == 0) std::sscanf(line.c_str() + 10, "%lf x %lf", &info.widthPoints, &info.heightPoints);
  }
  return info;
}

PdfPicture::PdfPicture(const std::string& path, int page, int dpi, const CRect& crop) {
  const std::string stem = TemporaryStem();
  std::string command = "pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " + std::to_string(page) +
                        " -l " + std::to_string(page);
  if (!crop.IsRectEmpty()) {
    command += " -x " + std::to_string(crop.left) + " -y " + std::to_string(crop.top) + " -W " +
               std::to_string(crop.Width()) + " -H " + std::to_string(crop.Height());
  }
  command += " " + Quoted(path) + " " + Quoted(stem);
  if (std::system((command + " 2>/dev/null").c_str()) != 0) return;
  const std::string png = stem + ".png";
  cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
  std::remove(png.c_str());
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return;
  }
  m_surface = surface;
  m_width = cairo_image_surface_get_width(surface);
  m_height = cairo_image_surface_get_height(surface);
}

PdfPicture::~PdfPicture() {
  if (m_surface) cairo_surface_destroy(m_surface);
}

COLORREF PdfPicture::Pixel(int x, int y) const {
  if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return CLR_INVALID;
  cairo_surface_flush(m_surface);
  const unsigned char* row = cairo_image_surface_get_data(m_surface) + y * cairo_image_surface_get_stride(m_surface);
  uint32_t pixel = 0;
  std::memcpy(&pixel, row + 4 * x, sizeof pixel);
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

bool PdfPicture::SaveAsPng(const std::string& path) const {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  return m_surface && cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::vector<PdfWord> ReadPdfWords(const std::string& path, int page) {
  std::vector<PdfWord> words;
  const std::string text = Output("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
                                  Quoted(path) + " -");
  static const std::regex word(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    words.push_back({Unescaped(m[5]), std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
  }
  return words;
}

const PdfWord* FindWord(const std::vector<PdfWord>& words, const std::string& text) {
  for (const PdfWord& w : words) {
    if (w.text == text) return &w;
  }
  return nullptr;
}

}  // namespace vorn::ui::test
