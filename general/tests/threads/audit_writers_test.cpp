#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "family_settings.h"
#include "general/audit_log.h"

namespace {

TEST(AuditWritersTest, WritersSideBySideLoseNoLine) {
  general::test::FamilySettings settings;
  const CString path = settings.Path("AD032024.LOG").c_str();
  constexpr int kWriters = 4;
  constexpr int kLines = 250;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      for (int i = 0; i < kLines; ++i) {
        CString line;
        line.Format("writer %d line %03d,U1,S1,03-05-2024,14:07:09,X9", w, i);
        EXPECT_TRUE(general::AppendAuditLine(path, line));
      }
    });
  }
  for (std::thread& writer : writers) writer.join();

  std::istringstream log(settings.Read("AD032024.LOG"));
  std::set<std::string> lines;
  std::string line;
  int count = 0;
  while (std::getline(log, line)) {
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\r');
    lines.insert(line);
    ++count;
  }
  EXPECT_EQ(count, kWriters * kLines);
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(kWriters * kLines));
}

}  // namespace
