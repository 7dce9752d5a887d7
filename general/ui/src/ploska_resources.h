#pragma once
// The library's own resources (dialog templates, the update picture): the library makes them
// the current resource module while it makes its windows, whoever calls.
#include "core/resources.h"

namespace general {

HINSTANCE PloskaResources();

}  // namespace general
