#pragma once
// The database object of the database library: one ODBC data source of the installation (the
// Data Pool or a permanent database) that knows its number among the link's databases and the
// link that owns it. Every query of the library is one of its operations: each creates its
// record sets on this database, uses them and deletes them before it returns.
//
// Every value an operation puts into a statement is bound; names come from the configuration
// and are checked. Operations that replace stored rows do so in one transaction and give a
// failure, never a success, when the write did not happen.
#include <vector>

#include "dataobjects/curve_array.h"
#include "engine/curve_name.h"
#include "engine/db_key_id.h"
#include "odbc/database.h"

class CAnnotation;
class CDatabaseLink;
class CDateTextObj;
class CPIWellArray;
class IStatusBox;

class CZebDb : public CDatabase {
  DECLARE_DYNAMIC(CZebDb)
 public:
  // Results of the operations that report themselves.
  enum { kCancelled = -3, kCaughtException = -10 };

  CZebDb() = default;
  // Closes an open connection.
  ~CZebDb() override;

  void SetDatabaseNum(int number) { m_nDatabaseNum = number; }
  // -1 until the link numbers the database.
  int GetDatabaseNum() const { return m_nDatabaseNum; }

  // Annotations.
  // Adds the annotation names of this database (of the active filter codes in a permanent one)
  // that the array lacks.
  void GetAllAnnotationNames(CStringArray& names, int unused);
  // Adds the names of the identifiers' annotations that the array lacks; 0.
  int GetAnnotationNamesSelected(CStringArray& names, CDBKeyIDArray& ids, int unused);
  // Reads the texts of the identifier's annotation of that name: 1 when rows were read, else 0.
  int GetAnnotationData(CDBKeyID& id, CString& annotationName, CAnnotation& annotation);
  BOOL IsAnnotationAvailable(const CString& completionKey, const CString& zoneCode, const CString& annotationName);
  // 0 written; -1 not open, or an identifier that is not the link's or is another database's;
  // -101 not written.
  int WriteAnnotationToDatabase(CAnnotation& annotation);
  // Replaces the stored texts of the annotation, asking before an existing one is overwritten:
  // 1 written (or nothing to write), 0 not written.
  virtual int WriteAnnotation(CAnnotation& annotation, BOOL permanent);

  // Curve data.
  // One curve of one identifier: 1 read, 0 not.
  int GetCurveData(CDBKeyID& id, CCurveName& curveName, CCurveObj& curve);
  // One curve of this database's identifiers of a list sorted by database, from `start` on:
  // the reader's result (1 a curve read, 0 none, -3 cancelled).
  int GetCurveData(CDBKeyIDArray& ids, CCurveName& curveName, CCurveObjectArray& curves, int& databaseNum,
                   int& processed, int& remaining, int& start, IStatusBox* status);
  // Several curves of one identifier from the periodic table of the first name: -2 without
  // names or completion key, else 0.
  int GetCurveData(CDBKeyID& id, CCurveNameArray& names, CCurveObjectArray& curves, IStatusBox* status);

  // Curve names.
  virtual void GetCurveNamesSelected(CDBKeyIDArray& ids, CCurveNameArray& names, int keyKind, int databaseNum);
  virtual void GetDateTextNamesSelected(CDBKeyIDArray& ids, CCurveNameArray& names, int keyKind, int databaseNum);
  BOOL IsCurveAvailable(const CString& completionKey, const CString& zoneCode, const CString& curveName);
  BOOL IsUserDefinedCurveName(const CString& curveName);

  // Writing curves. Each writes in one transaction: 1 written; 0 when a curve could not be
  // written (nothing of the call is kept); failures of the database are thrown on.
  virtual int WriteUserDefinedDataToDatabase(CCurveObjectArray& curves, IStatusBox* status);
  virtual int WriteCurveToDatabase(CCurveObj& curve, int option);
  // The source's curves not of skipType, sorted by completion key (mode 3: type letter, then
  // completion key); the target refers to the source's curves.
  void SortCurvesByKey(CCurveObjectArray& source, CCurveObjectArray& target, char mode, char skipType);

  // Earliest and latest dates, as day numbers of the first of their months.
  BOOL GetMinMaxDate(const CString& curveName, int keyType, double& earliest, double& latest,
                     CStringArray& filterCodes);
  BOOL GetMinMaxDate(CDBKeyIDArray& ids, int& keyType, char& typeLetter, double& earliest, double& latest,
                     int& databaseNum, int& processed, int& total, IStatusBox* status);

  // Calculated curves: 1 when a curve was calculated, 0 when not.
  int GetCalculatedCurveData(CDBKeyID& id, CCurveName& curveName, CCurveObj& curve);
  int GetCalculatedCurveData(CDBKeyIDArray& ids, CCurveName& curveName, CCurveObjectArray& curves,
                             IStatusBox* status);

  // Monthly production and injection of the wells: 0, -3 cancelled, -10 after a reported
  // exception.
  int GetPIWellHistoryData(CDBKeyIDArray& ids, CPIWellArray& wells, CStringArray& curveNames, int dailyRate,
                           IStatusBox* status);

  // Scans.
  void GetDBKeyIDsForGivenCurve(CDBKeyIDArray& ids, const CString& curveName, int keyKind);
  void GetAvailableCurveNames(CCurveNameArray& names, CStringArray& filterCodes);
  virtual int GetDateTextData(CDBKeyID& id, CCurveName& curveName, CDateTextObj& object, IStatusBox* status);
  // Whether the data source is a database of this system: its configuration table has an
  // installation row.
  BOOL HasInstallationInfo();

  CDatabaseLink* m_pDatabaseLink = nullptr;
  int m_nDatabaseNum = -1;

 protected:
  BOOL IsPermanent() const { return m_nDatabaseNum > 0; }

 private:
  int CalculateCurve(CDBKeyID& id, CCurveName& curveName, CCurveObj& curve);
  void WritePIXRefFlags(std::vector<CCurveObj*>& curves, int keyKind);
  void RebuildAvailableCurves(const CCurveObjectArray& curves);

  // The calculated curves being evaluated, innermost last: a definition that comes back to one
  // of them is a cycle, and the whole evaluation gives no curve.
  std::vector<CString> m_Calculating;
  bool m_bCalculationCycle = false;
};
