#include "link/login_prompt.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "core/messages.h"

namespace {

std::mutex& PromptMutex() {
  static std::mutex mutex;
  return mutex;
}

LoginPrompt& Prompt() {
  static LoginPrompt prompt;
  return prompt;
}

using LoginKey = std::pair<std::string, std::string>;

std::map<LoginKey, CString>& KeptLogins() {
  static std::map<LoginKey, CString> logins;
  return logins;
}

}  // namespace

LoginPrompt SetLoginPrompt(LoginPrompt prompt) {
  std::lock_guard lock(PromptMutex());
  LoginPrompt previous = std::move(Prompt());
  Prompt() = std::move(prompt);
  return previous;
}

int PromptForLogin(const CString& dataSource, const CString& userID, CString& password) {
  LoginPrompt prompt;
  {
    std::lock_guard lock(PromptMutex());
    prompt = Prompt();
  }
  password.Empty();
  return prompt ? prompt(dataSource, userID, password) : IDCANCEL;
}

void KeepLogin(const CString& entry, const CString& userID, const CString& password) {
  std::lock_guard lock(PromptMutex());
  KeptLogins()[{entry.str(), userID.str()}] = password;
}

bool KeptLogin(const CString& entry, const CString& userID, CString& password) {
  std::lock_guard lock(PromptMutex());
  const auto found = KeptLogins().find({entry.str(), userID.str()});
  if (found == KeptLogins().end()) return false;
  password = found->second;
  return true;
}

void ForgetLogin(const CString& entry, const CString& userID) {
  std::lock_guard lock(PromptMutex());
  KeptLogins().erase({entry.str(), userID.str()});
}
