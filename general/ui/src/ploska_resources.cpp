#include "ploska_resources.h"

namespace general {

HINSTANCE PloskaResources() { return FindResourceModule("ploska32"); }

}  // namespace general
