#include "dataobjects/base_data_obj.h"

IMPLEMENT_DYNAMIC(CBaseDataObj, CObject)
