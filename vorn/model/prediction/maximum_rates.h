#pragma once
// CMaximumRates: the field's maximum-rate schedule, points of days and rate, and the rate at
// the start.
#include <vector>

class CArchiveEx;

class CMaximumRates {
 public:
  struct Point {
    double days = 0.0;
    double qmax = 0.0;
  };

  double GetInitialRate() const { return m_dInitialRate; }
  void SetInitialRate(double rate) { m_dInitialRate = rate; }
  int GetCount() const { return static_cast<int>(m_Points.size()); }
  // Indexes outside the schedule read 0 and are not written.
  double GetDays(int i) const;
  double GetQMax(int i) const;
  void SetDays(int i, double days);
  void SetQMax(int i, double rate);
  // Points (0, 0) before index i; points removed from index i (clipped).
  void InsertPoints(int i, int k);
  void RemovePoints(int i, int k);

  // Sections "Field Data" and "Maximum Rates", read only from files of version 2.14 on; a
  // damaged section changes nothing.
  void Serialize(CArchiveEx& archive);

 private:
  double m_dInitialRate = 0.0;
  std::vector<Point> m_Points;
};
