// The icons of a top-level window: the small one for its title bar and task list, the big
// one for switching between windows. The toolkit shows whichever of the two fits.
#include <wx/iconbndl.h>
#include <wx/toplevel.h>

#include "pictures.h"
#include "ui/wnd.h"
#include "window_record.h"

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
  vorn::ui::WindowRecord* record = vorn::ui::FromHwnd(m_hWnd);
  if (!record) return nullptr;
  void*& slot = record->windowIcons[bBigIcon ? 1 : 0];
  HICON previous = slot;
  slot = hIcon;
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(record->wx)) {
    wxIconBundle bundle;
    for (void* icon : record->windowIcons) {
      const wxBitmap picture = vorn::ui::IconBitmap(icon);
      if (!picture.IsOk()) continue;
      wxIcon shown;
      shown.CopyFromBitmap(picture);
      bundle.AddIcon(shown);
    }
    top->SetIcons(bundle);
  }
  return previous;
}
