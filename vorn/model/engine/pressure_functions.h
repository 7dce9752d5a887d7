#pragma once
// The material-balance equation of one step as a function of the reservoir pressure, solved
// by bracketing and Brent. History steps take the recorded production; prediction steps make
// the production depend on the pressure through the wells' deliverability and integrate it by
// the trapezoid rule from the previous step. The function reads and writes the calculation
// state (calc_state.h), which holds the values of its last evaluation.
#include <memory>
#include <optional>

#include "analysis/brent.h"
#include "core/cstring.h"
#include "core/wintypes.h"
#include "model/common/numerics.h"

class CVornCase;

namespace vorn::model {

// Brent's tolerance and the limits of the bracket search.
inline constexpr double kPressureTolerance = 1e-13;
inline constexpr int kBracketRounds = 1001;
inline constexpr double kBracketGrowth = 1.6;
inline constexpr double kBracketShrink = 0.625;
// The steps of the search for a change of sign where the bracket finds none: the pressures
// below the previous one (or up to kScanReach times it) in steps of 1/kScanSteps of it.
inline constexpr int kScanSteps = 400;
inline constexpr double kScanReach = 4.0;

class CRealFunctionPressure : public Analysis::CRealFunction {
 public:
  explicit CRealFunctionPressure(CVornCase& vornCase) : m_Case(vornCase) {}
  CRealFunctionPressure(const CRealFunctionPressure&) = delete;
  CRealFunctionPressure& operator=(const CRealFunctionPressure&) = delete;
  virtual ~CRealFunctionPressure() = default;

  // The residual at a trial pressure: the withdrawal F less the expansion and the influx.
  double Evaluate(double p) override;

  // So of a black oil; no value for the gas types.
  virtual double GetOilSaturation() const { return kNoValue; }
  // The swept fractions and saturations at the previous pressure (black oil); false with the
  // error text set when the oil zone cannot go on.
  virtual bool UpdateSaturations(double) { return true; }
  // Whether the solved prediction step could happen: the gas types leave gas in place, a black
  // oil's wells do not take back oil they produced; false with the error text set.
  virtual bool IsPossibleStep() { return true; }
  // Why no pressure balances the step, from the state of the last pressure searched: the
  // string of the message. overWithdrawn: the withdrawal was more than the expansion and the
  // influx at every pressure searched below the previous one.
  virtual UINT NoPressureReason(bool overWithdrawn) const;
  // The previous step's rates at its pressure.
  virtual void InitRates() = 0;
  // Fluid properties, expansion terms and water influx at p, into the calculation state.
  virtual void LoadPVT(double p);
  // The trial rates at p and the cumulatives they give, into the calculation state.
  virtual void ComputeRates(double p) = 0;

  // Takes (time in days, pressure, Np, Gp) as the previous step; in prediction mode updates
  // the saturations at p first, then the previous rates.
  void Init(double time, double p, double np, double gp, bool historyMode);
  // The pressure of the current step; false with the error text set when none was found.
  // On success the solved step becomes the previous one.
  bool Solve(double& p, bool historyMode);
  CString GetErrorText() const { return m_csError; }
  // The rates of the previous (after Solve, the solved) step.
  double GetCondensateRate() const { return m_dPrevQc; }
  double GetGasRate() const { return m_dPrevQg; }

 protected:
  // Sets the error text from the string table.
  void SetError(UINT stringId);
  // Sets the error text and ends the solve.
  [[noreturn]] void Fail(UINT stringId);
  // A well rate of the current step: PI x (p - FBHP(t)) x producing wells at t.
  double WellRate(double p, double days) const;
  // Days from the previous step to the current one.
  double StepLength() const;
  static double Trapezoid(double rate, double previousRate, double dt, double previousTotal) {
    return (rate + previousRate) / 2.0 * dt + previousTotal;
  }

  CVornCase& m_Case;
  bool m_bHistory = false;
  // Trial values of the last evaluation.
  double m_dNc = 0.0;
  double m_dQo = 0.0;
  double m_dQc = 0.0;
  double m_dQg = 0.0;
  // The previous accepted step.
  double m_dPrevTime = 0.0;
  double m_dPrevPressure = 0.0;
  double m_dPrevGp = 0.0;
  double m_dPrevNp = 0.0;
  double m_dPrevNc = 0.0;
  double m_dPrevQo = 0.0;
  double m_dPrevQc = 0.0;
  double m_dPrevQg = 0.0;
  CString m_csError;

 private:
  bool Bracket(double& lower, double& upper);
  // The bracket from the previous pressure, then the search below; false with the error text
  // set when neither finds a change of sign.
  bool FindBracket(double& lower, double& upper);
  // The interval of the first change of sign from the previous pressure on, in small steps;
  // false when the search ends, or meets a pressure without properties, first. Then lower and
  // upper hold the last pressure reached (0 when none was), and the state its values.
  bool ScanForBracket(double& lower, double& upper);
  // The residual at p; none when its evaluation fails or is not finite.
  std::optional<double> TryEvaluate(double p);
};

class CRealFunctionPressureBlackOil final : public CRealFunctionPressure {
 public:
  explicit CRealFunctionPressureBlackOil(CVornCase& vornCase);

  double GetOilSaturation() const override { return m_dSo; }
  bool UpdateSaturations(double p) override;
  void InitRates() override;
  void LoadPVT(double p) override;
  void ComputeRates(double p) override;

 private:
  // The gas that comes with an oil rate qo: (uo Bo krg/kro / (ug Bg) + Rs) x qo.
  double GasRateFromOil(double p, double qo, double bo, double bg, double rs);
  bool SaturationError(UINT stringId);
  UINT NoPressureReason(bool overWithdrawn) const override;
  // The step's oil production is not negative: below the FBHP the wells' rate turns negative,
  // and a root that needs them to inject more than they produced is no step of the run.
  bool IsPossibleStep() override;

  double m_dBoi;
  double m_dBgi;
  double m_dSo = 0.0;
  double m_dKrgKro = 0.0;
};

class CRealFunctionPressureGas : public CRealFunctionPressure {
 public:
  using CRealFunctionPressure::CRealFunctionPressure;
  // Some of the gas in place (with the gas injected) is left after the step's production.
  bool IsPossibleStep() override;
  void InitRates() override;
  void LoadPVT(double p) override;
  void ComputeRates(double p) override;

 protected:
  // The condensate that comes with a gas rate: qg / GOR, 0 when the GOR counts as zero.
  double CondensateRate(double qg) const;
};

// Wet and retrograde gas: the condensate is produced with the gas and counts in Gt.
class CRealFunctionPressureWetGas final : public CRealFunctionPressureGas {
 public:
  using CRealFunctionPressureGas::CRealFunctionPressureGas;
  void ComputeRates(double p) override;
};

class CRealFunctionPressureDryGas final : public CRealFunctionPressureGas {
 public:
  using CRealFunctionPressureGas::CRealFunctionPressureGas;
  void ComputeRates(double p) override;
};

// The function for the reservoir type of the calculation state; null for a type outside 0 to 3.
std::unique_ptr<CRealFunctionPressure> CreatePressureFunction(CVornCase& vornCase);

// The water influx of the prediction at trial pressure p of the current step: the current
// calculated pressure takes p, and the state gets the influx sum and We.
void LoadPredictionInflux(CVornCase& vornCase, double p);

}  // namespace vorn::model
