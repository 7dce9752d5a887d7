// Tab stops of the list box fitted to its rows.
#include <algorithm>

#include "controls/list_box_logic.h"
#include "controls/stringex.h"

namespace {

constexpr DWORD kUsesTabStops = 0x0080;  // LBS_USETABSTOPS

}  // namespace

namespace kaldor {

std::vector<UINT> FitTabStops(const std::vector<CString>& rows, UINT minimumSpace, int dialogBaseUnitX,
                              const std::function<int(const CString&)>& textWidth) {
  const double space = minimumSpace == 0 ? 1.0 : static_cast<double>(minimumSpace);
  const double baseUnit = std::max(dialogBaseUnitX, 1);
  std::vector<UINT> stops;
  for (const CString& row : rows) {
    CStringArray fields;
    const int count = CStringEx::Tokenize(row, fields, "\t");
    for (int k = 0; k + 1 < count; ++k) {
      const auto width = static_cast<UINT>((textWidth(fields[k]) + space) * 4.0 / baseUnit + 0.5);
      if (static_cast<std::size_t>(k) < stops.size())
        stops[static_cast<std::size_t>(k)] = std::max(stops[static_cast<std::size_t>(k)], width);
      else
        stops.push_back(width);
    }
  }
  for (std::size_t k = 1; k < stops.size(); ++k) stops[k] += stops[k - 1];
  return stops;
}

}  // namespace kaldor

BOOL CListBoxLogic::SetTabStops() { return m_window ? m_window->SetTabStops(0, nullptr) : FALSE; }

BOOL CListBoxLogic::SetTabStops(const int& distance) { return m_window ? m_window->SetTabStops(1, &distance) : FALSE; }

BOOL CListBoxLogic::SetTabStops(int count, const int* stops) {
  return m_window ? m_window->SetTabStops(count, stops) : FALSE;
}

BOOL CListBoxLogic::SetTabStops(const CUIntArray& stops) {
  if (stops.GetSize() == 0) return FALSE;
  std::vector<int> values;
  for (int i = 0; i < stops.GetSize(); ++i) values.push_back(static_cast<int>(stops[i]));
  return SetTabStops(static_cast<int>(values.size()), values.data());
}

void CListBoxLogic::OptimizeTabStops(UINT minimumSpace) {
  if (!m_window || !(m_window->GetStyle() & kUsesTabStops)) return;
  std::vector<CString> rows;
  for (int i = 0; i < m_window->GetCount(); ++i) rows.push_back(m_window->GetText(i));
  const IListBoxWindow& window = *m_window;
  const std::vector<UINT> fitted =
      kaldor::FitTabStops(rows, minimumSpace, window.GetDialogBaseUnitX(),
                          [&window](const CString& text) { return window.GetTextWidth(text); });
  CUIntArray stops;
  for (UINT stop : fitted) stops.Add(stop);
  SetTabStops(stops);
}
