#include "test_point.h"

namespace vorn::archive::testing {

IMPLEMENT_DYNCREATE(CTestPoint, CObjectEx)

}  // namespace vorn::archive::testing
