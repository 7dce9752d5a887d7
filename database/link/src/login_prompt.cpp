#include "link/login_prompt.h"

#include <mutex>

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
