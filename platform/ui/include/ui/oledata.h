#pragma once
// Clipboard formats by name and the source of a drag and drop: the data offered, in each of
// its formats, as bytes. Formats are registered once by name and keep their id for the life of
// the program; data is values only, so a drop can check what it receives.
#include <map>
#include <vector>

#include "core/cstring.h"
#include "ui/cmdtarget.h"

class CWnd;

using CLIPFORMAT = UINT;
using DROPEFFECT = DWORD;
constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
constexpr DROPEFFECT DROPEFFECT_LINK = 4;

// The id of a named format, the same for the same name; 0 for an empty name.
UINT RegisterClipboardFormat(LPCTSTR lpszFormat);
// The name a format was registered with; empty for an unknown id.
CString GetClipboardFormatName(UINT format);

class CPoint;

// What a drop offers: the formats, and the bytes of those whose data has arrived.
class COleDataObject {
 public:
  COleDataObject() = default;
  // The data a source offers, as a drop in this process receives it.
  explicit COleDataObject(const class COleDataSource& source);
  BOOL IsDataAvailable(CLIPFORMAT cfFormat) const;
  // The bytes of the format; null when none arrived.
  const std::vector<BYTE>* GetData(CLIPFORMAT cfFormat) const;
  // A format offered, its data to come.
  void Offer(CLIPFORMAT cfFormat);
  void SetData(CLIPFORMAT cfFormat, std::vector<BYTE> data);

 private:
  std::map<CLIPFORMAT, std::vector<BYTE>> m_data;
  std::vector<CLIPFORMAT> m_offered;
};

// Makes a window a drop target: the drag's enter, moves, leave and drop go to the virtuals
// here, which hand them to the window's view (CView::OnDragEnter ...). Data comes in the
// formats registered when the target was.
class COleDropTarget : public CCmdTarget {
  DECLARE_DYNAMIC(COleDropTarget)

 public:
  COleDropTarget() = default;
  ~COleDropTarget() override;
  BOOL Register(CWnd* pWnd);
  void Revoke();

  virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  virtual void OnDragLeave(CWnd* pWnd);

 private:
  CWnd* m_pWnd = nullptr;
};

class COleDataSource : public CCmdTarget {
  DECLARE_DYNAMIC(COleDataSource)

 public:
  COleDataSource() = default;
  // The data of the format, replacing what was offered in it before.
  void CacheData(CLIPFORMAT cfFormat, std::vector<BYTE> data);
  const std::vector<BYTE>* GetCachedData(CLIPFORMAT cfFormat) const;
  void Empty() { m_data.clear(); }
  // Runs the drag from the window under the mouse until the drop or its cancel; the effect
  // the drop took, or DROPEFFECT_NONE.
  DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, CWnd* pSource = nullptr);

 private:
  std::map<CLIPFORMAT, std::vector<BYTE>> m_data;
};
