#pragma once
// Queries straight through unixODBC, apart from the layer under test.
#include <string>
#include <vector>

namespace vorn::odbc::testing {

// Connects, runs the setup statement when it is not empty, then the query; throws
// std::runtime_error with the driver's message on failure.
std::vector<std::vector<std::string>> RawQuery(const std::string& connect, const std::string& setup,
                                               const std::string& sql);
// The same for several queries on one connection.
std::vector<std::vector<std::vector<std::string>>> RawQueries(const std::string& connect, const std::string& setup,
                                                              const std::vector<std::string>& queries);

}  // namespace vorn::odbc::testing
