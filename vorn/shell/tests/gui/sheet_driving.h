#pragma once
// Driving a property sheet of the running program from a test: the sheet of a modal dialog,
// its controls and its buttons pressed as a click sends them; and the rock data the sample
// leaves out that the analyses' check asks for.
#include <wx/dialog.h>

#include "model/case/vorn_case.h"
#include "rockdata/reservoir_data.h"
#include "ui/propsheet.h"

namespace vorn::shell::test {

inline CPropertySheet* SheetOf(wxDialog& dialog) { return dynamic_cast<CPropertySheet*>(CWnd::FromWxWindow(&dialog)); }

inline CWnd* Control(wxDialog& dialog, int id) {
  CWnd* sheet = CWnd::FromWxWindow(&dialog);
  return sheet ? sheet->GetDescendantWindow(id) : nullptr;
}

inline void Press(wxDialog& dialog, int id) {
  CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
}

// The dry-gas sample leaves the oil zone's saturations out.
inline void CompleteRockForAnalyses(CVornCase& vornCase) {
  CReservoirData& rock = vornCase.GetReservoirData();
  rock.SetSwo(0.2);
  rock.SetSog(0.0);
  rock.SetSwg(0.2);
  if (rock.GetCw() < 0) rock.SetCw(3e-6);
  if (rock.GetConstantCf() < 0) rock.SetConstantCf(4e-6);
}

}  // namespace vorn::shell::test
