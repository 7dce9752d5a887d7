#pragma once
// One row of the formation-compressibility table: a net overburden pressure and the porosity
// there as a fraction of the initial porosity.
#include "archive/object_ex.h"

class CReservoirCumCf : public CObjectEx {
  DECLARE_DYNCREATE(CReservoirCumCf)
 public:
  CReservoirCumCf() = default;
  CReservoirCumCf(double netOverburden, double porosity) : m_dNetOverburden(netOverburden), m_dPorosity(porosity) {}

  double GetNetOverburden() const { return m_dNetOverburden; }
  void SetNetOverburden(double value) { m_dNetOverburden = value; }
  double GetPorosity() const { return m_dPorosity; }
  void SetPorosity(double value) { m_dPorosity = value; }
  // The reservoir pressure of the row under the overburden pressure pob.
  double GetPres(double pob) const { return pob - m_dNetOverburden; }

 private:
  double m_dNetOverburden = 0.0;  // psia
  double m_dPorosity = 0.0;       // fraction of the initial porosity
};
