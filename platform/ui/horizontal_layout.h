#pragma once

// A row is a box laid out left to right (HorizontalLayout, in box_layout.h).
#include "platform/ui/box_layout.h"  // IWYU pragma: export
