#include "odbc_testing/dedicated_postgres.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace vorn::odbc::testing {

namespace {

// The newest installed server programs.
std::string ServerPrograms() {
  std::vector<std::filesystem::path> found;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ignored)) {
    if (std::filesystem::exists(entry.path() / "bin" / "initdb")) found.push_back(entry.path() / "bin");
  }
  if (found.empty()) throw std::runtime_error("no PostgreSQL server programs under /usr/lib/postgresql");
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return std::stoi(a.parent_path().filename().string()) < std::stoi(b.parent_path().filename().string());
  });
  return found.back().string();
}

}  // namespace

CDedicatedPostgres::CDedicatedPostgres() : bin_(ServerPrograms()) {
  char pattern[] = "/tmp/vorn-pg-own.XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder for a PostgreSQL cluster");
  dir_ = pattern;
  // The server refuses to run as root: as root, the cluster belongs to the postgres user.
  if (geteuid() == 0) Run("chown postgres: " + dir_);
  const std::string initdb = Run(bin_ + "/initdb -A trust -U postgres -E UTF8 --locale=C -D " + dir_ + "/data");
  if (!initdb.empty()) {
    std::filesystem::remove_all(dir_);
    throw std::runtime_error("initdb failed: " + initdb);
  }
  std::mt19937 random(std::random_device{}());
  for (int attempt = 0; attempt < 20 && !running_; ++attempt) {
    port_ = 20000 + static_cast<int>(random() % 40000);
    try {
      Start();
    } catch (const std::runtime_error&) {
    }
  }
  if (!running_) {
    std::filesystem::remove_all(dir_);
    throw std::runtime_error("the dedicated PostgreSQL server did not start");
  }
  connect_ = "DRIVER={PostgreSQL Unicode};Server=127.0.0.1;Port=" + std::to_string(port_) +
             ";Database=postgres;UID=postgres;CommLog=0;Debug=0;";
}

CDedicatedPostgres::~CDedicatedPostgres() {
  Stop();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string CDedicatedPostgres::Run(const std::string& command) const {
  const std::string as = geteuid() == 0 && command.rfind("chown", 0) != 0 ? "runuser -u postgres -- " : "";
  const std::string log = dir_ + "/command.log";
  const int status = std::system((as + command + " >" + log + " 2>&1").c_str());
  if (status == 0) return std::string();
  return "\"" + command + "\" failed (see " + log + ")";
}

void CDedicatedPostgres::Start() {
  if (running_) return;
  const std::string failed = Run(bin_ + "/pg_ctl -D " + dir_ + "/data -l " + dir_ + "/server.log -w -t 60 -o \"-p " +
                                 std::to_string(port_) + " -k " + dir_ + " -c listen_addresses=127.0.0.1 -c fsync=off\" start");
  if (!failed.empty()) throw std::runtime_error(failed);
  running_ = true;
}

void CDedicatedPostgres::Stop() {
  if (!running_) return;
  Run(bin_ + "/pg_ctl -D " + dir_ + "/data -m immediate -w stop");
  running_ = false;
}

}  // namespace vorn::odbc::testing
