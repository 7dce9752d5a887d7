#pragma once
// A PostgreSQL server of one test's own, for tests that stop the server under a running
// operation: a new cluster in a temporary folder, trusting loopback connections only, on a free
// port. Stopping it disturbs no other test. Removed with its folder when destroyed.
#include <string>

namespace vorn::odbc::testing {

class CDedicatedPostgres {
 public:
  // Makes the cluster and starts the server; throws std::runtime_error, saying why, when the
  // server programs are missing or the server does not start.
  CDedicatedPostgres();
  ~CDedicatedPostgres();
  CDedicatedPostgres(const CDedicatedPostgres&) = delete;
  CDedicatedPostgres& operator=(const CDedicatedPostgres&) = delete;

  // Stops the server at once, as a crash or a pulled cable would, or starts it again on the
  // same port.
  void Stop();
  void Start();
  // The ODBC connect string of the server's database.
  const std::string& ConnectString() const { return connect_; }

 private:
  std::string Run(const std::string& command) const;

  std::string bin_;
  std::string dir_;
  int port_ = 0;
  std::string connect_;
  bool running_ = false;
};

}  // namespace vorn::odbc::testing
