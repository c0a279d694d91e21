#pragma once

#include <string>

#include "data/mode_type.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

class TitlePartBase;
namespace engine {
class GameObject;
}

// What the game scene asks of the title part of either kind, in one place.
class TitlePartCalls {
  public:
    // Fills the part once the board is ready (the kind's SetUI).
    static void SetUI(TitlePartBase& title, const std::string& sTitle, const std::string& sSentence,
                      const std::string& sWord, const std::string& sStatus);
    // A found word, in the list modes.
    static void CollectWord(TitlePartBase& title, const std::string& sWord);
    // Stops the challenge countdown and gives the time it ran.
    static float StopCountdown(TitlePartBase& title);
    // The node of the theme sentence; null for the word list.
    static engine::GameObject* SentenceNode(TitlePartBase& title);
    // Theme mode: a copy of the found word flies from the grid, from `from`
    // (a world position), to its place in the sentence, on the background of
    // its line's colour `spr`.
    static void FlyWord(TitlePartBase& title, const std::string& sWord, engine::Vector3 from,
                        const engine::Sprite& spr);
};
