// The folder of a test program's own data: $VORN_TEST_DATA when it names one, else its module's
// tests/data folder, compiled into the program (VORN_TEST_DATA_DIR, set by vorn_add_test), so
// a test program finds its data when run alone from any folder.
#pragma once

#include <cstdlib>
#include <string>

#ifndef VORN_TEST_DATA_DIR
#error "VORN_TEST_DATA_DIR names the module's tests/data folder: build the test with vorn_add_test"
#endif

inline std::string TestDataFolder() {
  const char* named = std::getenv("VORN_TEST_DATA");
  return named != nullptr && *named != '\0' ? std::string(named) : std::string(VORN_TEST_DATA_DIR);
}

// A file of the test data folder.
inline std::string TestDataFile(const std::string& name) { return TestDataFolder() + "/" + name; }
