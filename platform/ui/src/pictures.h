#pragma once
// The toolkit pictures behind icon and bitmap handles.
#include <wx/bitmap.h>

#include "ui/icons.h"

namespace vorn::ui {

// The icon's picture; an invalid bitmap for a handle that is not a live icon.
wxBitmap IconBitmap(HICON icon);
// The picture of a bitmap of the drawing layer, copied.
wxBitmap BitmapPicture(HBITMAP bitmap);

}  // namespace vorn::ui
