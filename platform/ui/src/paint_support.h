#pragma once
// The cairo context behind a toolkit device context (wxGTK 3 draws with cairo).
#include <memory>

#include <wx/dc.h>
#include <wx/graphics.h>

typedef struct _cairo cairo_t;

namespace vorn::ui {

class CairoOfDC {
 public:
  explicit CairoOfDC(wxDC& dc);
  // nullptr when the context has no cairo context.
  cairo_t* Get() const { return cairo_; }

 private:
  std::unique_ptr<wxGraphicsContext> own_;
  cairo_t* cairo_ = nullptr;
};

}  // namespace vorn::ui
