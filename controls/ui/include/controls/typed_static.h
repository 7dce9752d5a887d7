#pragma once
// The typed statics: static windows of the window layer over the logic of static_logic.h,
// painted in their own colours or, by default, in the parent's background.
#include "controls/control_colours.h"
#include "controls/static_logic.h"
#include "controls/logic_link.h"
#include "controls/window_adapters.h"
#include "ui/controls.h"
#include "ui/msgmap.h"

// Black on the parent's background (SetBkColor(kaldor::kNoColour)) until told otherwise.
class CStaticShell : public kaldor::TColouredControl<CStatic> {
  DECLARE_DYNAMIC(CStaticShell)

 public:
  ~CStaticShell() override;

  HBRUSH CtlColor(CDC* dc, UINT ctlColor);

 protected:
  explicit CStaticShell(CStaticLogic& logic) : TColouredControl(RGB(0, 0, 0), kaldor::kNoColour), m_logic(logic) {}
  void ReleaseLogic() { m_logic.Release(); }

  void PreSubclassWindow() override;
  void OnClose();
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  kaldor::TLogicLink<CStaticLogic> m_logic;
  kaldor::CTextWindowAdapter m_adapter{*this};
};

template <class Logic>
class TStaticControl : public CStaticShell, public Logic {
 public:
  TStaticControl() : CStaticShell(static_cast<Logic&>(*this)) {}
  ~TStaticControl() override { ReleaseLogic(); }
  using Logic::GetWindowText;
  using Logic::SetWindowText;
  using CStaticShell::GetWindow;
};

class CStringStatic : public TStaticControl<CStaticLogic> {
 public:
  const char* operator=(const char* text) {
    SetWindowText(text);
    return text;
  }
};

template <class Logic>
class TTypedStatic : public TStaticControl<Logic> {
 public:
  using Logic::operator=;
};

using CShortStatic = TTypedStatic<CShortStaticLogic>;
using CUShortStatic = TTypedStatic<CUShortStaticLogic>;
using CLongStatic = TTypedStatic<CLongStaticLogic>;
using CULongStatic = TTypedStatic<CULongStaticLogic>;
using CDoubleStatic = TTypedStatic<CDoubleStaticLogic>;
using CDateStatic = TTypedStatic<CDateStaticLogic>;
