#include "core/profile.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, with $ZEB_HOME and $HOME saved and put back.
class ProfileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vorn_profile_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    Restore("ZEB_HOME", zebHome_);
    Restore("HOME", home_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  std::string Make(const std::string& name, const std::string& content) const {
    const std::string path = PathOf(name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  static CString Read(const char* section, const char* key, const std::string& path, const char* fallback = "<none>") {
    CString value;
    GetPrivateProfileString(section, key, fallback, value, path.c_str());
    return value;
  }

  // Every name in the folder, so that a test can see no temporary file was left behind.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;

 private:
  static std::optional<std::string> Saved(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  std::optional<std::string> zebHome_ = Saved("ZEB_HOME");
  std::optional<std::string> home_ = Saved("HOME");
};

constexpr const char* kFamilyIni =
    "; Family settings\n"
    "[System]\n"
    "Audit Log = On  \n"
    "Version=2.16\n"
    "\n"
    "[Paths]\n"
    "Reports=/srv/zeb/reports\n"
    "Help Files =\t/usr/share/zeb/help\t\n"
    "Empty=\n"
    "Spaced Value = a  b  c \n"
    "this line has no equals sign\n"
    "; Reports=/commented/out\n"
    "Reports=/second/copy/is/ignored\n";

std::string WithCrLf(std::string text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

TEST_F(ProfileFiles, LookupIgnoresCaseOfSectionsAndKeysWithLfOrCrLfLines) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"System", "Audit Log", "On"},
      {"SYSTEM", "audit log", "On"},
      {"  system ", " VERSION ", "2.16"},
      {"paths", "help files", "/usr/share/zeb/help"},
      {"Paths", "Empty", ""},
      {"Paths", "Spaced Value", "a  b  c"},
      {"Paths", "Reports", "/srv/zeb/reports"},
      {"Paths", "Version", "<none>"},
      {"Paths", "this line has no equals sign", "<none>"},
      {"Missing", "Version", "<none>"},
      {"System", "Missing", "<none>"},
  };
  for (const std::string& content : {std::string(kFamilyIni), WithCrLf(kFamilyIni)}) {
    const std::string path = Make("ZEB32.INI", content);
    for (const Case& c : cases) EXPECT_EQ(Read(c.section, c.key, path), c.value) << c.section << "/" << c.key;
  }
}

TEST_F(ProfileFiles, MissingFileGivesDefaultsWithTrailingBlanksDropped) {
  const std::string path = PathOf("absent.ini");
  CString value("stale");
  EXPECT_EQ(GetPrivateProfileString("System", "Version", "  x  ", value, path.c_str()), 3u);
  EXPECT_EQ(value, "  x");
  EXPECT_EQ(GetPrivateProfileString("System", "Version", nullptr, value, path.c_str()), 0u);
  EXPECT_EQ(value, "");
  EXPECT_EQ(GetPrivateProfileInt("System", "Version", -3, path.c_str()), static_cast<UINT>(-3));
  EXPECT_TRUE(GetPrivateProfileSectionNames(path.c_str()).empty());
  EXPECT_TRUE(GetPrivateProfileSection("System", path.c_str()).empty());
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(ProfileFiles, IntegersReadTheLeadingDecimalNumber) {
  const std::string path = Make("n.ini", "[N]\nplain=42\nnegative=-7\nplus=+5\ntrailing=12abc\nword=abc\nempty=\n");
  struct Case {
    const char* key;
    UINT value;
  };
  const Case cases[] = {{"plain", 42},     {"negative", static_cast<UINT>(-7)}, {"plus", 5}, {"trailing", 12},
                        {"word", 0},       {"empty", 99},                       {"missing", 99}};
  for (const Case& c : cases) EXPECT_EQ(GetPrivateProfileInt("n", c.key, 99, path.c_str()), c.value) << c.key;
}

TEST_F(ProfileFiles, BufferFormCutsLikeWin32AndListsNamesForNullArguments) {
  const std::string path = Make("ZEB32.INI", kFamilyIni);
  char buffer[64];
  EXPECT_EQ(GetPrivateProfileString("Paths", "Reports", "", buffer, sizeof buffer, path.c_str()), 16u);
  EXPECT_STREQ(buffer, "/srv/zeb/reports");
  EXPECT_EQ(GetPrivateProfileString("Paths", "Reports", "", buffer, 5, path.c_str()), 4u);
  EXPECT_STREQ(buffer, "/srv");

  EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, path.c_str()), 13u);
  EXPECT_EQ(std::string(buffer, 14), std::string("System\0Paths\0\0", 14));
  EXPECT_EQ(GetPrivateProfileString("System", nullptr, "", buffer, sizeof buffer, path.c_str()), 18u);
  EXPECT_EQ(std::string(buffer, 19), std::string("Audit Log\0Version\0\0", 19));
  // Too long a list is cut and still closed by two NULs.
  EXPECT_EQ(GetPrivateProfileSectionNames(buffer, 6, path.c_str()), 4u);
  EXPECT_EQ(std::string(buffer, 6), std::string("Syst\0\0", 6));
  EXPECT_EQ(GetPrivateProfileSection("System", buffer, sizeof buffer, path.c_str()), 26u);
  EXPECT_EQ(std::string(buffer, 27), std::string("Audit Log=On\0Version=2.16\0\0", 27));
}

