#pragma once
// The installation's configuration from the rows of the Data Pool's configuration table. Table
// and column names of the configuration go into statements, so each must be a plain SQL name.
#include "engine/database_link.h"
#include "engine/zeb_info_table.h"

// Fills the configuration from the rows, every field starting from its default. FALSE, with
// the configuration left at its defaults and the reason, when the rows cannot be used:
// "base_table_names" with one name, or a name that is not a plain SQL name.
BOOL ReadInstallationConfig(const CZEBInfoTable& rows, CInstallationConfig& config, CString* why = nullptr);
