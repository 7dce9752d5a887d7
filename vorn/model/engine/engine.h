#pragma once
// The material-balance engine's operations on a case: the step table of the history, the
// prediction run and the passes that derive rates, voidage, drive indices, fluid volumes and
// sweeps from the steps. The results live in the case's prediction settings (CStepTable).
class CVornCase;
class CStepTable;

namespace vorn::model {

// Messages of a prediction run (the program's string table).
inline constexpr unsigned kNegativePressureMessage = 2457;
inline constexpr unsigned kNoPressureMessage = 2491;
inline constexpr unsigned kUnexpectedErrorMessage = 2493;
inline constexpr unsigned kOilZoneSweptMessage = 2494;
inline constexpr unsigned kRelativePermeabilityMessage = 2495;
inline constexpr unsigned kViscosityMessage = 2496;
inline constexpr unsigned kGasZoneSweptMessage = 3190;
inline constexpr unsigned kOilGasOverproducedMessage = 3197;
inline constexpr unsigned kOilWellsInjectingMessage = 3198;
inline constexpr unsigned kOverWithdrawnMessage = 3199;

// With "Predictions" off: the history table, built when it is empty or the case's steps are
// out of date (0 when fewer than two steps would result, else 1). With "Predictions" on: the
// prediction run when the steps are out of date (its result, and the mark cleared), else 1.
// 0, changing nothing, while another run holds the calculation state.
int BuildStepTable(CVornCase& vornCase);

// The prediction run: a pressure for every history date before the prediction start and every
// prediction increment up to its end, then the passes. 1 when it ran (also after a stop with a
// message), 0 when fewer than two steps result or another run holds the calculation state.
int RunPrediction(CVornCase& vornCase);

// After a prediction plot of the kind is updated: without predictions the prediction dates go
// to the last production date; steps out of date are recalculated when the kind reads them.
void UpdateStepsForPlot(CVornCase& vornCase, int plotKind);

// Whether a plot kind reads steps that must be recalculated once out of date.
bool PlotKindNeedsSteps(const CVornCase& vornCase, int plotKind);

// The most prediction increments a run makes; a longer period ends there.
inline constexpr int kMaxPredictionSteps = 1000000;

// The number of steps of a run: the history dates up to the prediction start (all of them
// with predictions off), then the prediction start date and each whole increment after it up
// to the end date; historySteps gets the first part. A history record at the start date
// itself keeps its history values, and the prediction begins one increment after it.
int CountSteps(const CVornCase& vornCase, int& historySteps);
// Whether the last of the q history steps (q > 0) is the record at the prediction start date.
bool StartsAtHistoryStep(const CVornCase& vornCase, int q);

// With an unsteady-state aquifer the prediction's "Aquifer Data" option needs "U Analysis" and
// "a Analysis", and for a radial or bottom-water aquifer "rD Analysis" too; every other model
// has what it needs. The flag update clears the option when they are missing.
bool HasPredictionAquiferValues(const CVornCase& vornCase);
void UpdatePredictionAquiferFlag(CVornCase& vornCase);

// Whether some production record injects gas (Gi above 0) or water (Wi above 0).
bool HasGasInjection(const CVornCase& vornCase);
bool HasWaterInjection(const CVornCase& vornCase);

// The passes over a finished table, in the order the run calls them.
void CalcDriveIndices(CVornCase& vornCase, CStepTable& table);
void CalcStepRates(CStepTable& table);
void CalcStepVoidage(CStepTable& table);
void CalcFluidVolumes(CStepTable& table);
void CalcWaterSweep(CVornCase& vornCase, CStepTable& table);
void CalcSweeps(CVornCase& vornCase, CStepTable& table);

}  // namespace vorn::model
