#pragma once
// The one calculation state of the engine: the constants of the case being calculated and the
// values of the step being solved, shared by the step builder and the pressure functions. Runs
// happen one at a time on the user-interface thread; CEngineRun holds the state for one run,
// refuses a second run that starts while one is under way and collects what the engine has to
// say, so that each message shows once, after the run.
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/cstring.h"
#include "model/common/collected_messages.h"

class CVornCase;

namespace vorn::model {

class CBottomWaterTables;

// Fixed for a run; loaded from the case by LoadStepConstants.
struct CCaseConstants {
  bool aquiferActive = false;
  double pi = 0.0;
  // Bg(Pi); 0 when Pi is 0.
  double bgi = 0.0;
  // True when the rock data's Cf varies with pressure; else cf of the step is the constant.
  bool cfVariable = false;
  double constantCf = 0.0;
  double swg = 0.0;
  double cw = 0.0;
  int reservoirType = 0;
  // Oil only (0 for gas).
  double swo = 0.0;
  double sog = 0.0;
  double rsi = 0.0;
  double boi = 0.0;
  double n = 0.0;
  int gasCap = 0;
  // Gas in place: the gas cap of an oil (0 without one, or when Bgi is 0), the OGIP of a gas.
  double g = 0.0;
  // The condensate gas equivalent of a wet or retrograde gas; 0 otherwise.
  double ge = 0.0;
};

// The step being solved.
struct CCurrentStep {
  // Days since the project start.
  double time = 0.0;
  int index = 0;
  double pressure = 0.0;
  double bg = 0.0;
  double bw = 0.0;
  double bo = 0.0;
  double rs = 0.0;
  double cf = 0.0;
  double np = 0.0;
  double gp = 0.0;
  double gt = 0.0;
  double wp = 0.0;
  double gi = 0.0;
  double wi = 0.0;
  double f = 0.0;
  double eg = 0.0;
  double eo = 0.0;
  double efwg = 0.0;
  double efwo = 0.0;
  double influxSum = 0.0;
  double we = 0.0;
};

// The influx sum of the step being solved as a line in its trial pressure: every other
// pressure of the superposition is fixed while one step is solved.
struct CInfluxLine {
  bool valid = false;
  int index = -1;
  double time = 0.0;
  double intercept = 0.0;
  double slope = 0.0;
  double u = 0.0;  // the aquifer constant of the step's We
};

// The dimensionless influx of a run by its dimensionless time: the superposition asks for the
// same few time differences at every step. Kept for one influx function and its constants.
struct CInfluxMemo {
  int function = -1;
  double rD = 0.0;
  double zD = 0.0;
  int boundary = 0;
  std::unordered_map<double, double> values;
};

// What a prediction's influx keeps from step to step: the points solved so far, the WD value
// of each point that takes part at the last step's time (the next step's time differences are
// mostly the same ones, one point later), and the steady-state or Fetkovich sum through the
// last solved point that takes part.
struct CRunInflux {
  std::vector<double> days;
  std::vector<double> pressures;
  std::vector<int> taking;  // the solved points that take part
  // At the last step: the dimensionless time and WD of each point of `taking`, for the WD
  // function of the geometry and constants given.
  std::vector<double> lastTD;
  std::vector<double> lastWD;
  int wdGeometry = -1;
  double wdRD = 0.0;
  double wdZD = 0.0;
  int wdBoundary = 0;
  // The pair sum of the first `pairsTaken` points of `taking` (the latest of them: `pairFrom`),
  // for the constants it was made with.
  std::size_t pairsTaken = 0;
  int pairFrom = 0;
  double pairSum = 0.0;
  bool pairFailed = false;
  double pairJ = 0.0;
  double pairWei = 0.0;
};

struct CCalculationState {
  CCaseConstants constants;
  CCurrentStep step;
  CInfluxLine influxLine;
  CInfluxMemo influxMemo;
  CRunInflux runInflux;
};

// The state itself.
CCalculationState& CalculationState();

// Resets the whole state (nothing of an earlier run, or of another case, survives) and loads
// the case's constants.
void LoadStepConstants(CVornCase& vornCase);

// The step's cumulatives from the production history at time value x: Wp, Gi, Wi and, by
// reservoir type, Np, Gp and Gt (Gp plus the condensate's gas equivalent for wet and
// retrograde gas; dry gas has no Np).
void LoadHistoryStep(CVornCase& vornCase, double x);

// A plain message box of the engine (a text, or a string of the program's table); during a
// run it shows after the run.
void ReportEngineMessage(const CString& text);
void ReportEngineMessage(UINT stringId);

// What shows the user that a run is going on (the program's wait cursor); none by default.
class IRunIndicator {
 public:
  virtual ~IRunIndicator() = default;
  virtual void RunStarted() = 0;
  // Before the run's collected messages show.
  virtual void RunEnded() = 0;
};
void SetRunIndicator(IRunIndicator* indicator);
IRunIndicator* GetRunIndicator();

// Holds the calculation state for one run. A run that starts while another holds the state
// is refused (Acquired() is false) and changes nothing. While the run holds it, its messages
// are collected (CCollectedMessages): each distinct one shows once, after the run; the run
// indicator is on meanwhile.
class CEngineRun {
 public:
  CEngineRun();
  ~CEngineRun();
  CEngineRun(const CEngineRun&) = delete;
  CEngineRun& operator=(const CEngineRun&) = delete;

  bool Acquired() const { return m_bAcquired; }
  // True while some run holds the state.
  static bool IsRunning();

 private:
  bool m_bAcquired;
  std::optional<CCollectedMessages> m_Messages;
};

// The calculation bracket of a case (CVornCase::StartCalculation and EndCalculation) for the
// lifetime of the object, so that an error leaves no bracket open.
class CCalculationBracket {
 public:
  explicit CCalculationBracket(CVornCase& vornCase);
  ~CCalculationBracket();
  CCalculationBracket(const CCalculationBracket&) = delete;
  CCalculationBracket& operator=(const CCalculationBracket&) = delete;

 private:
  CVornCase& m_Case;
};

// The bottom-water influx tables exist from the first hold to the last release (the case's
// calculation bracket holds them); null outside.
void HoldInfluxTables();
void ReleaseInfluxTables();
const CBottomWaterTables* CalculationInfluxTables();

}  // namespace vorn::model
