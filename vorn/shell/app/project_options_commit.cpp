#include "shell/app/project_options_commit.h"

#include "core/messages.h"
#include "model/case/case_modified.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace vorn::shell {

namespace {

constexpr const char* kGasCapChanged = "Gas Cap option has changed. Closing all affected windows.";

}  // namespace

CProjectOptionValues ProjectOptionValuesOf(const CVornDoc& project) {
  CProjectOptionValues values;
  values.reservoirName = project.GetReservoirName();
  values.engineer = project.GetEngineer();
  values.gasCap = project.GetGasCap();
  values.reservoirType = project.GetReservoirType();
  values.volumeType = project.GetVolumeType();
  values.timeType = project.GetTimeType();
  values.startDate = *project.GetStartDate();
  return values;
}

EOptionsCommit CommitProjectOptions(CVornDoc& project, const CProjectOptionValues& values) {
  if (values.timeType == CVornDoc::kDates && project.GetTimeType() == CVornDoc::kDates &&
      !project.MoveStartDate(values.startDate)) {
    return EOptionsCommit::kStartDateRefused;
  }
  project.SetEngineer(values.engineer);
  project.SetReservoirName(values.reservoirName);

  bool changed = false;
  const bool gasCapChanged = values.gasCap != project.GetGasCap();
  if (gasCapChanged) {
    project.SetGasCap(values.gasCap);
    changed = true;
  }
  if (values.reservoirType != project.GetReservoirType()) {
    project.SetReservoirType(values.reservoirType);
    changed = true;
  }
  if (values.volumeType != project.GetVolumeType()) {
    project.SetVolumeType(values.volumeType);
    project.UpdateAllViews(kHintVolumeType);
    changed = true;
  }
  if (values.timeType != project.GetTimeType()) {
    project.SetTimeType(values.timeType);
    project.UpdateAllViews(kHintTimeType);
    changed = true;
  }
  if (changed) {
    CVornCase* current = project.GetCurrentCase();
    project.ResetOutline();
    project.UpdateOutline();
    if (current) project.UpdateAllViews(kHintCurrentCase, current);
  }
  if (gasCapChanged && project.HasAnalysisWindows()) {
    AfxMessageBox(kGasCapChanged, MB_OK | MB_ICONINFORMATION);
    project.CloseGasCapDependentWindows();
  }
  for (int i = 0; i < project.GetCaseCount(); ++i) {
    CVornCase* vornCase = project.GetCase(i);
    vorn::model::MarkCaseModified(*vornCase, 1);
    project.UpdateAllViews(kHintCasePlots, vornCase);
    project.UpdateAllViews(kHintCaseReports, vornCase);
  }
  return EOptionsCommit::kCommitted;
}

}  // namespace vorn::shell
