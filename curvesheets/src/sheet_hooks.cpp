#include "curvesheets/sheet_hooks.h"

#include <utility>

#include "general/status_box.h"

namespace {

CurveDataDialog& DataDialog() {
  static CurveDataDialog dialog;
  return dialog;
}

StatusBoxMaker& BoxMaker() {
  static StatusBoxMaker maker;
  return maker;
}

}  // namespace

CurveDataDialog SetCurveDataDialog(CurveDataDialog dialog) { return std::exchange(DataDialog(), std::move(dialog)); }
StatusBoxMaker SetStatusBoxMaker(StatusBoxMaker maker) { return std::exchange(BoxMaker(), std::move(maker)); }

int ShowCurveDataDialog(CCurveObj& curve) { return DataDialog() ? DataDialog()(curve) : 0; }

std::unique_ptr<IStatusBox> OpenStatusBox(const CString& title, const CString& line1, bool cancel) {
  if (!BoxMaker()) return nullptr;
  return BoxMaker()(title, line1, cancel);
}
