#pragma once

#include <string>
#include <vector>

#include "screens/kit/text_style.h"

namespace engine {
class GameObject;
}

namespace kit {

// A visible text that does not sit as the look asks.
struct TextFitFault {
    std::string path;  // the text's object
    std::string text;
    std::string why;
};

// Checks every active text under `root` (and `root` itself): none runs out
// of its box (wider than it, or taller once grown past the size it was asked
// for), and every kit text is at its look's size, or as large as its box
// holds and never smaller than it was asked for.
std::vector<TextFitFault> CheckTextFit(const engine::GameObject& root, const Look& look);

}  // namespace kit
