#pragma once
// The records of a graph's settings: fixed runs of key lines, nested where a setting holds
// another (a title holds its font, an axis its title, tick labels and tick marks). Readers
// fill the caller's object only when the whole record has been read; on failure they return
// what HandleError returns and leave the object unchanged.
#include "core/logfont.h"
#include "graph/graph_types.h"
#include "graph/legend.h"
#include "graph/rect_tracker.h"
#include "graph/results_wnd.h"

class CArchiveEx;

int ReadRecord(CArchiveEx& archive, LOGFONT& font);
int WriteRecord(CArchiveEx& archive, LOGFONT& font);
int ReadRecord(CArchiveEx& archive, _TEXT& text);
int WriteRecord(CArchiveEx& archive, _TEXT& text);
int ReadRecord(CArchiveEx& archive, CRectTracker& tracker);
int WriteRecord(CArchiveEx& archive, CRectTracker& tracker);
// The legend and the results box keep their own tracker state when read.
int ReadRecord(CArchiveEx& archive, CLegend& legend);
int WriteRecord(CArchiveEx& archive, CLegend& legend);
int ReadRecord(CArchiveEx& archive, CResultsWnd& results);
int WriteRecord(CArchiveEx& archive, CResultsWnd& results);
int ReadRecord(CArchiveEx& archive, _GEOMETRY& geometry);
int WriteRecord(CArchiveEx& archive, _GEOMETRY& geometry);
int ReadRecord(CArchiveEx& archive, _AXIS& axis);
int WriteRecord(CArchiveEx& archive, _AXIS& axis);
int ReadRecord(CArchiveEx& archive, _TICKLABEL& labels);
int WriteRecord(CArchiveEx& archive, _TICKLABEL& labels);
int ReadRecord(CArchiveEx& archive, TICKMARK& ticks);
int WriteRecord(CArchiveEx& archive, TICKMARK& ticks);
int ReadRecord(CArchiveEx& archive, _WINDOW& window);
int WriteRecord(CArchiveEx& archive, _WINDOW& window);
