#pragma once
// Real files for tests: a temporary folder of their own, and a limit that makes writes fail.
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <atomic>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("vorn-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path(const std::string& name) const { return (path_ / name).string(); }

  // The check, run by a user without privileges: root may write any file, and CI runs as
  // root. Then the check runs in a child process as "nobody", to whom the folder and its files
  // are given first. True when the check passed.
  bool PassesAsUnprivilegedUser(const std::function<bool()>& check) const {
    if (::geteuid() != 0) return check();
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    if (::chown(path_.c_str(), uid, gid) != 0) return false;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      if (::lchown(entry.path().c_str(), uid, gid) != 0) return false;
    }
    return PassesAs(uid, gid, {}, check);
  }

  // The check run in a child process as user uid of group gid, a member of the groups `also`
  // too; the caller gives the folder and its files to whom it needs. Root only: true when
  // the check passed.
  static bool PassesAs(uid_t uid, gid_t gid, const std::vector<gid_t>& also, const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
      const bool dropped = ::setgroups(also.size(), also.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 &&
                           ::geteuid() != 0;
      ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  void Give(uid_t uid, gid_t gid, mode_t folderMode) const {
    std::filesystem::permissions(path_, std::filesystem::perms(folderMode));
    if (::chown(path_.c_str(), uid, gid) != 0) return;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      if (::lchown(entry.path().c_str(), uid, gid) != 0) return;
    }
  }

  // Written and read with the standard library, apart from the code under test.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The names in the folder, hidden ones too.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename().string());
    return names;
  }

 private:
  std::filesystem::path path_;
};

// Makes writes past a size fail with EFBIG, as on a full disk, for this process only.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};
