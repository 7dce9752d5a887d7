#pragma once
// The large project of the benchmarks: 20 cases with 5,000 pressure and 5,000 production entries
// each (about 32 MB), written once per process into a temporary folder.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/file.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/history/pressure.h"
#include "model/history/production.h"

namespace vorn::bench {

constexpr int kCases = 20;
constexpr int kHistoryPoints = 5000;

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The project written once, with a file name for the copies and the saves.
class Workload {
 public:
  Workload() : folder_(std::filesystem::temp_directory_path() / ("vorn-bench-model-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    CVornDoc doc;
    doc.CreateOutlineBranches();
    doc.SetLog("Benchmark project.\r\nTwenty cases of a long daily history.");
    for (int c = 0; c < kCases; ++c) {
      auto* vornCase = new CVornCase(CString("Case ") + CString(std::to_string(c + 1)));
      vornCase->GetReservoirData().SetInitialPressure(5000.0);
      for (int i = 0; i < kHistoryPoints; ++i) {
        const double days = 1.5 * i;
        vornCase->GetPressureArray().Add(new CPressure(days, 5000.0 - 0.37 * i - 0.011 * c));
        auto* record = new CProduction();
        record->SetTime(days);
        record->SetNp(0.0123 * i);
        record->SetGp(0.4567 * i + 0.001 * c);
        record->SetWp(0.0031 * i);
        vornCase->GetProductionArray().Add(record);
      }
      doc.AddCase(vornCase);
    }
    if (!doc.OnSaveDocument(Project().c_str())) std::abort();
    bytes_ = std::filesystem::file_size(Project());
  }
  ~Workload() { std::filesystem::remove_all(folder_); }
  static const Workload& Get() {
    static const Workload workload;
    return workload;
  }

  std::string Project() const { return (folder_ / "project.vrn").string(); }
  std::string Target() const { return (folder_ / "target.vrn").string(); }
  std::uintmax_t Bytes() const { return bytes_; }

  // Reads the project file and writes its bytes as a new version of another file.
  void Copy() const {
    CFile in(Project().c_str(), CFile::modeRead);
    std::string bytes(static_cast<std::size_t>(in.GetLength()), '\0');
    in.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    if (!WriteFileAtomically(Target().c_str(), bytes)) std::abort();
  }
  double CopySeconds() const {
    const Clock::time_point start = Clock::now();
    Copy();
    return SecondsSince(start);
  }

 private:
  std::filesystem::path folder_;
  std::uintmax_t bytes_ = 0;
};

}  // namespace vorn::bench
