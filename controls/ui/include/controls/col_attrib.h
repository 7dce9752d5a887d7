#pragma once
// Column attributes of a CZebGrid: one object per column that knows which cell control the
// column shows, reads and writes its cells as typed values and validates the column (empty
// cells, duplicates, sort order and, for numbers and dates, each cell).
#include <cfloat>

#include "core/collections.h"
#include "core/datetime.h"
#include "core/no_value.h"
#include "core/object.h"
#include "dates/date.h"
#include "grid/gxrange.h"
#include "grid/gxstyle.h"

class CZebGrid;

class CZGColAttrib : public CObject {
  DECLARE_DYNCREATE(CZGColAttrib)

 public:
  enum SORTORDER {
    SORT_NONE = 0,
    SORT_NO_DUPLICATES = 1,
    SORT_ASCENDING = 2,
    SORT_ASCENDING_NO_DUPLICATES = 3,
    SORT_DESCENDING = 4,
    SORT_DESCENDING_NO_DUPLICATES = 5,
  };

  int GetColNum() const { return m_nColNum; }
  void SetColNum(int column) { m_nColNum = column; }
  void SetDisplayErrMsg(BOOL display) { m_bDisplayErrMsg = display; }
  void SetLockoutSetStyle(BOOL lockout) { m_bLockoutSetStyle = lockout; }
  void SetSort(SORTORDER sort) { m_eSort = sort; }
  int GetSort() const { return m_eSort; }
  void SetAllowNoData(BOOL allow) { m_bAllowNoData = allow; }
  BOOL GetNoData() const { return m_bAllowNoData; }
  CZebGrid* GetGrid() const { return m_pGrid; }
  CGXStyle& GetStyle() { return m_style; }

  // Copies grid and column only.
  CZGColAttrib& operator=(const CZGColAttrib& other);

  // Writes the cell with the grid's read-only lock off, so code can fill disabled columns.
  BOOL SetContents(int row, const CString& text);
  CString GetContents(int row) const;
  void SetEnabled(BOOL enable, BOOL recolor);

  virtual BOOL ValidateContents(int row);
  virtual BOOL ValidateColumn();
  // Writes the column's style to the range's rows in this column.
  virtual BOOL SetStyle(CGXRange& range);

 protected:
  CZGColAttrib();
  CZGColAttrib(CZebGrid* grid, int column);
  CZGColAttrib(const CZGColAttrib&) = delete;

  BOOL ValidateNoEmptyCells();
  BOOL ValidateNoDuplicates();
  BOOL ValidateSortOrder(BOOL ascending, BOOL allowDuplicates);
  static BOOL CompareValues(const CDate& a, const CDate& b, BOOL ascending, BOOL allowDuplicates);
  static BOOL CompareValues(double a, double b, BOOL ascending, BOOL allowDuplicates);
  static BOOL CompareValues(const CString& a, const CString& b, BOOL ascending, BOOL allowDuplicates);
  // The column title (row 0) and the cell made current before a message.
  CString Title() const;
  void MakeCurrent(int row) const;
  int RowCount() const;

  CZebGrid* m_pGrid = nullptr;
  int m_nColNum = -1;
  BOOL m_bDisplayErrMsg = TRUE;
  BOOL m_bAllowNoData = TRUE;
  BOOL m_bLockoutSetStyle = FALSE;
  SORTORDER m_eSort = SORT_NONE;
  CGXStyle m_style;
};

class CZGDblColAttrib : public CZGColAttrib {
  DECLARE_DYNCREATE(CZGDblColAttrib)

 public:
  CZGDblColAttrib(CZebGrid* grid, int column);
  void SetDecimalPlaces(int places) { m_nDecimalPlaces = places; }
  void SetMinMaxValues(double minimum, double maximum) {
    m_dMinValue = minimum;
    m_dMaxValue = maximum;
  }
  void SetRound(BOOL round) { m_bRound = round; }

  using CZGColAttrib::GetContents;
  using CZGColAttrib::SetContents;
  BOOL SetContents(int row, double value);
  BOOL SetContentsCTime(int row, COleDateTime& time);
  // An invalid cell reads as 0.0, after its message.
  double GetContents(int row);
  void GetContents(int row, double* out) { *out = GetContents(row); }
  virtual BOOL GetAndValidateContents(int row, double& value);
  BOOL ValidateContents(int row) override;
  BOOL ValidateColumn() override;
  CZGDblColAttrib& operator=(const CZGDblColAttrib& other);

