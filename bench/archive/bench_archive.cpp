// Saving and loading a 50 MB archive of keyed doubles, against a plain stream copy of the same
// lines. Each iteration times both by the clock, so the counter "times_plain" is the archive's
// cost over the stream's on the same machine and file (the goal is at most 2 each way).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "archive/archive_ex.h"
#include "core/archive.h"
#include "core/file.h"

namespace {

constexpr std::size_t kFileBytes = 50u * 1024 * 1024;
const CString kKey("Cumulative Gas Produced");

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The values, the archive written from them once, and its lines for the stream copy.
class Workload {
 public:
  Workload() : path_(std::filesystem::temp_directory_path() / ("vorn-bench-archive-" + std::to_string(::getpid()))) {
    std::mt19937_64 random(42);
    std::lognormal_distribution<double> magnitude(10.0, 4.0);
    std::size_t bytes = 0;
    while (bytes < kFileBytes) {
      values_.push_back(magnitude(random));
      bytes += static_cast<std::size_t>(kKey.GetLength()) + 24;
    }
    WriteArchive(path_.string());
    std::ifstream in(path_, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines_.push_back(line + "\n");
    bytes_ = std::filesystem::file_size(path_);
  }
  ~Workload() { std::filesystem::remove(path_); }
  static const Workload& Get() {
    static const Workload workload;
    return workload;
  }

  void WriteArchive(const std::string& path) const {
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive outer(&file, CArchive::store);
    CArchiveEx archive(&outer, "Vorn", 2.16, TRUE);
    for (double value : values_) archive.Write(value, kKey);
  }
  void ReadArchive() const {
    CFile file(path_.c_str(), CFile::modeRead);
    CArchive outer(&file, CArchive::load);
    CArchiveEx archive(&outer, "Vorn", 2.16, TRUE);
    double value = 0;
    for (std::size_t i = 0; i < values_.size(); ++i) {
      archive.Read(value, kKey);
      benchmark::DoNotOptimize(value);
    }
  }
  void StreamWrite(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines_) out << line;
  }
  void StreamRead() const {
    std::ifstream in(path_, std::ios::binary);
    for (std::string line; std::getline(in, line);) benchmark::DoNotOptimize(line.size());
  }

  std::string Path() const { return path_.string(); }
  std::uintmax_t Bytes() const { return bytes_; }

 private:
  std::filesystem::path path_;
  std::vector<double> values_;
  std::vector<std::string> lines_;
  std::uintmax_t bytes_ = 0;
};

// Times the archive by the clock (its CPU time beside it) and, untimed, the stream copy after
// it in each iteration; reports their ratio.
template <class Archive, class Stream>
void Compare(benchmark::State& state, Archive archive, Stream stream) {
  double archiveSeconds = 0;
  double streamSeconds = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    archive();
    archiveSeconds += SecondsSince(start);
    state.PauseTiming();
    const Clock::time_point streamStart = Clock::now();
    stream();
    streamSeconds += SecondsSince(streamStart);
    state.ResumeTiming();
  }
  const auto bytes = static_cast<double>(Workload::Get().Bytes());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  state.counters["plain_MB_per_s"] = bytes * static_cast<double>(state.iterations()) / streamSeconds / 1e6;
  state.counters["times_plain"] = archiveSeconds / streamSeconds;
}

void BM_ArchiveWriteDoubles(benchmark::State& state) {
  const Workload& work = Workload::Get();
  const std::string target = work.Path() + ".out";
  Compare(state, [&] { work.WriteArchive(target); }, [&] { work.StreamWrite(target); });
  std::filesystem::remove(target);
}
BENCHMARK(BM_ArchiveWriteDoubles)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ArchiveReadDoubles(benchmark::State& state) {
  const Workload& work = Workload::Get();
  Compare(state, [&] { work.ReadArchive(); }, [&] { work.StreamRead(); });
}
BENCHMARK(BM_ArchiveReadDoubles)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
