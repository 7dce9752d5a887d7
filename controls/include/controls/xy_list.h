#pragma once
// An XY list: rows in ascending order of x, each with a fixed number of y values (DBL_MIN
// is no data), with names for the x column and each y column; x may be a Julian day number.
#include <cfloat>

#include "core/collections.h"
#include "core/cstring.h"

class CXYListElement : public CObject {
 public:
  CXYListElement(int yCount, double x);
  ~CXYListElement() override;
  CXYListElement(const CXYListElement&) = delete;

  double GetXValue() const { return m_dX; }
  void SetXValue(double x) { m_dX = x; }
  int GetYOccurrances() const { return m_nYCount; }
  // DBL_MIN outside 0 to the y count - 1.
  double GetYValueAt(int i) const;
  double operator[](int i) const { return GetYValueAt(i); }
  BOOL ContainsData(int i) const;
  BOOL CompletelyFilled() const;
  void NewYValue(int i, double y);
  // A value without data becomes y; out of range gives 0.0 and changes nothing.
  double AddYValue(int i, double y);
  double SubtractYValue(int i, double y);
  void RemoveYValue(int i);
  void RemoveAllYValues();
  // Copies x and the y values only between elements of the same y count.
  void operator=(const CXYListElement& other);

 private:
  bool InRange(int i) const { return i >= 0 && i < m_nYCount; }

  int m_nYCount;
  double m_dX;
  double* m_pY;
};

class CXYList : public CObList {
 public:
  CXYList(int yCount, BOOL isDate);
  ~CXYList() override;
  CXYList(const CXYList&) = delete;

  int GetYOccurrances() const { return m_nYCount; }
  BOOL GetIsDate() const { return m_bIsDate; }
  CString& GetXName() { return m_strXName; }
  void SetXName(const CString& name) { m_strXName = name; }
  // Out-of-range indexes throw the invalid-argument exception.
  CString GetYName(int i) const;
  void SetYName(const CString& name, int i);

  virtual CXYListElement* FindXValue(double x);
  virtual CXYListElement* ElementAt(int index);
  virtual CXYListElement* GetNext(POSITION& position);
  // Sets (add 0) or adds to (add nonzero) y value `index` of the row of x, making the row in
  // its place when there is none.
  virtual CXYListElement* Modify(double x, double y, int index, int add);
  virtual void Clean();
  CXYListElement* operator[](int index) { return ElementAt(index); }

 private:
  int m_nYCount;
  BOOL m_bIsDate;
  CString m_strXName;
  CStringArray m_arrYNames;
};
