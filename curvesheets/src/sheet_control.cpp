#include "curvesheets/sheet_control.h"

#include "controls/stringex.h"
#include "core/profile.h"
#include "engine/database_link.h"
#include "general/family_ini.h"

namespace {

// The text after the prefix when the field starts with it exactly, else empty.
CString AfterPrefix(const CString& field, const char* prefix) {
  const int length = static_cast<int>(std::char_traits<char>::length(prefix));
  return field.Left(length) == prefix ? field.Mid(length) : CString();
}

CStringArray Fields(const CString& value) {
  CStringArray fields;
  if (!value.IsEmpty()) CStringEx::Tokenize(value, fields, ";");
  return fields;
}

}  // namespace

void ReadSheetConnection(const CString& iniPath, bool connected, CString& dataPoolName,
                         CPermDbConnectInfoArray& permanentDbs) {
  CString value;
  GetPrivateProfileString(general::kOdbcSection, general::kDataPoolConnectKey, "", value, iniPath);
  const CStringArray dataPool = Fields(value);
  if (dataPool.GetSize() > 0) dataPoolName = dataPool[0];

  const int count = static_cast<int>(GetPrivateProfileInt(general::kOdbcSection, "NumPermanentDBs", 0, iniPath));
  for (int i = 1; connected && i <= count; ++i) {
    CString key;
    key.Format("DB%dConnect", i);
    GetPrivateProfileString(general::kOdbcSection, key, "", value, iniPath);
    const CStringArray fields = Fields(value);
    if (fields.GetSize() == 0) continue;
    const CString user = fields.GetSize() >= 2 ? AfterPrefix(fields[1], "UID=") : CString();
    permanentDbs.Add(new CPermDbConnectInfo(fields[0], user));
  }
}

int ConnectSheetControl(CDatabaseLink& link, SKELM_CNTL& control) {
  control.pLink = &link;
  const int result = link.Connect(nullptr);
  control.bConnected = result != -1 && result != -26;
  ReadSheetConnection(GetFamilyIniPath(), control.bConnected, *control.pDataPoolName, *control.pPermDbs);
  *control.pFilterColumnDesc = link.GetFilterColumnDesc();
  return result;
}
