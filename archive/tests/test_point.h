#pragma once
// A small archived record for the tests: an empty line, then "Pressure" and "Colour".
#include "archive/archive_ex.h"
#include "archive/object_ex.h"

namespace vorn::archive::testing {

class CTestPoint : public CObjectEx {
  DECLARE_DYNCREATE(CTestPoint)
 public:
  CTestPoint() { ++alive; }
  CTestPoint(double p, COLORREF c) : pressure(p), colour(c) { ++alive; }
  ~CTestPoint() override { --alive; }

  using CObjectEx::Serialize;
  void Serialize(CArchiveEx& ar) override {
    if (ar.IsStoring()) {
      ar.Write(CString(), nullptr);
      ar.Write(pressure, "Pressure");
      ar.WriteColor(colour, "Colour");
    } else {
      CString empty;
      ar.Read(empty, nullptr);
      ar.Read(pressure, "Pressure");
      ar.ReadColor(colour, "Colour");
    }
  }

  double pressure = 0;
  COLORREF colour = 0;
  static inline int alive = 0;
};

}  // namespace vorn::archive::testing
