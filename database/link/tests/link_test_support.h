#pragma once
// What the link's tests share: a settings folder of their own (the family INI file in it).
#include <string>

class ScopedSettingsFolder {
 public:
  ScopedSettingsFolder();
  ~ScopedSettingsFolder();
  ScopedSettingsFolder(const ScopedSettingsFolder&) = delete;
  ScopedSettingsFolder& operator=(const ScopedSettingsFolder&) = delete;
  const std::string& Path() const { return folder_; }
  // Every line of the family INI file.
  std::string IniText() const;

 private:
  std::string folder_;
  std::string previous_;
  bool hadPrevious_ = false;
};
