#include "analysis/exception.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "analysis/debug_output.h"
#include "caught_error.h"

using namespace Analysis;

namespace {

std::string ThrownText(unsigned id) {
  return AnalysisTest::CaughtAnalysisError([id] { AnalysisThrowException(id); });
}

}  // namespace

TEST(AnalysisException, ThrowsAPointerWhoseTextComesFromTheTableById) {
  EXPECT_EQ(ThrownText(kErrorSingularMatrix), "Singular Matrix.");
  EXPECT_EQ(ThrownText(kErrorNoPolynomialRoot), "No root found for the polynomial.");
  EXPECT_EQ(ThrownText(kErrorInternal),
            "Internal program error.  If this continues, please report it to the program vendor.");
  EXPECT_EQ(ThrownText(kErrorNoRegressionParameters), "No regression parameters selected.");
  EXPECT_EQ(ThrownText(kErrorNotEnoughDataPoints), "Not enough data points for regression.");
  EXPECT_EQ(ThrownText(99), "");
}

TEST(AnalysisException, CopiesCarryTheWholeText) {
  const CAnalysisException source(kErrorInternal);
  const CAnalysisException copy(source);
  EXPECT_STREQ(copy.GetError(), source.GetError());
  CAnalysisException assigned(kErrorSingularMatrix);
  assigned = source;
  EXPECT_STREQ(assigned.GetError(), source.GetError());
}

TEST(AnalysisException, LongTextsAreCutToTheBufferAndTerminated) {
  const std::string longText(700, 'x');
  char buffer[CAnalysisException::kBufferSize];
  std::memset(buffer, 'y', sizeof buffer);
  CopyMessageText(buffer, CAnalysisException::kBufferSize, longText.c_str());
  EXPECT_EQ(std::strlen(buffer), 511u);
}

TEST(AnalysisDebugOutput, GoesToTheInstalledSinkAndBackAfterTheCapture) {
  std::string outer;
  const DebugSink previous = SetDebugSink([&outer](const char* text) { outer += text; });
  {
    CScopedDebugCapture capture;
    DebugOutput("inner\n");
    EXPECT_EQ(capture.Text(), "inner\n");
  }
  DebugOutput("outer\n");
  EXPECT_EQ(outer, "outer\n");
  SetDebugSink(previous);
}

TEST(AnalysisDebugOutput, FormatsLikeGeneralNotationWhateverTheLocale) {
  EXPECT_EQ(FormatGeneral(1.0, 10, 3), "         1");
  EXPECT_EQ(FormatGeneral(0.123456, 10, 3), "     0.123");
  EXPECT_EQ(FormatGeneral(1234567.0, 10, 3), "  1.23e+06");
  EXPECT_EQ(FormatGeneral(-2.5e-7, 10, 3), "  -2.5e-07");
}
