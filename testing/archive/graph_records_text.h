#pragma once
// The archive records of a graph's window, axes and results box as the text they are saved as:
// two graphs that give the same text are the same to a file.
#include <string>

#include "graph/graph_object.h"

namespace torvix::test {

std::string ArchivedRecords(CGraphObject& graph);

}  // namespace torvix::test
