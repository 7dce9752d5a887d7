#include "filecommit.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace vorn::gdi {

std::string TemporaryPathFor(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

bool CommitFile(const std::string& temporary, const std::string& path) {
  if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  DiscardFile(temporary);
  return false;
}

void DiscardFile(const std::string& temporary) { std::remove(temporary.c_str()); }

}  // namespace vorn::gdi