 protected:
  CZGDblColAttrib();

  int m_nDecimalPlaces = 2;
  double m_dMinValue = vorn::kNoValue;
  double m_dMaxValue = DBL_MAX;
  BOOL m_bRound = TRUE;
};

class CZGDateColAttrib : public CZGColAttrib {
  DECLARE_DYNCREATE(CZGDateColAttrib)

 public:
  CZGDateColAttrib(CZebGrid* grid, int column);
  void SetDateStyle(CDate::DATE_STYLE style) { m_eDateStyle = style; }
  void SetAllowZeroLenCells(BOOL allow) { m_bAllowZeroLenCells = allow; }

  using CZGColAttrib::GetContents;
  virtual BOOL SetContents(int row, double julian);
  virtual BOOL SetContents(int row, CString& text);
  virtual BOOL SetContents(int row, CDate& date);
  virtual BOOL SetContents(int row, COleDateTime& time);
  BOOL GetAndValidateContents(int row, CDate& date);
  BOOL GetContents(int row, CDate& date) { return GetAndValidateContents(row, date); }
  BOOL GetAndValidateContents(int row, double* julian);
  BOOL GetContents(int row, double* julian) { return GetAndValidateContents(row, julian); }
  CDate GetContents(int row);
  BOOL ValidateContents(int row) override;
  BOOL ValidateColumn() override;

 protected:
  CZGDateColAttrib();
  // Writes the text without switching the read-only lock off.
  BOOL WriteText(int row);

  CDate::DATE_STYLE m_eDateStyle = CDate::MMsDDsYYYY;
  signed char m_cSeparator = '/';
  CDate m_date{1};
  BOOL m_bAllowZeroLenCells = FALSE;
  CString m_strText;
};

class CZGBoolColAttrib : public CZGColAttrib {
 public:
  static const char* const lpszTRUE;
  static const char* const lpszFALSE;

  CZGBoolColAttrib(CZebGrid* grid, int column);
  using CZGColAttrib::SetContents;
  BOOL SetContents(int row, BOOL value);
  BOOL GetContents(int row) const;

 protected:
  void SetStyle();
  using CZGColAttrib::SetStyle;
};

class CZGComboBoxColAttrib : public CZGColAttrib {
 public:
  CZGComboBoxColAttrib(CZebGrid* grid, CStringArray& choices, int column);
  int SetCurSel(int row, int index);
  int GetCurSel(int row) const;
  int GetContents(int row) const { return GetCurSel(row); }
  // The choice's text of the cell (empty when none).
  const char* GetCurSel(int row, CString& text) const;
  const char* GetContents(int row, CString& text) const { return GetCurSel(row, text); }

 protected:
  void SetStyle(CStringArray& choices);
  using CZGColAttrib::SetStyle;
};

class CZGPBtnColAttrib : public CZGColAttrib {
  DECLARE_DYNCREATE(CZGPBtnColAttrib)

 public:
  CZGPBtnColAttrib(CZebGrid* grid, int column);

 protected:
  CZGPBtnColAttrib();
  void SetStyle();
  using CZGColAttrib::SetStyle;
};

class CZGPtrColAttrib : public CZGColAttrib {
  DECLARE_DYNCREATE(CZGPtrColAttrib)

 public:
  CZGPtrColAttrib(CZebGrid* grid, int column);
  using CZGColAttrib::SetContents;
  BOOL SetContents(int row, void* item);
  virtual BOOL GetAndValidateContents(int row, void*& item);
  void* GetContents(int row);
  void GetContents(int row, void*& item) { item = GetContents(row); }
  BOOL ValidateContents(int row) override;
  BOOL ValidateColumn() override;
  // Hides the column; the range plays no part.
  BOOL SetStyle(CGXRange& range) override;

 protected:
  CZGPtrColAttrib();
};

class CZGStringColAttrib : public CZGColAttrib {
  DECLARE_DYNCREATE(CZGStringColAttrib)

 public:
  CZGStringColAttrib(CZebGrid* grid, int column);
  BOOL ValidateContents(int row) override;
  BOOL ValidateColumn() override;

 protected:
  CZGStringColAttrib();
};

// Element i is the attribute of column i + 1; the array owns its attributes.
class CZGColAttribArray : public CObArray {
 public:
  ~CZGColAttribArray() override;
  CZGColAttrib* GetAt(int column) const;
  int Add(CZGColAttrib* attribute);
  void Clean();
  void ReOrderColNumbers();
};
