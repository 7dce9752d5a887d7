#pragma once
// The set-up of a database benchmark: a failure skips the benchmark, saying why.
#include <benchmark/benchmark.h>

#include <exception>

#include "core/exceptions.h"

template <class F>
bool SetUpDatabases(benchmark::State& state, F&& setUp) {
  try {
    setUp();
    return true;
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  } catch (CException* e) {
    state.SkipWithError(e->GetErrorMessage().GetString());
    e->Delete();
  }
  return false;
}
