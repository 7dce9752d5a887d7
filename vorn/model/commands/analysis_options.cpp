#include "model/common/analysis_kind.h"
#include "model/commands/analysis_options.h"

#include "controls/double.h"
#include "core/messages.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/commands/case_analysis_commands.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "vorn_resources.h"

namespace vorn::model {
namespace {

IAnalysisOptionsShell* g_optionsShell = nullptr;

// Texts of the shell's own string table.
constexpr UINT kPoverZPropertiesTitleId = 2292;
constexpr UINT kAquiferALabelId = 3168;
constexpr UINT kAquiferRDLabelId = 3169;

constexpr int kUnsteadyStateFlow = 0;
constexpr int kRadialGeometry = 0;
constexpr int kBottomWaterGeometry = 2;

struct CSensitivityItem {
  EAnalysisKind kind;
  int outlineItem;
};

using K = EAnalysisKind;

// The outline item under which each analysis with a sensitivity run keeps its settings.
constexpr CSensitivityItem kSensitivityItems[] = {
    {K::kOGIPHOUfromAqData, 40}, {K::kOGIPTehraniUspec, 43}, {K::kOGIPCaret, 51},          {K::kOGIPUHO, 54},
    {K::kOGIPUTehrani, 57},      {K::kOOIPHOUspec, 75},      {K::kOOIPTehraniUspec, 78},   {K::kOOIPCaret, 88},
    {K::kOOIPUHO, 91},           {K::kOOIPUTehrani, 94},     {K::kOOIPHOMspecUAqData, 81}, {K::kOOIPTehraniMUspec, 84},
    {K::kOOIPGasCapCaret, 97},   {K::kOOIPUHOMspec, 100},    {K::kOOIPUTehraniMspec, 103}, {K::kOHIPTehraniUspec, 113},
    {K::kOHIPUTehrani, 117},
};

// The review plots whose windows open the prediction sheet, and the kind the sheet is for.
struct CPredictionSheetKind {
  int windowKind;
  int sheetKind;
};

constexpr CPredictionSheetKind kPredictionSheetKinds[] = {
    {126, 126}, {128, 126}, {130, 130}, {133, 133}, {137, 137}, {140, 140}, {144, 144},
    {147, 147}, {150, 150}, {153, 153}, {157, 157}, {160, 160}, {163, 163},
};

CString Scientific(double value) { return CDouble::Format(value, 3, 1, 1); }
CString Fixed(double value) { return CDouble::Format(value, 3, 1, 0); }

BOOL EditPoverZSheet(CVornCase& vornCase, EPoverZOptionsPage page) {
  IAnalysisOptionsShell* shell = GetAnalysisOptionsShell();
  if (shell == nullptr || !shell->RunPoverZOptionsSheet(vornCase, page, kPoverZPropertiesTitleId)) return FALSE;
  if (page == EPoverZOptionsPage::kPoverZ)
    shell->ShowPoverZPlot(vornCase);
  else
    shell->ShowPoverZWaterOutPlot(vornCase);
  return TRUE;
}

CPredictionOptionsInputs MakePredictionOptionsInputs(const CVornCase& vornCase) {
  const CPredictionData& prediction = vornCase.GetPredictionData();
  const CAquiferData& aquifer = vornCase.GetAquiferData();
  CPredictionOptionsInputs inputs;
  if (const CVornDoc* doc = GetProjectDoc()) {
    inputs.timeType = doc->GetTimeType();
    inputs.startDate = doc->GetStartDate()->JulianValue();
  } else {
    inputs.timeType = CVornDoc::kElapsedDays;
  }
  inputs.inPlaceText = GetInPlaceText(vornCase);
  inputs.u = {0, Scientific(GetAquiferU(vornCase, 0)), Scientific(prediction.GetUAnalysis())};
  if (aquifer.GetFlowModel() == kUnsteadyStateFlow) {
    inputs.a = CAquiferConstantTexts{kAquiferALabelId, Scientific(GetAquiferA(vornCase)),
                                     Scientific(prediction.GetAAnalysis())};
    const int geometry = aquifer.GetGeometry();
    if (geometry == kRadialGeometry || geometry == kBottomWaterGeometry)
      inputs.rD = CAquiferConstantTexts{kAquiferRDLabelId, Fixed(GetAquiferRD(vornCase)),
                                        Fixed(prediction.GetRDAnalysis())};
  }
  return inputs;
}

}  // namespace

IAnalysisOptionsShell* GetAnalysisOptionsShell() { return g_optionsShell; }
void SetAnalysisOptionsShell(IAnalysisOptionsShell* shell) { g_optionsShell = shell; }

CAnalysisOptionsCommand GetAnalysisOptionsCommand(int kind) {
  if (kind == KindId(K::kOGIPPoverZ)) return {EAnalysisOptionsAction::kPoverZOptions, 0};
  if (kind == KindId(K::kOGIPPoverZWaterOut)) return {EAnalysisOptionsAction::kPoverZWaterOutOptions, 0};
  for (const CSensitivityItem& item : kSensitivityItems) {
    if (KindId(item.kind) == kind) return {EAnalysisOptionsAction::kSensitivity, item.outlineItem};
  }
  for (const CPredictionSheetKind& sheet : kPredictionSheetKinds) {
    if (sheet.windowKind == kind) return {EAnalysisOptionsAction::kPredictionOptions, sheet.sheetKind};
  }
  return {};
}

void EditAnalysisOptions(CVornCase& vornCase, int kind) {
  const CAnalysisOptionsCommand command = GetAnalysisOptionsCommand(kind);
  switch (command.action) {
    case EAnalysisOptionsAction::kNone: break;
    case EAnalysisOptionsAction::kPoverZOptions: EditPoverZOptions(vornCase); break;
    case EAnalysisOptionsAction::kPoverZWaterOutOptions: EditPoverZWaterOutOptions(vornCase); break;
    case EAnalysisOptionsAction::kSensitivity:
      if (IAnalysisOptionsShell* shell = GetAnalysisOptionsShell()) shell->EditSensitivity(vornCase, command.target);
      break;
    case EAnalysisOptionsAction::kPredictionOptions: EditPredictionOptions(vornCase, command.target, 0); break;
  }
}

BOOL EditPoverZOptions(CVornCase& vornCase) { return EditPoverZSheet(vornCase, EPoverZOptionsPage::kPoverZ); }

BOOL EditPoverZWaterOutOptions(CVornCase& vornCase) {
  return EditPoverZSheet(vornCase, EPoverZOptionsPage::kPoverZWaterOut);
}

CPredictionSheetRequest MakePredictionSheetRequest(const CVornCase& vornCase, int kind, int page) {
  CPredictionSheetRequest request;
  request.titleId = IDS_REVIEW_PREDICT_PERFORMANCE;
  request.kind = kind;
  request.page = page;
  request.pages = GetPredictionSheetPages(vornCase, kind);
  request.options = MakePredictionOptionsInputs(vornCase);
  return request;
}

int EditPredictionOptions(CVornCase& vornCase, int kind, int page) {
  IAnalysisOptionsShell* shell = GetAnalysisOptionsShell();
  if (shell == nullptr) return IDCANCEL;
  if (shell->RunPredictionSheet(vornCase, MakePredictionSheetRequest(vornCase, kind, page)) != IDOK) return IDCANCEL;
  return ApplyPredictionOptions(vornCase, kind);
}

}  // namespace vorn::model
