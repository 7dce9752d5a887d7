#include "core/resources.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core_tests_resources.h"
#include "test_data.h"

namespace {

// Only in the string table of the library loaded at run time (tests/data/resources/extra).
constexpr UINT kExtraOnlyId = 300;
constexpr UINT kTemplateType = 256;

std::string TestData() { return TestDataFolder(); }

CString Text(UINT id) {
  CString text("stale");
  LoadResourceString(id, text);
  return text;
}

// Loads the second resource library for the lifetime of the fixture's test, so that it
// registers after the test program's own table.
class LoadedResourceLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = dlopen(VORN_EXTRA_RESOURCE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
  }
  void TearDown() override { Unload(); }
  void Unload() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
  }

 private:
  void* handle_ = nullptr;
};

}  // namespace

TEST(ResourceStrings, TheProgramsOwnTableAnswersWhenNothingElseIsLoaded) {
  EXPECT_EQ(Text(IDS_SHARED_TEXT), "Text of the test program");
  EXPECT_EQ(Text(IDS_SAVE_PROMPT), "Save changes to \"%s\"?");
  EXPECT_EQ(AfxFindStringModule(IDS_MAIN_ONLY), core_tests_resources());
  EXPECT_EQ(FindResourceModule("core_tests"), core_tests_resources());
}

TEST(ResourceStrings, MissingIdGivesFalseAndEmptyText) {
  CString text("stale");
  EXPECT_FALSE(LoadResourceString(9999, text));
  EXPECT_TRUE(text.IsEmpty());
  CString viaMember("stale");
  EXPECT_FALSE(viaMember.LoadString(kExtraOnlyId));
  EXPECT_TRUE(viaMember.IsEmpty());
  EXPECT_EQ(AfxFindStringModule(9999), nullptr);
  EXPECT_EQ(FindResourceModule("core_test_extra"), nullptr);
}

TEST_F(LoadedResourceLibrary, TheModuleLoadedLastIsAskedFirst) {
  HINSTANCE extra = FindResourceModule("core_test_extra");
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(Text(IDS_SHARED_TEXT), "Text of the loaded library");
  EXPECT_EQ(AfxFindStringModule(IDS_SHARED_TEXT), extra);
  EXPECT_EQ(Text(kExtraOnlyId), "Only in the loaded library");
  // An id the later module lacks falls through to the earlier one.
  EXPECT_EQ(Text(IDS_MAIN_ONLY), "Only in the test program");
}

TEST_F(LoadedResourceLibrary, TheCurrentModuleIsAskedBeforeAllOthers) {
  ASSERT_EQ(AfxGetResourceHandle(), nullptr);
  {
    CResourceModuleScope scope(core_tests_resources());
    EXPECT_EQ(AfxGetResourceHandle(), core_tests_resources());
    EXPECT_EQ(Text(IDS_SHARED_TEXT), "Text of the test program");
    // What the current module lacks is still found in the others.
    EXPECT_EQ(Text(kExtraOnlyId), "Only in the loaded library");
  }
  EXPECT_EQ(AfxGetResourceHandle(), nullptr);
  EXPECT_EQ(Text(IDS_SHARED_TEXT), "Text of the loaded library");
}

TEST_F(LoadedResourceLibrary, UnloadingALibraryTakesItsStringsAndCurrentnessAway) {
  AfxSetResourceHandle(FindResourceModule("core_test_extra"));
  Unload();
  EXPECT_EQ(AfxGetResourceHandle(), nullptr);
  EXPECT_EQ(FindResourceModule("core_test_extra"), nullptr);
  EXPECT_EQ(Text(IDS_SHARED_TEXT), "Text of the test program");
  CString text("stale");
  EXPECT_FALSE(LoadResourceString(kExtraOnlyId, text));
  EXPECT_TRUE(text.IsEmpty());
}

TEST(CustomResources, FoundByTypeAndIdWithTheBytesOfTheirFile) {
  std::ifstream file(TestData() + "/resources/main/template.txt", std::ios::binary);
  ASSERT_TRUE(file);
  std::ostringstream expected;
  expected << file.rdbuf();

  std::string_view data;
  ASSERT_TRUE(LoadCustomResource(kTemplateType, IDR_TEST_TEMPLATE, data));
  EXPECT_EQ(data, expected.str());
  EXPECT_EQ(AfxFindResourceHandle(IDR_TEST_TEMPLATE, kTemplateType), core_tests_resources());
}

TEST(CustomResources, WrongTypeOrIdIsNotFound) {
  std::string_view data("untouched");
  EXPECT_FALSE(LoadCustomResource(kTemplateType + 1, IDR_TEST_TEMPLATE, data));
  EXPECT_FALSE(LoadCustomResource(kTemplateType, IDR_TEST_TEMPLATE + 1, data));
  EXPECT_EQ(data, "untouched");
  EXPECT_EQ(AfxFindResourceHandle(IDR_TEST_TEMPLATE, kTemplateType + 1), nullptr);
}
