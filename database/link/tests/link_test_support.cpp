#include "link_test_support.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/profile.h"

ScopedSettingsFolder::ScopedSettingsFolder() {
  static std::atomic<int> counter{0};
  folder_ = (std::filesystem::temp_directory_path() /
             ("vorn_link_" + std::to_string(getpid()) + "_" + std::to_string(counter++)))
                .string() +
            "/";
  std::filesystem::create_directories(folder_);
  if (const char* old = std::getenv("ZEB_HOME")) {
    previous_ = old;
    hadPrevious_ = true;
  }
  setenv("ZEB_HOME", folder_.c_str(), 1);
}

ScopedSettingsFolder::~ScopedSettingsFolder() {
  if (hadPrevious_) {
    setenv("ZEB_HOME", previous_.c_str(), 1);
  } else {
    unsetenv("ZEB_HOME");
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string ScopedSettingsFolder::IniText() const {
  std::ifstream in(GetFamilyIniPath().str());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
