#include "plots/ui/curve_sheet.h"

#include <memory>

#include "dataobjects/curve_obj.h"
#include "graph/graph_annotation.h"
#include "model/case/vorn_doc.h"
#include "model/plotdata/default_annotation.h"
#include "model/plotdata/default_curve.h"
#include "plots/curve_style.h"
#include "plots/ui/curve_pages.h"
#include "plots/ui/plot_view.h"

namespace vorn::plots {

INT_PTR RunCurveSheet(CGraphViewEx& view, int curve, int firstPage) {
  CGraphObject& graph = view.GetGraph();
  std::unique_ptr<CCurveObj> newCurve;
  std::unique_ptr<CGraphAnnotation> newAnnotation;
  CCurveObj* object = nullptr;
  CGraphAnnotation* annotation = nullptr;
  if (curve < 0) {
    newCurve.reset(CreateDefaultCurve(0));
    newAnnotation.reset(CreateDefaultAnnotation(&graph));
    object = newCurve.get();
    annotation = newAnnotation.get();
  } else {
    if (curve >= graph.m_Curves.GetSize()) return -1;
    object = graph.m_Curves.GetAt(curve);
    if (curve < graph.m_PlotAnnotations.GetSize()) annotation = graph.m_PlotAnnotations.GetAt(curve);
  }
  if (!object || object->GetReadOnly()) return -1;

  // While the grid of the data page is open the curve is marked "Read Only"; whatever the
  // sheet's end, the flag it had comes back.
  CReadOnlyHold hold(newCurve ? nullptr : object);
  // The pages outlive the sheet, which lets go of them when it goes.
  CCurveAttributePage attributes(&view, object, view.StoresCurveDefaults());
  CCurveTextPage text(&view, annotation, 0);
  CCurveDataPage data(object);
  std::unique_ptr<CPropertyPage> selection = newCurve ? nullptr : view.MakeSelectionPage(*object);
  CPropertySheet sheet(object->GetName(), &view, 0);
  sheet.AddPage(&attributes);
  if (annotation) sheet.AddPage(&text);
  if (!newCurve) sheet.AddPage(&data);
  if (selection) sheet.AddPage(selection.get());
  // Without a text page the selection page is not the fourth; asked for, it opens all the same.
  if (selection && firstPage == CGraphViewEx::kSelectionPage) firstPage = sheet.GetPageCount() - 1;
  sheet.SetActivePage(firstPage >= 0 && firstPage < sheet.GetPageCount() ? firstPage : 0);
  const INT_PTR result = sheet.DoModal();
  if (result == IDOK && !newCurve) {
    graph.ReScaleLimits();
    if (view.GetSafeHwnd()) graph.UpdateGraphWindow(&view);
    if (CVornDoc* project = GetProjectDoc()) project->SetModifiedFlag(TRUE);
  }
  return result;
}

}  // namespace vorn::plots
