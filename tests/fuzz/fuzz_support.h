#pragma once
// What the fuzz targets share: a scratch folder of the process, whole files as bytes, and the
// check that stops the run when a property fails.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vorn::fuzz {

// Stops the run, so that libFuzzer keeps the input that broke the property.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", property);
  std::abort();
}

// A file of this process's scratch folder, made on first use.
inline std::string ScratchPath(const char* name) {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vorn-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return (folder / name).string();
}

inline void PutBytes(const std::string& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  Require(out.good(), "the scratch file is written");
}

inline void PutBytes(const std::string& path, const std::string& bytes) { PutBytes(path, bytes.data(), bytes.size()); }

inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vorn::fuzz