TEST_F(ProfileFiles, SectionNamesOnceEachAndSectionLinesWithoutComments) {
  const std::string path = Make("s.ini", "[One]\na=1\n[two]\n; note\nb = 2\nnot an entry\n[ONE]\nc=3\n");
  const std::vector<CString> names = GetPrivateProfileSectionNames(path.c_str());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "One");
  EXPECT_EQ(names[1], "two");
  const std::vector<CString> two = GetPrivateProfileSection("TWO", path.c_str());
  ASSERT_EQ(two.size(), 1u);
  EXPECT_EQ(two[0], "b=2");
  // A section given twice reads as one.
  const std::vector<CString> one = GetPrivateProfileSection("one", path.c_str());
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[1], "c=3");
}

TEST_F(ProfileFiles, WritesKeepEverythingElseAndEndLinesWithCrLf) {
  const std::string path = Make("ZEB32.INI", kFamilyIni);
  ASSERT_TRUE(WritePrivateProfileString("system", "VERSION", "2.17", path.c_str()));
  ASSERT_TRUE(WritePrivateProfileString("System", "Contact", "Help Desk", path.c_str()));
  ASSERT_TRUE(WritePrivateProfileString("ODBC32 Info", "NumPermanentDBs", "1", path.c_str()));
  EXPECT_EQ(Contents(path),
            "; Family settings\r\n"
            "[System]\r\n"
            "Audit Log = On  \r\n"
            "Version=2.17\r\n"
            "Contact=Help Desk\r\n"
            "\r\n"
            "[Paths]\r\n"
            "Reports=/srv/zeb/reports\r\n"
            "Help Files =\t/usr/share/zeb/help\t\r\n"
            "Empty=\r\n"
            "Spaced Value = a  b  c \r\n"
            "this line has no equals sign\r\n"
            "; Reports=/commented/out\r\n"
            "Reports=/second/copy/is/ignored\r\n"
            "\r\n"
            "[ODBC32 Info]\r\n"
            "NumPermanentDBs=1\r\n");
  EXPECT_EQ(Read("odbc32 info", "numpermanentdbs", path), "1");
}

TEST_F(ProfileFiles, NewKeyGoesAfterTheLastEntryNotAfterCommentsLeadingOn) {
  const std::string path = Make("c.ini", "[A]\r\nx=1\r\n\r\n; about B\r\n[B]\r\ny=2\r\n");
  ASSERT_TRUE(WritePrivateProfileString("A", "z", "3", path.c_str()));
  EXPECT_EQ(Contents(path), "[A]\r\nx=1\r\nz=3\r\n\r\n; about B\r\n[B]\r\ny=2\r\n");
}

TEST_F(ProfileFiles, WritingIntoAMissingFileCreatesIt) {
  const std::string path = PathOf("new.ini");
  ASSERT_TRUE(WritePrivateProfileString("Paths", "Vorn Path", "/opt/vorn", path.c_str()));
  EXPECT_EQ(Contents(path), "[Paths]\r\nVorn Path=/opt/vorn\r\n");
  // Deleting from a file that is not there changes nothing and makes no file.
  const std::string other = PathOf("other.ini");
  EXPECT_TRUE(WritePrivateProfileString("Paths", "Vorn Path", nullptr, other.c_str()));
  EXPECT_TRUE(WritePrivateProfileString("Paths", nullptr, nullptr, other.c_str()));
  EXPECT_FALSE(fs::exists(other));
}

