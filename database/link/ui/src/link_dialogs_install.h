#pragma once
// Each part of the link's dialogs installs itself (see link/link_dialogs.h).
namespace link_dialogs {
void InstallSelectionDialogs();
void InstallLoginPrompt();
void InstallGroupFileDialog();
}  // namespace link_dialogs
