#include "analysis/regression_thread.h"

#include <exception>
#include <system_error>

namespace Analysis {

CRegressionThread::CRegressionThread(CRegressionModel* model) : m_regression(model) {}

CRegressionThread::~CRegressionThread() {
  Cancel();
  if (m_worker.joinable()) m_worker.join();
}

bool CRegressionThread::IsRunning() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_nState == kThreadRunning;
}

void CRegressionThread::SetMaxIterations(int n) {
  if (!IsRunning()) m_regression.SetMaxIterations(n);
}

void CRegressionThread::ResizeData(int n) {
  if (!IsRunning()) m_regression.ResizeData(n);
}

double& CRegressionThread::X(int i) { return IsRunning() ? m_dScratch = 0.0 : m_regression.X(i); }

double& CRegressionThread::Y(int i) { return IsRunning() ? m_dScratch = 0.0 : m_regression.Y(i); }

double& CRegressionThread::Weight(int i) { return IsRunning() ? m_dScratch = 0.0 : m_regression.Weight(i); }

const char* CRegressionThread::GetError() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_nState == kThreadRunning) return nullptr;
  return m_failure.empty() ? m_regression.GetError() : m_failure.c_str();
}

double CRegressionThread::GetChiSquared() const { return IsRunning() ? 0.0 : m_regression.GetChiSquared(); }

double CRegressionThread::GetSigmaSquared() const { return IsRunning() ? 0.0 : m_regression.GetSigmaSquared(); }

double CRegressionThread::GetCorrelation(const CRegressionParameter& a, const CRegressionParameter& b) const {
  return IsRunning() ? 0.0 : m_regression.GetCorrelation(a, b);
}

void CRegressionThread::Regress() {
  if (IsRunning()) return;
  // A worker that set its result has nothing left to do but return.
  if (m_worker.joinable()) m_worker.join();
  m_bCancel = false;
  {
    // Running before the worker exists, so that its result cannot be overwritten.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nIteration = 0;
    m_dRatio = 0.0;
    m_failure.clear();
    m_nState = kThreadRunning;
  }
  try {
    m_worker = std::thread(&CRegressionThread::ThreadProc, this);
  } catch (const std::system_error&) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nState = kThreadIdle;
  }
}

void CRegressionThread::ThreadProc(CRegressionThread* self) {
  int result;
  std::string failure;
  try {
    result = self->m_regression.Regress(self);
  } catch (const std::exception& e) {
    failure = e.what();
    result = kRegressFailed;
  } catch (...) {
    failure = AnalysisMessageText(kErrorInternal);
    result = kRegressFailed;
  }
  if (result == 0) result = kRegressNotConverged;
  self->SetResult(result, failure);
}

void CRegressionThread::SetResult(int result, const std::string& failure) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_failure = failure;
  m_nState = result;
}

void CRegressionThread::Cancel() { m_bCancel = true; }

int CRegressionThread::GetStatus(int& iteration, double& ratio) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  iteration = m_nIteration;
  ratio = m_dRatio;
  return m_nState;
}

void CRegressionThread::UpdateStatus(int iteration, double ratio) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_nIteration = iteration;
  m_dRatio = ratio;
}

bool CRegressionThread::Continue() const { return !m_bCancel; }

}  // namespace Analysis
