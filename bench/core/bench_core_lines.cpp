// Reading a large saved file line by line: the archive and the stdio file both read ahead in
// blocks, so a 50 MB project costs a few thousand system calls, not one per character.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/archive.h"
#include "core/file.h"

namespace {

constexpr std::size_t kFileBytes = 50u * 1024 * 1024;

// A file of key lines with CR LF ends, made once and removed when the program ends.
class LargeFile {
 public:
  LargeFile() : path_(std::filesystem::temp_directory_path() / ("vorn-bench-lines-" + std::to_string(::getpid()))) {
    std::ofstream out(path_, std::ios::binary);
    const std::string line = "Cumulative Oil Produced=1234567.8901234567890123456789012\r\n";
    for (std::size_t written = 0; written < kFileBytes; written += line.size()) out << line;
  }
  ~LargeFile() { std::filesystem::remove(path_); }
  std::string Path() const { return path_.string(); }
  static const LargeFile& Get() {
    static const LargeFile file;
    return file;
  }

 private:
  std::filesystem::path path_;
};

void BM_ArchiveReadString(benchmark::State& state) {
  const std::string path = LargeFile::Get().Path();
  for (auto _ : state) {
    CFile file(path.c_str(), CFile::modeRead);
    CArchive archive(&file, CArchive::load);
    CString line;
    while (archive.ReadString(line)) benchmark::DoNotOptimize(line.GetLength());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_ArchiveReadString)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StdioFileReadString(benchmark::State& state) {
  const std::string path = LargeFile::Get().Path();
  for (auto _ : state) {
    CStdioFile file(path.c_str(), CFile::modeRead | CFile::typeText);
    CString line;
    while (file.ReadString(line)) benchmark::DoNotOptimize(line.GetLength());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_StdioFileReadString)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
