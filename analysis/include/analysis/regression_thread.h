#pragma once
// Runs one CRegression on a worker thread, so that a user-interface thread can start a fit,
// poll its progress, cancel it and collect the result without blocking.
//
// While GetStatus answers kThreadRunning the controlling thread must not touch the model's
// parameters or data (the worker writes them); the forwarders below refuse while running.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "analysis/regression.h"

namespace Analysis {

// States of GetStatus besides the regression results 1 to 5.
enum : int {
  kThreadRunning = 0,
  kThreadIdle = 4,  // not started, failed to start, or the regression failed (see GetError)
};

class CRegressionThread : public IRegressionStatus {
 public:
  explicit CRegressionThread(CRegressionModel* model);
  // Cancels a running fit and waits for the worker.
  virtual ~CRegressionThread();
  CRegressionThread(const CRegressionThread&) = delete;
  CRegressionThread& operator=(const CRegressionThread&) = delete;

  // Forwarders to the regression, ignored while running.
  void SetMaxIterations(int n);
  void ResizeData(int n);
  // While running: a scratch value of this object, so that no data point changes.
  double& X(int i);
  double& Y(int i);
  double& Weight(int i);
  // Null while running.
  const char* GetError() const;
  // 0.0 while running.
  double GetChiSquared() const;
  double GetSigmaSquared() const;
  double GetCorrelation(const CRegressionParameter& a, const CRegressionParameter& b) const;

  // Starts the worker; ignored while one runs.
  void Regress();
  // Asks the worker to stop at the next data point it evaluates.
  void Cancel();
  // The state: kThreadRunning, a regression result, or kThreadIdle; with the last progress.
  int GetStatus(int& iteration, double& ratio) const;

 private:
  void UpdateStatus(int iteration, double ratio) override;
  bool Continue() const override;
  // The worker's entry: runs the regression with this object as its status and sets the result.
  static void ThreadProc(CRegressionThread* self);
  // The state after the worker, under the mutex: the regression's result and what ended it.
  void SetResult(int result, const std::string& failure);
  bool IsRunning() const;

  CRegression m_regression;
  std::thread m_worker;
  mutable std::mutex m_mutex;  // guards the iteration, the ratio, the state and the failure
  int m_nIteration = 0;
  double m_dRatio = 0.0;
  int m_nState = kThreadIdle;
  std::string m_failure;  // what ended a worker outside the regression's own failures
  std::atomic<bool> m_bCancel{false};
  double m_dScratch = 0.0;
};

}  // namespace Analysis