TEST_F(ProfileFiles, DeletingAKeyOrASectionRemovesOnlyThem) {
  const std::string path = Make("d.ini",
                                "; top\n[Keep]\nk=1\n[Drop]\n; inside Drop\na=1\nA=again\n[keep]\nk2=2\n"
                                "[Other]\nx=1\nkeep me=yes\n");
  ASSERT_TRUE(WritePrivateProfileString("other", "KEEP ME", nullptr, path.c_str()));
  EXPECT_EQ(Read("Other", "keep me", path), "<none>");
  EXPECT_EQ(Read("Other", "x", path), "1");
  ASSERT_TRUE(WritePrivateProfileString("DROP", nullptr, "ignored", path.c_str()));
  EXPECT_EQ(Contents(path), "; top\r\n[Keep]\r\nk=1\r\n[keep]\r\nk2=2\r\n[Other]\r\nx=1\r\n");
  // A key that is not there: nothing to do, and the file is left as it is.
  const auto before = fs::last_write_time(path);
  EXPECT_TRUE(WritePrivateProfileString("Other", "nothing", nullptr, path.c_str()));
  EXPECT_EQ(fs::last_write_time(path), before);
}

TEST_F(ProfileFiles, TextThatWouldNotReadBackIsRefusedAndTheFileUntouched) {
  const std::string path = Make("r.ini", kFamilyIni);
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"Paths", "Reports", "line\r\nbreak"}, {"Paths", "Reports", "line\nbreak"}, {"Paths", "a=b", "v"},
      {"Paths", "", "v"},                    {"Paths", "  ", "v"},                {"Paths", ";key", "v"},
      {"Paths", "[key", "v"},                {"Pa]ths", "k", "v"},                {"", "k", "v"},
      {"Pa\nths", "k", "v"},                 {nullptr, "k", "v"},                 {"Paths", "k\n", "v"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, path.c_str()))
        << (c.section ? c.section : "null") << "/" << c.key;
  }
  EXPECT_FALSE(WritePrivateProfileString("Paths", "k", "v", nullptr));
  EXPECT_FALSE(WritePrivateProfileString("Paths", "k", "v", ""));
  EXPECT_EQ(Contents(path), kFamilyIni);
}

TEST_F(ProfileFiles, ValuesWithBlanksAtTheirEndsOrInQuotesReadBackAsWritten) {
  // A leading blank was lost: the line "Prefix= x" reads as "x".
  const std::string path = Make("q.ini", "[S]\r\nPlain=\"quoted\"\r\nSingle='one'\r\n");
  CString value;
  GetPrivateProfileString("S", "Plain", "", value, path.c_str());
  EXPECT_EQ(value, "quoted");
  GetPrivateProfileString("S", "Single", "", value, path.c_str());
  EXPECT_EQ(value, "one");
  for (const char* text : {" leading", "trailing ", "  both  ", "\"in quotes\"", "'single'", "\"", "a \"b\" c", "", " "}) {
    ASSERT_TRUE(WritePrivateProfileString("S", "Key", text, path.c_str())) << text;
    GetPrivateProfileString("S", "Key", "default", value, path.c_str());
    EXPECT_EQ(value, text);
  }
  ASSERT_TRUE(WritePrivateProfileString("S", "Key", " x", path.c_str()));
  EXPECT_NE(Contents(path).find("Key=\" x\"\r\n"), std::string::npos);
  ASSERT_TRUE(WritePrivateProfileString("S", "Key", "plain text", path.c_str()));
  EXPECT_NE(Contents(path).find("Key=plain text\r\n"), std::string::npos);
}

TEST_F(ProfileFiles, WriteIntoAMissingFolderOrOverAFolderFailsCleanly) {
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", PathOf("no/such/folder/x.ini").c_str()));
  EXPECT_FALSE(fs::exists(PathOf("no")));
  fs::create_directory(PathOf("taken.ini"));
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", PathOf("taken.ini").c_str()));
  EXPECT_TRUE(fs::is_directory(PathOf("taken.ini")));
  EXPECT_EQ(Listing(), std::vector<std::string>{"taken.ini"});
  EXPECT_EQ(Read("S", "k", PathOf("taken.ini")), "<none>");
}

TEST_F(ProfileFiles, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  std::string big = "[Big]\r\n";
  for (int i = 0; i < 200; ++i) big += "key" + std::to_string(i) + "=" + std::string(40, 'v') + "\r\n";
  const std::string path = Make("big.ini", big);
  // Files may grow no larger than half the new content: the temporary file cannot be written whole.
  struct sigaction ignore {}, previousAction {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previousAction);
  rlimit previousLimit{};
  getrlimit(RLIMIT_FSIZE, &previousLimit);
  rlimit small = previousLimit;
  small.rlim_cur = big.size() / 2;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = WritePrivateProfileString("Big", "key0", "changed", path.c_str());
  setrlimit(RLIMIT_FSIZE, &previousLimit);
  sigaction(SIGXFSZ, &previousAction, nullptr);

  EXPECT_FALSE(written);
  EXPECT_EQ(Contents(path), big);
  EXPECT_EQ(Listing(), std::vector<std::string>{"big.ini"});
}

