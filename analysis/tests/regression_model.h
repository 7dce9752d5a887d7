#pragma once
// A regression model from a function of the parameter values and x, for the tests.
#include <cmath>
#include <functional>
#include <vector>

#include "analysis/regression.h"

namespace AnalysisTest {

class CFunctionModel : public Analysis::CRegressionModel {
 public:
  using Function = std::function<double(const std::vector<double>& b, double x)>;

  CFunctionModel(int parameters, Function f) : m_parameters(static_cast<std::size_t>(parameters)), m_f(std::move(f)) {}

  Analysis::CRegressionParameter& Parameter(int i) { return m_parameters[static_cast<std::size_t>(i)]; }
  int Parameters() const { return static_cast<int>(m_parameters.size()); }

  // Regressed, starting at start, with bounds a factor wide around it and a step
  // tolerance relative to it.
  void Start(int i, double start, double wide, double relativeTolerance) {
    Analysis::CRegressionParameter& p = Parameter(i);
    p.SetRegress(true);
    p.SetValue(start);
    p.SetMin(start - wide * std::abs(start));
    p.SetMax(start + wide * std::abs(start));
    p.SetTolerance(relativeTolerance * std::abs(start));
  }

  void RegisterParameters(Analysis::IRegressionParameterVector& parameters) override {
    for (Analysis::CRegressionParameter& p : m_parameters) parameters.AddParameter(p);
  }
  void PrepareCalculate() override {
    m_values.clear();
    for (const Analysis::CRegressionParameter& p : m_parameters) m_values.push_back(p.GetValue());
  }
  double Evaluate(double x) override { return m_f(m_values, x); }

 private:
  std::vector<Analysis::CRegressionParameter> m_parameters;
  std::vector<double> m_values;
  Function m_f;
};

}  // namespace AnalysisTest
