#pragma once

// A column is a box laid out top to bottom (VerticalLayout, in box_layout.h).
#include "platform/ui/box_layout.h"  // IWYU pragma: export
