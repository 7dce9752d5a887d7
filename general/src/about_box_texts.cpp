#include "general/about_box_texts.h"

#include "controls/stringex.h"
#include "general/family_ini.h"

namespace general {

CString InstallationDateText() {
  constexpr const char* kUnknown = "Prior to Today";
  CString date = ReadFamilyIni(kSystemSection, kInstallationDateKey, kUnknown, kShortFamilyBuffer);
  if (date == kUnknown) date = ReadFamilyIni(kSystemSection, kVersionNumberKey, kUnknown, kShortFamilyBuffer);
  return "Installation Date: " + date;
}

std::vector<ContactRow> ContactRows(const CString& contacts) {
  std::vector<ContactRow> rows;
  CStringArray lines;
  // A CR of a CR LF text belongs to the line end, not to the telephone number.
  const int lineCount = CStringEx::Tokenize(contacts, lines, "\r\n");
  for (int i = 0; i < lineCount; ++i) {
    CStringArray fields;
    if (CStringEx::Tokenize(lines[i], fields, "\t") == 2) rows.push_back({fields[0], fields[1]});
  }
  return rows;
}

}  // namespace general
