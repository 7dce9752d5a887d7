#pragma once
// What the family's about box shows beside the caller's name, version and icon: the
// installation date of ZEB32.INI and the rows of the contacts list.
#include <vector>

#include "core/cstring.h"

namespace general {

// "Installation Date: " and the "Installation Date" of ZEB32.INI; without one, its "Version
// Number"; without either, "Prior to Today".
CString InstallationDateText();

struct ContactRow {
  CString contact;
  CString phone;
};

// The contacts text holds a line per contact, a name and a telephone number separated by one
// tab; a line with any other number of fields gives no row.
std::vector<ContactRow> ContactRows(const CString& contacts);

}  // namespace general
