#pragma once
// The map view's dialogs: the map attributes, the coordinate choice and the list of the
// selected wells. Each runs modal over the library's own templates.
#include <vector>

#include "maps/map_coordinates.h"
#include "maps/map_object.h"
#include "ui/dialog.h"

namespace vorn::maps {

class CMapAttributesDlg : public CDialog {
 public:
  static constexpr UINT IDD = 300;
  static constexpr int kShowNames = 1001;
  static constexpr int kSymbolSize = 1002;
  static constexpr int kSurface = 1003;
  static constexpr int kBottomHole = 1004;

  CMapAttributesDlg(const CMapAttributes& attributes, CWnd* parent);
  INT_PTR DoModal() override;
  const CMapAttributes& GetAttributes() const { return m_attributes; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CMapAttributes m_attributes;
};

class CCoordinateSelectionDlg : public CDialog {
 public:
  static constexpr UINT IDD = 301;
  static constexpr int kList = 1010;

  CCoordinateSelectionDlg(std::vector<CCoordinateChoice> choices, int chosen, CWnd* parent);
  INT_PTR DoModal() override;
  int GetChosen() const { return m_nChosen; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  std::vector<CCoordinateChoice> m_choices;
  int m_nChosen;
};

class CSelectedWellsDlg : public CDialog {
 public:
  static constexpr UINT IDD = 302;
  static constexpr int kList = 1020;
  static constexpr int kCount = 1021;

  CSelectedWellsDlg(std::vector<CString> names, CWnd* parent);
  INT_PTR DoModal() override;

 protected:
  BOOL OnInitDialog() override;

 private:
  std::vector<CString> m_names;
};

}  // namespace vorn::maps
