#pragma once
// The toolkit's template loader learns the layer's own windows: list boxes, owner-drawn
// buttons and combo boxes, and controls of registered window classes.
#include <wx/xrc/xmlres.h>

namespace vorn::ui {

void AddLayerHandlers(wxXmlResource& resource);

}  // namespace vorn::ui
