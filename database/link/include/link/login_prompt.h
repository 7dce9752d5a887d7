#pragma once
// How the link asks the user for the password of a login a database refused. The window part
// of the library installs its dialog here when it is loaded; a program without windows has no
// prompt, and a refused login then stays refused. Tests install scripted answers.
#include <functional>

#include "core/cstring.h"

// Shows the data source (its password masked) and the user, and takes a password: IDOK with
// `password` set, IDCANCEL when the user gives up.
using LoginPrompt = std::function<int(const CString& dataSource, const CString& userID, CString& password)>;

// Installs the prompt; returns the one it replaces. An empty function removes it.
LoginPrompt SetLoginPrompt(LoginPrompt prompt);
// Runs the installed prompt; IDCANCEL when there is none.
int PromptForLogin(const CString& dataSource, const CString& userID, CString& password);

// Logins corrected in the prompt, kept in memory while the program runs (never written): the
// password of a user for an entry (its connect string without user and password). A kept
// password that is refused again is forgotten.
void KeepLogin(const CString& entry, const CString& userID, const CString& password);
bool KeptLogin(const CString& entry, const CString& userID, CString& password);
void ForgetLogin(const CString& entry, const CString& userID);
