#include "general/tubing.h"

#include "core/messages.h"
#include "odbc/field_exchange.h"

CTube* CTubeArray::GetAt(int index) const {
  if (index < 0 || index >= GetSize()) return nullptr;
  return static_cast<CTube*>(CObArray::GetAt(index));
}

void CTubeArray::Clean() {
  while (GetSize() > 0) {
    delete static_cast<CTube*>(CObArray::GetAt(0));
    RemoveAt(0);
  }
}

namespace {

// What follows "ODBC;" in a family connect string; with nothing after it, the data source by
// name.
CString ConnectStringOf(LPCTSTR dataSource, LPCTSTR connect) {
  CString text = connect ? connect : "";
  if (text.Left(5).CompareNoCase("ODBC;") == 0) text = text.Mid(5);
  if (!text.IsEmpty()) return text;
  return CString("DSN=") + (dataSource ? dataSource : "") + ";";
}

}  // namespace

CTubingDBase::CTubingDBase(int kind) : m_nKind(kind) {}

CTubingDBase::~CTubingDBase() {
  m_pRecordSet.reset();
  Close();
}

BOOL CTubingDBase::Open() { return Open("TUBING", FALSE, FALSE, "ODBC;", TRUE); }

BOOL CTubingDBase::Open(LPCTSTR dataSource, BOOL, BOOL, LPCTSTR connect, BOOL) {
  BOOL opened = FALSE;
  try {
    opened = OpenEx(ConnectStringOf(dataSource, connect), CDatabase::noOdbcDialog);
  } catch (CDBException* e) {
    // The user is told which catalogue could not be opened; the driver's text would say less.
    e->Delete();
  }
  if (!opened) {
    MessageBox(CString("Unable to open Database ") + (dataSource ? dataSource : ""), "Error", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  if (!m_pRecordSet) m_pRecordSet = std::make_unique<CTubingRecordSet>(this, m_nKind);
  return TRUE;
}

int CTubingDBase::GetTubes(CTubeArray& tubes) {
  if (!IsOpen() && !Open()) return 0;
  CTubingRecordSet& records = *m_pRecordSet;
  try {
    if (records.IsOpen() ? !records.Requery() : !records.Open()) return 0;
  } catch (CDBException* e) {
    // A catalogue without its table reads as an empty one.
    e->Delete();
    return 0;
  }
  if (!records.GetHasRecords()) {
    records.Close();
    return 0;
  }
  int count = 0;
  for (; !records.IsEOF(); records.MoveNext()) {
    tubes.Add(new CTube(records.m_Tube));
    ++count;
  }
  records.Close();
  return count;
}

CTubingRecordSet::CTubingRecordSet(CTubingDBase* database, int kind) : CRecordset(database), m_nKind(kind) {
  m_nFields = 6;
}

BOOL CTubingRecordSet::Open() { return CRecordset::Open(forwardOnly, nullptr, readOnly); }

CString CTubingRecordSet::GetDefaultSQL() { return m_nKind == 0 ? "TUBING" : "CASING"; }

void CTubingRecordSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Double(pFX, "SizeOutsideDiameter", m_Tube.m_dSizeOD);
  RFX_Double(pFX, "OutsideDiameter", m_Tube.m_dOD);
  RFX_Double(pFX, "InsideDiameter", m_Tube.m_dID);
  RFX_Text(pFX, "GradeDescription", m_Tube.m_strGrade, 255);
  RFX_Double(pFX, "WeightPerFoot", m_Tube.m_dWeightPerFoot);
  RFX_Double(pFX, "DriftDiameter", m_Tube.m_dDriftDiameter);
}
