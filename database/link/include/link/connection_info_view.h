#pragma once
// What the connection-information dialog shows, read without a display: the Data Pool's data
// source and the permanent databases' (the first field of their family INI entries), one row
// per filter connected to the Data Pool, and the rule of identifier texts.
#include <array>
#include <vector>

#include "core/cstring.h"

class CDatabaseLink;

struct CConnectionInfoView {
  CString caption;  // "List of <filter> Connections"
  std::array<CString, 3> headers;
  std::vector<std::array<CString, 3>> rows;  // filter name, entity count, time connected
  CString dataPool;
  std::vector<CString> permanent;
  std::array<CString, 3> identifierParts;  // " " where the rule has no part
  bool localNames = false;
};

CConnectionInfoView LoadConnectionInfoView(CDatabaseLink& link);
