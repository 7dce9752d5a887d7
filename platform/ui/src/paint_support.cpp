#include "paint_support.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

namespace vorn::ui {

CairoOfDC::CairoOfDC(wxDC& dc) {
  wxGraphicsContext* context = dc.GetGraphicsContext();
  if (!context) {
    if (auto* memory = dynamic_cast<wxMemoryDC*>(&dc)) own_.reset(wxGraphicsContext::Create(*memory));
    else if (auto* window = dynamic_cast<wxWindowDC*>(&dc)) own_.reset(wxGraphicsContext::Create(*window));
    context = own_.get();
  }
  if (context) cairo_ = static_cast<cairo_t*>(context->GetNativeContext());
}

}  // namespace vorn::ui
