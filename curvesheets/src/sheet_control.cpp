#include "curvesheets/sheet_control.h"

#include "controls/stringex.h"
#include "core/messages.h"
#include "core/profile.h"
#include "engine/database_link.h"
#include "general/family_ini.h"
#include "link/connect_string.h"

namespace {

// The text after the prefix when the field starts with it exactly, else empty.
CString AfterPrefix(const CString& field, const char* prefix) {
  const int length = static_cast<int>(std::char_traits<char>::length(prefix));
  return field.Left(length) == prefix ? field.Mid(length) : CString();
}

// Passes every box and beep on, keeping the text of the last box.
class CLastMessageSink : public CMessageSink {
 public:
  CLastMessageSink() : next_(GetMessageSink()), previous_(SetMessageSink(this)) {}
  ~CLastMessageSink() override { SetMessageSink(previous_); }
  CLastMessageSink(const CLastMessageSink&) = delete;
  CLastMessageSink& operator=(const CLastMessageSink&) = delete;
  int Show(const CString& text, const CString& caption, UINT type) override {
    last = text;
    return next_.Show(text, caption, type);
  }
  void Beep(UINT type) override { next_.Beep(type); }
  CString last;

 private:
  CMessageSink& next_;
  CMessageSink* previous_;
};

// What a failure code of Connect means, for a failure the link showed no box for.
CString ConnectFailure(int code) {
  switch (code) {
    case -26: return "ZEB32.INI names no Data Pool.";
    case -62: return "The login to a permanent database was not given.";
    default: return FormatString("The databases could not be connected (%d).", code);
  }
}

CStringArray Fields(const CString& value) {
  CStringArray fields;
  if (!value.IsEmpty()) CStringEx::Tokenize(value, fields, ";");
  return fields;
}

}  // namespace

void ReadSheetConnection(const CString& iniPath, bool connected, CString& dataPoolName,
                         CPermDbConnectInfoArray& permanentDbs, CString* dataPoolDisplay) {
  CString value;
  GetPrivateProfileString(general::kOdbcSection, general::kDataPoolConnectKey, "", value, iniPath);
  const CStringArray dataPool = Fields(value);
  if (dataPool.GetSize() > 0) dataPoolName = dataPool[0];
  if (dataPoolDisplay) *dataPoolDisplay = ConnectionDisplayName(value);

  const int count = static_cast<int>(GetPrivateProfileInt(general::kOdbcSection, "NumPermanentDBs", 0, iniPath));
  for (int i = 1; connected && i <= count; ++i) {
    CString key;
    key.Format("DB%dConnect", i);
    GetPrivateProfileString(general::kOdbcSection, key, "", value, iniPath);
    const CStringArray fields = Fields(value);
    if (fields.GetSize() == 0) continue;
    const CString user = fields.GetSize() >= 2 ? AfterPrefix(fields[1], "UID=") : CString();
    permanentDbs.Add(new CPermDbConnectInfo(fields[0], user, ConnectionDisplayName(value)));
  }
}

int ConnectSheetControl(CDatabaseLink& link, SKELM_CNTL& control) {
  control.pLink = &link;
  control.pDataPoolName->Empty();
  control.pPermDbs->Clean();
  int result = 0;
  {
    CLastMessageSink messages;
    result = link.Connect(nullptr);
    control.strConnectMessage = result == 0 ? CString() : messages.last.IsEmpty() ? ConnectFailure(result) : messages.last;
  }
  control.bConnected = result == 0 && link.IsConnected();
  ReadSheetConnection(GetFamilyIniPath(), control.bConnected, *control.pDataPoolName, *control.pPermDbs,
                      &control.strDataPoolDisplayName);
  *control.pFilterColumnDesc = link.GetFilterColumnDesc();
  return result;
}
