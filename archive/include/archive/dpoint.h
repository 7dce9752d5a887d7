#pragma once
// A point of two doubles in graph units, shared by the graph engine, the archive and the
// data objects.

struct DPOINT {
  double x;
  double y;
};
