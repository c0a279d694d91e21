#pragma once

#include <string>
#include <vector>

#include "platform/art/sprite_cache.h"

namespace engine {
class GameObject;
}

namespace kit {

// The least contrast a text must have against what lies under it: `normal`
// for ordinary text and `large` for large text. The default is the usual
// readable level; a high-contrast look passes its own (7:1 and 4.5:1).
struct ContrastRule {
    double normal = 4.5;
    double large = 3.0;

    // Large text is 24 CSS px and up. The 720-px-wide canvas is shown about
    // 360 CSS px wide on a phone, half its size, so that is 48 canvas px. The
    // engine draws one weight (no bold), so the bold limit never applies.
    static constexpr int kLargeFontSize = 48;

    double Required(int fontSize) const { return fontSize >= kLargeFontSize ? large : normal; }
};

// A visible text that reads too faintly on the face beneath it.
struct ContrastFault {
    std::string path;  // the text's object
    std::string text;
    double contrast = 0;
    double required = 0;
};

// Checks every active text under `root` (and `root` itself) against the
// pictures beneath it: the sprites of its ancestors and of the earlier
// siblings along the way that cover its centre, sampled from their drawn
// pixels where the text's letters lie, composed over the backdrop's
// gradient. The worst pixel counts, and a text's own alpha is blended in.
std::vector<ContrastFault> CheckTextContrast(const engine::GameObject& root,
                                             art::SpriteCache& sprites,
                                             const ContrastRule& rule = {});

}  // namespace kit
