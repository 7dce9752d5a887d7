#pragma once
// The start-up splash: the splash picture in a bare window on top of the main frame, for five
// seconds or until the first key or mouse press (which it takes); its end shows the main
// window and the project picker.
#include "ui/wnd.h"

class CSplashWnd : public CWnd {
 public:
  CSplashWnd() = default;
  ~CSplashWnd() override;

  // The splash switch and the show command the main window takes when the splash goes.
  static void EnableSplashScreen(int nShowCommand, BOOL bEnable);
  static BOOL IsSplashEnabled();
  // Shows the splash over the main frame unless it is off, shown already, or has no picture.
  static void ShowSplashScreen(CWnd* pParentWnd);
  // While a splash is up a key or button press ends it and is taken (TRUE).
  static BOOL PreTranslateAppMessage(MSG* pMsg);
  static CSplashWnd* GetSplash();
  // Ends the splash: the main window shown with the saved command and centred, then the picker.
  void HideSplashScreen();

 protected:
  BOOL Create(CWnd* pParentWnd);
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnPaint();
  void OnTimer(UINT_PTR nIDEvent);
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  CBitmap m_bitmap;
};
