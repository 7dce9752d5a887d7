// The link's messages and the report of caught exceptions, per kind of exception.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"
#include "engine/exception_handler.h"
#include "link/db_messages.h"
#include "odbc/db_exception.h"

namespace {

class Messages : public ::testing::Test {
 protected:
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& m : sink.Messages()) texts.push_back(m.text.str());
    return texts;
  }
  CRecordingMessageSink sink;
  CScopedMessageSink scoped{&sink};
};

TEST_F(Messages, ExceptionReportsByKind) {
  const std::string at = "\nException was caught at line number 42 in file CDBLINK2.";
  struct Case {
    const char* what;
    CException* e;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"memory", new CMemoryException,
       {"Insufficient memory to complete task. Close one or more applications and try again." + at}},
      {"database", new CDBException(-1, "42S02", 7, "no such table: zeb_info"), {"no such table: zeb_info" + at}},
      {"file", new CFileException(CFileException::fileNotFound, -1, "x.grp"),
       {"File exception occurred-CEXHAND", at}},
      {"resource", new CResourceException,
       {"Cannot find or allocate requested resource. Close one or more applications and try again." + at}},
      {"archive", new CArchiveException(CArchiveException::endOfFile, "x"), {"Archive exception occurred.-CEXHAND", at}},
      {"not supported", new CNotSupportedException, {"Feature requested is not supported." + at}},
      {"another kind", new CInvalidArgException, {at}},
  };
  for (const Case& c : cases) {
    sink.Clear();
    ReportException(c.e, "CDBLINK2", 42);
    EXPECT_EQ(Shown(), c.shown) << c.what;
    c.e->Delete();
  }
  sink.Clear();
  auto* db = new CDBException(-1, "08001", 0, "driver text");
  CExceptionHandler(db, nullptr);
  db->Delete();
  EXPECT_EQ(Shown(), std::vector<std::string>{"driver text"}) << "no location, the text alone";
}

TEST_F(Messages, StringTableTextsWithTheirDetail) {
  CResourceMessage message;
  message.SetMessageId(65);
  sink.PushAnswer(IDOK);
  EXPECT_EQ(message.Show(0, MB_OK, "DSN=Pool;"), IDOK);
  CResourceMessage(66, MB_OK, TRUE, "");
  CResourceMessage(67, MB_OK, FALSE, "never shown");
  EXPECT_EQ(Shown(), (std::vector<std::string>{
                         "Data Pool data source is not a ZEB32 Data Pool Database.\n\nDB0Connect=DSN=Pool;",
                         "Permanent Database datasource is an invalid ZEB32 database.\n\n"}));
  sink.Clear();
  EXPECT_EQ(message.Show(9999, MB_OK, "detail"), IDCANCEL) << "a text the table lacks";
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_NE(sink.LastText().Find("in file CMSG."), -1);
  ZEBMessageBeep();
  ASSERT_EQ(sink.Beeps().size(), 1u);
  EXPECT_EQ(sink.Beeps()[0], 0xFFFFFFFFu);
}

}  // namespace
