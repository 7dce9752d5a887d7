// The attribute page's Apply: the curve takes the style, the profile keeps the nine "Curve
// Defaults" keys that new curves read back; the data page never leaves a curve locked.
#include "plots/curve_style.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/profile.h"
#include "dataobjects/curve_obj.h"
#include "model/plotdata/default_curve.h"

using namespace vorn::plots;

namespace {

class CurveStyle : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::temp_directory_path() / ("vorn_curve_style_" + std::to_string(::getpid()) + ".ini");
    std::filesystem::remove(path_);
    SetApplicationProfilePath(path_.c_str());
  }
  void TearDown() override {
    SetApplicationProfilePath("");
    std::filesystem::remove(path_);
  }
  std::filesystem::path path_;
};

TEST_F(CurveStyle, ApplyStoresTheNineKeysInOrderAndNewCurvesTakeThem) {
  const CCurveStyle style{1, RGB(0, 0, 255), 3, 2, 0, 5, 12, RGB(255, 0, 0), RGB(0, 128, 0)};
  CCurveObj curve;
  ApplyStyle(curve, style);
  const CCurveStyle back = StyleOf(curve);
  EXPECT_EQ(back.lineColour, style.lineColour);
  EXPECT_EQ(back.symbolSize, 12);
  EXPECT_EQ(back.showSymbols, 0);

  StoreCurveDefaults(style);
  std::ifstream in(path_);
  std::stringstream text;
  text << in.rdbuf();
  const std::string file = text.str();
  const char* keys[] = {"Show Line=1",      "Line Color=16711680.", "Line Width=3",
                        "Line Type=2",      "Show Symbols=0",       "Symbol Type=5",
                        "Symbol Size=12",   "Symbol Color=255.",    "Deselected Symbol Color=32768."};
  size_t at = file.find("[Curve Defaults]");
  ASSERT_NE(at, std::string::npos) << file;
  for (const char* key : keys) {
    const size_t next = file.find(key, at);
    ASSERT_NE(next, std::string::npos) << key << "\n" << file;
    at = next;
  }
  std::unique_ptr<CCurveObj> made(CreateDefaultCurve(2));
  EXPECT_EQ(made->GetLineColor(), RGB(0, 0, 255));
  EXPECT_EQ(made->GetSymbolDeselectColor(), RGB(0, 128, 0));
  EXPECT_EQ(made->GetSymbolFactor(), 12);
}

TEST(ReadOnlyHold, TheFlagComesBackHoweverTheSheetCloses) {
  CCurveObj editable;
  {
    CReadOnlyHold hold(&editable);
    EXPECT_EQ(editable.GetReadOnly(), 1);
  }
  EXPECT_EQ(editable.GetReadOnly(), 0) << "cancelled: not locked";
  CCurveObj locked;
  locked.SetReadOnly(1);
  {
    CReadOnlyHold hold(&locked);
    locked.SetReadOnly(0);  // the page's Apply
  }
  EXPECT_EQ(locked.GetReadOnly(), 1);
  CReadOnlyHold none(nullptr);
}

}  // namespace
