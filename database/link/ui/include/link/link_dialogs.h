#pragma once
// The link's dialogs (the well and interval selections, the selection criteria, the connection
// information, the user ID and password prompt and the group-file dialog) made the ones the
// link shows. Every program that shows them calls this at start-up: the call keeps the library
// linked whatever the linker's options (loading the library also installs them, for hosts
// that only load it). Only the first call installs: calling it again changes nothing, and keeps
// a dialog put in their place since.
void InstallLinkDialogs();
