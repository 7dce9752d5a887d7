#pragma once
// Files are written under a temporary name beside their target and renamed when complete.
#include <string>

namespace vorn::gdi {

std::string TemporaryPathFor(const std::string& path);
// Renames temporary to path; removes temporary and returns false when that fails.
bool CommitFile(const std::string& temporary, const std::string& path);
void DiscardFile(const std::string& temporary);

}  // namespace vorn::gdi
