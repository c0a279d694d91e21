#pragma once

#include "platform/engine/template.h"

// The look of the challenge failure: a kit dialog with a ribbon, the run-out
// clock and the three choices stacked under it (the skip, a video, on top).
class ChallengeFailureView {
  public:
    static constexpr const char* kName = "ChallengeFailure";

    static engine::Template Make();
};
