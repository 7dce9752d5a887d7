#pragma once
// The windows the pages' commands open, reached through replaceable functions that the
// sheets' window part installs, so that the commands run and are tested without a display.
// Without a data dialog, the dialog counts as cancelled; without a status box, none is shown.
#include <functional>
#include <memory>

#include "core/cstring.h"

class CCurveObj;
class IStatusBox;

// Shows a curve's points for editing: 1 when the user accepted them.
using CurveDataDialog = std::function<int(CCurveObj& curve)>;
// Opens a status box with its title and first line, with or without a Cancel button.
using StatusBoxMaker = std::function<std::unique_ptr<IStatusBox>(const CString& title, const CString& line1, bool cancel)>;

// Each installs its function and returns the one it replaces.
CurveDataDialog SetCurveDataDialog(CurveDataDialog dialog);
StatusBoxMaker SetStatusBoxMaker(StatusBoxMaker maker);

int ShowCurveDataDialog(CCurveObj& curve);
std::unique_ptr<IStatusBox> OpenStatusBox(const CString& title, const CString& line1, bool cancel);
