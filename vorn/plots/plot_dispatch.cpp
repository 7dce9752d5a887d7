// The case's plot and report ids and the windows they open.
#include "plots/plot_dispatch.h"

#include <array>

#include "model/case/vorn_doc.h"

namespace vorn::plots {

namespace {

constexpr UINT kCaretOilTitle = 2332;
constexpr UINT kCaretGasTitle = 2324;
constexpr int kFirstDynamicCommand = 23;
constexpr int kLastDynamicCommand = 167;

using F = EPlotFamily;
using W = EPlotWindow;

constexpr CPlotEntry kEntries[] = {
    {12, 12, 0, F::kNone, W::kReview, 2356},
    {14, 14, 17, F::kNone, W::kReview, 2089},
    {15, 15, 17, F::kNone, W::kReview, 2046},
    {16, 16, 17, F::kNone, W::kReview, 2050},
    {19, 19, 21, F::kNone, W::kReview, 2503},
    {20, 20, 21, F::kNone, W::kReview, 2509},
    {25, 1, 26, F::kGas, W::kApparentOHIP, 2069},
    {28, 2, 29, F::kGas, W::kApparentOHIP, 2319},
    {32, 3, 33, F::kGas, W::kPoverZ, 2320},
    {35, 4, 36, F::kGas, W::kApparentOHIP, 2287},
    {38, 6, 39, F::kGas, W::kPoverZ, 2320},
    {41, 7, 42, F::kGas, W::kApparentOHIP, 2322},
    {44, 8, 45, F::kGas, W::kApparentOHIP, 2323},
    {48, 5, 49, F::kGas, W::kApparentOHIP, 2239},
    {52, 9, 53, F::kGas, W::kApparentOHIP, 0},
    {55, 10, 56, F::kGas, W::kApparentOHIP, 2306},
    {58, 11, 59, F::kGas, W::kAnalysisResults, 2325},
    {63, 12, 64, F::kOilWithM, W::kApparentOHIP, 2088},
    {66, 13, 67, F::kOilWithM, W::kApparentOHIP, 2326},
    {70, 14, 71, F::kOil, W::kApparentOHIP, 2286},
    {73, 15, 74, F::kOilWithM, W::kApparentOHIP, 2327},
    {76, 18, 77, F::kOil, W::kApparentOHIP, 2330},
    {79, 19, 80, F::kOil, W::kApparentOHIP, 2331},
    {82, 23, 83, F::kOilWithM, W::kApparentOHIP, 2334},
    {85, 24, 86, F::kOilWithM, W::kApparentOHIP, 2335},
    {89, 20, 90, F::kOil, W::kApparentOHIP, 0},
    {92, 21, 93, F::kOil, W::kApparentOHIP, 2307},
    {95, 22, 96, F::kOil, W::kAnalysisResults, 2333},
    {98, 25, 99, F::kOilWithM, W::kApparentOHIP, 0},
    {101, 26, 102, F::kOilWithM, W::kApparentOHIP, 2337},
    {104, 27, 105, F::kOilWithM, W::kAnalysisResults, 2338},
    {108, 16, 109, F::kOil, W::kApparentOHIP, 2328},
    {111, 17, 112, F::kOil, W::kAnalysisResults, 2329},
    {114, 28, 115, F::kOil, W::kAnalysisResults, 2339},
    {118, 29, 119, F::kOil, W::kAnalysisResults, 2340},
    {122, 30, 123, F::kOil, W::kApparentOHIP, 2470},
    {127, 126, 129, F::kNone, W::kPrediction, 3196},
    {128, 128, 129, F::kNone, W::kPrediction, 3194},
    {131, 130, 132, F::kNone, W::kPrediction, 3129},
    {134, 133, 135, F::kNone, W::kPrediction, 3131},
    {138, 137, 139, F::kNone, W::kPrediction, 3134},
    {141, 140, 142, F::kNone, W::kPrediction, 3136},
    {145, 144, 146, F::kNone, W::kPrediction, 3139},
    {148, 147, 149, F::kNone, W::kPrediction, 3141},
    {151, 150, 152, F::kNone, W::kPrediction, 3143},
    {154, 153, 155, F::kNone, W::kPrediction, 3145},
    {158, 157, 159, F::kNone, W::kPrediction, 3148},
    {161, 160, 162, F::kNone, W::kPrediction, 3150},
    {164, 163, 165, F::kNone, W::kPrediction, 3152},
};

}  // namespace

std::optional<CPlotEntry> FindPlotEntry(int plotId) {
  for (const CPlotEntry& entry : kEntries) {
    if (entry.plotId == plotId) return entry;
  }
  return std::nullopt;
}

std::optional<CPlotEntry> FindReportEntry(int reportId) {
  for (const CPlotEntry& entry : kEntries) {
    if (entry.window != EPlotWindow::kReview && entry.reportId == reportId) return entry;
  }
  return std::nullopt;
}

bool IsReviewReportId(int reportId) { return reportId == 17 || reportId == 21; }

UINT EntryTitle(const CPlotEntry& entry, int reservoirType) {
  if (entry.titleId) return entry.titleId;
  return reservoirType == CVornDoc::kBlackOil ? kCaretOilTitle : kCaretGasTitle;
}

CRoutedCommand RouteCommand(UINT command) {
  const int n = static_cast<int>(command);
  if (n < kFirstDynamicCommand || n > kLastDynamicCommand) return {};
  if (FindPlotEntry(n - 1)) return {CRoutedCommand::kPlot, n - 1};
  if (IsReviewReportId(n) || FindReportEntry(n)) return {CRoutedCommand::kReport, n};
  return {};
}

bool SaveResultsApplies(EViewCategory category, int kind, bool aquiferActive) {
  if (category == EViewCategory::kReview) return false;
  switch (kind) {
    case 1:
    case 2:
    case 6:
    case 12:
    case 13:
      return !aquiferActive;
    default:
      return kind < 31;
  }
}

}  // namespace vorn::plots
