#include "analysis/regression_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>

#include "regression_model.h"

using namespace Analysis;
using AnalysisTest::CFunctionModel;

namespace {

// y = a exp(-b x) + c; while the gate is closed every evaluation waits for it.
class CGatedModel : public CFunctionModel {
 public:
  CGatedModel()
      : CFunctionModel(3, [this](const auto& b, double x) {
          ++m_nEvaluations;
          while (!m_bOpen) std::this_thread::yield();
          return b[0] * std::exp(-b[1] * x) + b[2];
        }) {
    Start(0, 3.0, 10.0, 1e-7);
    Start(1, 1.0, 10.0, 1e-7);
    Start(2, 1.0, 10.0, 1e-7);
  }
  void RegisterParameters(IRegressionParameterVector& parameters) override {
    ++m_nRegistrations;
    CFunctionModel::RegisterParameters(parameters);
  }

  std::atomic<bool> m_bOpen{true};
  std::atomic<int> m_nEvaluations{0};
  std::atomic<int> m_nRegistrations{0};
};

void LoadDecay(CRegressionThread& thread) {
  thread.ResizeData(40);
  for (int j = 0; j < 40; ++j) {
    const double x = 0.15 * j;
    thread.X(j) = x;
    thread.Y(j) = 5.0 * std::exp(-0.7 * x) + 1.5 + ((j * 37) % 11 - 5) * 0.004;
  }
}

// Polls until the worker has finished; -1 after ten seconds.
int WaitForResult(const CRegressionThread& thread, int& iteration, double& ratio) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int state;
  while ((state = thread.GetStatus(iteration, ratio)) == kThreadRunning) {
    if (std::chrono::steady_clock::now() > deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return state;
}

// Starts a long fit whose first evaluation waits at the closed gate; returns once it does.
void StartHeldAtTheGate(CRegressionThread& thread, CGatedModel& model) {
  thread.SetMaxIterations(100000);
  LoadDecay(thread);
  model.m_bOpen = false;
  thread.Regress();
  while (model.m_nEvaluations == 0) std::this_thread::yield();
}

}  // namespace

TEST(RegressionThread, IdleAfterConstruction) {
  CGatedModel model;
  const CRegressionThread thread(&model);
  int iteration = -1;
  double ratio = -1.0;
  EXPECT_EQ(thread.GetStatus(iteration, ratio), kThreadIdle);
  EXPECT_EQ(iteration, 0);
  EXPECT_EQ(ratio, 0.0);
}

TEST(RegressionThread, RunsToTheResultOfTheRegression) {
  CGatedModel model;
  CRegressionThread thread(&model);
  thread.SetMaxIterations(100);
  LoadDecay(thread);
  thread.Regress();
  int iteration = 0;
  double ratio = 0.0;
  ASSERT_EQ(WaitForResult(thread, iteration, ratio), kRegressConverged);
  EXPECT_GE(iteration, 2);
  EXPECT_GT(ratio, 0.0);
  EXPECT_STREQ(thread.GetError(), "");
  EXPECT_NEAR(model.Parameter(0).GetValue(), 5.0, 0.05);
  EXPECT_NEAR(model.Parameter(1).GetValue(), 0.7, 0.01);
  EXPECT_GT(thread.GetChiSquared(), 0.0);
  EXPECT_GT(thread.GetSigmaSquared(), 0.0);
  EXPECT_LT(thread.GetCorrelation(model.Parameter(0), model.Parameter(1)), 1.0);

  // A second run joins the finished worker and starts afresh.
  model.Parameter(0).SetValue(2.0);
  thread.Regress();
  ASSERT_EQ(WaitForResult(thread, iteration, ratio), kRegressConverged);
  EXPECT_NEAR(model.Parameter(0).GetValue(), 5.0, 0.05);
  EXPECT_EQ(model.m_nRegistrations, 2);
}

TEST(RegressionThread, WhileRunningTheForwardersRefuseAndASecondStartIsIgnored) {
  CGatedModel model;
  CRegressionThread thread(&model);
  LoadDecay(thread);
  const double firstX = thread.X(1);
  StartHeldAtTheGate(thread, model);
  int iteration = 0;
  double ratio = 0.0;
  EXPECT_EQ(thread.GetStatus(iteration, ratio), kThreadRunning);
  thread.X(1) = 99.0;
  thread.Weight(1) = 99.0;
  thread.ResizeData(3);
  thread.SetMaxIterations(0);
  EXPECT_EQ(thread.GetError(), nullptr);
  EXPECT_EQ(thread.GetChiSquared(), 0.0);
  EXPECT_EQ(thread.GetCorrelation(model.Parameter(0), model.Parameter(1)), 0.0);
  thread.Regress();
  model.m_bOpen = true;
  ASSERT_NE(WaitForResult(thread, iteration, ratio), -1);
  EXPECT_EQ(model.m_nRegistrations, 1);
  EXPECT_EQ(thread.X(1), firstX);
  EXPECT_EQ(thread.Weight(1), 1.0);
}

TEST(RegressionThread, CancelStopsTheWorker) {
  CGatedModel model;
  CRegressionThread thread(&model);
  StartHeldAtTheGate(thread, model);
  thread.Cancel();
  model.m_bOpen = true;
  int iteration = 0;
  double ratio = 0.0;
  EXPECT_EQ(WaitForResult(thread, iteration, ratio), kRegressCancelled);
  EXPECT_EQ(model.Parameter(0).GetValue(), 3.0);
}

TEST(RegressionThread, FailuresArriveWithTheirText) {
  CGatedModel model;
  for (int i = 0; i < 3; ++i) model.Parameter(i).SetRegress(false);
  CRegressionThread thread(&model);
  LoadDecay(thread);
  thread.Regress();
  int iteration = 0;
  double ratio = 0.0;
  EXPECT_EQ(WaitForResult(thread, iteration, ratio), kRegressFailed);
  EXPECT_STREQ(thread.GetError(), "No regression parameters selected.");

  model.Parameter(0).SetRegress(true);
  model.Parameter(0).SetMin(10.0);
  thread.Regress();
  EXPECT_EQ(WaitForResult(thread, iteration, ratio), kRegressStartOutsideBounds);
}

// A worker that ends before the starting thread returns must still leave its result.
TEST(RegressionThread, AFastWorkerIsNeverLeftRunning) {
  CGatedModel model;
  for (int i = 0; i < 3; ++i) model.Parameter(i).SetRegress(false);
  CRegressionThread thread(&model);
  LoadDecay(thread);
  for (int round = 0; round < 200; ++round) {
    thread.Regress();
    int iteration = 0;
    double ratio = 0.0;
    ASSERT_EQ(WaitForResult(thread, iteration, ratio), kRegressFailed) << round;
  }
}

TEST(RegressionThread, AnExceptionOfTheModelEndsTheWorkerAsAFailure) {
  CFunctionModel model(1, [](const auto&, double) -> double { throw std::runtime_error("model table missing"); });
  model.Start(0, 1.0, 10.0, 1e-6);
  CRegressionThread thread(&model);
  thread.ResizeData(5);
  thread.Regress();
  int iteration = 0;
  double ratio = 0.0;
  EXPECT_EQ(WaitForResult(thread, iteration, ratio), kRegressFailed);
  EXPECT_STREQ(thread.GetError(), "model table missing");
}

// Destroying the object while its worker runs cancels the fit and waits for it.
TEST(RegressionThread, DestructionCancelsAndJoins) {
  CGatedModel model;
  {
    CRegressionThread thread(&model);
    StartHeldAtTheGate(thread, model);
    model.m_bOpen = true;
  }
  const int evaluations = model.m_nEvaluations;
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(model.m_nEvaluations, evaluations);
}
