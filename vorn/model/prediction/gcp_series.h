#pragma once
// CGCPSeries: the gas-cap production schedule of the prediction settings, cumulative gas
// produced from the gas cap (Gpg) against days from the project start.
#include <vector>

#include "core/wintypes.h"

class CArchiveEx;
class CProductionArray;

class CGCPSeries {
 public:
  struct Point {
    double time = 0.0;
    double gpg = 0.0;
    bool operator==(const Point&) const = default;
  };

  BOOL IsEqual(const CGCPSeries& other) const { return m_Points == other.m_Points; }
  void Assign(const CGCPSeries& other) { m_Points = other.m_Points; }

  int GetCount() const { return static_cast<int>(m_Points.size()); }
  // Indexes outside the schedule read 0 and are not written.
  double GetTime(int i) const;
  double GetGpg(int i) const;
  void SetTime(int i, double t);
  void SetGpg(int i, double g);
  // The change from the point before (Gpg(0) for the first).
  double GetDeltaGpg(int i) const;
  // Changes point i's Gpg by delta - GetDeltaGpg(i) and every later one alike, so that the
  // later changes stay.
  void SetDeltaGpg(int i, double delta);
  // k points (0, 0) before index i; k points from index i (clipped to the schedule).
  void InsertPoints(int i, int k);
  void RemovePoints(int i, int k);
  // One point per production record, at its days, with Gpg 0.
  void SetTimesFrom(const CProductionArray& history);
  void Sort();
  BOOL IsAllZero() const;
  // Gp of the production history at point i's time.
  double GetGp(int i, const CProductionArray& history) const;
  // Gpg at a time: 0 before the first point, the last Gpg at or beyond the last point, else
  // the straight line between the neighbours (the earlier one's Gpg when they lie together).
  double Interpolate(double t) const;

  // The section "Gas Cap Production". Loading goes to the section by name (there is no
  // empty line to read first) and changes nothing when the section is damaged.
  void Serialize(CArchiveEx& archive);
  // Reads the section; false, and the schedule unchanged, when it is not whole.
  bool Load(CArchiveEx& archive);

 private:
  std::vector<Point> m_Points;
};
