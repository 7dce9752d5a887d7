#include "link/connection_info_view.h"

#include "core/profile.h"
#include "engine/database_link.h"
#include "engine/link_values.h"
#include "link/connect_string.h"

CConnectionInfoView LoadConnectionInfoView(CDatabaseLink& link) {
  CConnectionInfoView view;
  view.caption = FormatString("List of %s Connections", link.GetFilterColumnDesc().GetString());
  view.headers = {link.GetFilterXRefDesc(), "Count", "Time Connected"};
  const CString ini = GetFamilyIniPath();
  CString entry;
  GetPrivateProfileString("ODBC32 Info", "DB0Connect", "", entry, ini);
  view.dataPool = ConnectionDisplayName(entry);
  CConnectionInfoArray rows;
  link.GetConnectionInfo(rows);
  for (int i = 0; i < rows.GetSize(); ++i) {
    const CConnectionInfo& row = *rows.GetAt(i);
    view.rows.push_back({row.m_strFilterName, FormatString("%d", row.m_nEntityCount), row.m_strConnectDateTime});
  }
  const int permanent = static_cast<int>(GetPrivateProfileInt("ODBC32 Info", "NumPermanentDBs", 0, ini));
  for (int n = 1; n <= permanent; ++n) {
    GetPrivateProfileString("ODBC32 Info", FormatString("DB%dConnect", n), " ", entry, ini);
    view.permanent.push_back(ConnectionDisplayName(entry));
  }
  CIdentifierDescription rule;
  view.identifierParts = {" ", " ", " "};
  if (link.GetIdentifierDescription(rule) == 0) {
    const CString* parts[] = {&rule.m_strFirstPart, &rule.m_strSecondPart, &rule.m_strThirdPart};
    for (size_t i = 0; i < 3; ++i) {
      if (!parts[i]->IsEmpty()) view.identifierParts[i] = *parts[i];
    }
    view.localNames = rule.m_nUseLocalNames != 0;
  }
  return view;
}
