#pragma once
// Runs f and returns the text of the CAnalysisException it threw (deleted here), or
// "<nothing thrown>".
#include <string>

#include "analysis/exception.h"

namespace AnalysisTest {

template <class F>
std::string CaughtAnalysisError(F&& f) {
  try {
    f();
  } catch (Analysis::CAnalysisException* e) {
    std::string text = e->GetError();
    delete e;
    return text;
  }
  return "<nothing thrown>";
}

}  // namespace AnalysisTest
