#pragma once
// Reading printed PDF files back in tests, through poppler's tools: the page count and paper
// size (pdfinfo), a page as a picture whose pixels can be read (pdftoppm), and the words of a
// page with their boxes (pdftotext -bbox). Boxes and pixels are in the picture's pixels, or in
// points for words, from the paper's top-left corner.
#include <string>
#include <vector>

#include "core/geometry.h"
#include "gdi/gditypes.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vorn::ui::test {

struct PdfInfo {
  int pages = 0;
  double widthPoints = 0;
  double heightPoints = 0;
};
// Pages 0 when the file cannot be read.
PdfInfo ReadPdfInfo(const std::string& path);

// Page `page` (1-based) at `dpi` dots per inch; with a crop, only that part of it (in the
// picture's pixels from the paper's corner), its pixels counted from the crop's corner.
class PdfPicture {
 public:
  PdfPicture(const std::string& path, int page, int dpi, const CRect& crop = CRect());
  ~PdfPicture();
  PdfPicture(const PdfPicture&) = delete;
  PdfPicture& operator=(const PdfPicture&) = delete;

  bool Loaded() const { return m_surface != nullptr; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // CLR_INVALID outside the picture.
  COLORREF Pixel(int x, int y) const;
  // Saves the picture for a person to look at.
  bool SaveAsPng(const std::string& path) const;

 private:
  cairo_surface_t* m_surface = nullptr;
  int m_width = 0;
  int m_height = 0;
};

struct PdfWord {
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points
};
std::vector<PdfWord> ReadPdfWords(const std::string& path, int page);
// The first word with that text, or nullptr.
const PdfWord* FindWord(const std::vector<PdfWord>& words, const std::string& text);

}  // namespace vorn::ui::test