TEST_F(ProfileFiles, RewriteKeepsTheFileModeAndAByteOrderMark) {
  const std::string path = Make("m.ini", "\xEF\xBB\xBF[S]\nk=1\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Read("s", "K", path), "1");
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", path.c_str()));
  EXPECT_EQ(Contents(path), "\xEF\xBB\xBF[S]\r\nk=2\r\n");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ProfileFiles, ConcurrentWritersLoseNoKey) {
  const std::string path = PathOf("shared.ini");
  auto writer = [&path](const char* section) {
    for (int i = 0; i < 25; ++i) {
      WritePrivateProfileString(section, ("k" + std::to_string(i)).c_str(), "v", path.c_str());
    }
  };
  std::thread first(writer, "First");
  std::thread second(writer, "Second");
  first.join();
  second.join();
  EXPECT_EQ(GetPrivateProfileSection("First", path.c_str()).size(), 25u);
  EXPECT_EQ(GetPrivateProfileSection("Second", path.c_str()).size(), 25u);
}

TEST_F(ProfileFiles, SettingsFolderIsZebHomeElseTheUsersConfigFolder) {
  setenv("ZEB_HOME", (folder_ / "zeb").c_str(), 1);
  EXPECT_EQ(GetSettingsFolder(), (folder_ / "zeb/").string().c_str());
  EXPECT_EQ(GetFamilyIniPath(), (folder_ / "zeb/ZEB32.INI").string().c_str());
  EXPECT_FALSE(fs::exists(folder_ / "zeb"));
  EXPECT_TRUE(EnsureSettingsFolder());
  EXPECT_TRUE(fs::is_directory(folder_ / "zeb"));

  setenv("ZEB_HOME", "", 1);
  setenv("HOME", (folder_ / "home").c_str(), 1);
  EXPECT_EQ(GetSettingsFolder(), (folder_ / "home/.config/zeb/").string().c_str());
  unsetenv("ZEB_HOME");
  EXPECT_EQ(GetSettingsFolder(), (folder_ / "home/.config/zeb/").string().c_str());
  EXPECT_TRUE(EnsureSettingsFolder());
  EXPECT_TRUE(fs::is_directory(folder_ / "home/.config/zeb"));
}

TEST_F(ProfileFiles, BareFileNamesLiveInTheSettingsFolder) {
  setenv("ZEB_HOME", (folder_ / "settings").c_str(), 1);
  ASSERT_TRUE(WritePrivateProfileString("System", "Version", "2.16", "ZEB32.INI"));
  EXPECT_EQ(Contents(PathOf("settings/ZEB32.INI")), "[System]\r\nVersion=2.16\r\n");
  EXPECT_EQ(Read("System", "Version", "ZEB32.INI"), "2.16");
  EXPECT_EQ(Read("System", "Version", GetFamilyIniPath().str()), "2.16");
}

TEST_F(ProfileFiles, ApplicationProfileDefaultsToVornIniAndFollowsTheChosenPath) {
  setenv("ZEB_HOME", (folder_ / "settings").c_str(), 1);
  SetApplicationProfilePath(nullptr);
  EXPECT_EQ(GetApplicationProfilePath(), (folder_ / "settings/VORN.INI").string().c_str());
  EXPECT_EQ(GetProfileInt("Curve Defaults", "Width", 7), 7u);
  EXPECT_EQ(GetProfileString("Curve Defaults", "Name", "none"), "none");
  ASSERT_TRUE(WriteProfileInt("Curve Defaults", "Width", -2));
  ASSERT_TRUE(WriteProfileString("Curve Defaults", "Name", "Oil rate"));
  EXPECT_EQ(static_cast<int>(GetProfileInt("curve defaults", "width", 7)), -2);
  EXPECT_EQ(GetProfileString("CURVE DEFAULTS", "NAME"), "Oil rate");
  EXPECT_EQ(Contents(PathOf("settings/VORN.INI")), "[Curve Defaults]\r\nWidth=-2\r\nName=Oil rate\r\n");

  const std::string chosen = PathOf("chosen.ini");
  SetApplicationProfilePath(chosen.c_str());
  EXPECT_EQ(GetApplicationProfilePath(), chosen.c_str());
  EXPECT_EQ(GetProfileString("Curve Defaults", "Name"), "");
  ASSERT_TRUE(WriteProfileString("Report View Settings", "Zoom", "100"));
  EXPECT_EQ(Contents(chosen), "[Report View Settings]\r\nZoom=100\r\n");
  SetApplicationProfilePath("");
  EXPECT_EQ(GetApplicationProfilePath(), (folder_ / "settings/VORN.INI").string().c_str());
}
