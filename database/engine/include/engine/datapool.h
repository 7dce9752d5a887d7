#pragma once
// The Data Pool: the user's own database beside the permanent ones, number 0 of the link.
#include "engine/zeb_db.h"

class CDatapool : public CZebDb {
  DECLARE_DYNAMIC(CDatapool)
 public:
  CDatapool() = default;
};
