#pragma once

#include <vector>

#include "board/board.h"
#include "data/mode_type.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class CharPart;
class DataManager;
namespace engine {
class GameObject;
}

// The lessons of a first game. On the very first Normal level a hand drags across the board's
// first word again and again, the word's letters lighting up as it passes, then rests at the
// word's end, waiting for the player to do the same; a Skip button over the props ends it at
// once. On the first Theme level one line over the props says what the sentence and the book
// are; a tap on it ends it. Either goes once the player has found a word, and never shows
// again: its end is saved.
class FirstLesson : public engine::Component {
  public:
    enum class Kind { None, Drag, Sentence };

    static constexpr const char* kName = "FirstLesson";
    static constexpr const char* kSkipName = "BtSkipLesson";
    static constexpr const char* kLineName = "LessonLine";
    static constexpr const char* kLineText =
        "Found words fill the sentence above; a full one goes into your book.";
    // One round of the hand: it shows at the first letter, drags to the last, rests there.
    static constexpr float kAppearSeconds = 0.4f;
    static constexpr float kDragSeconds = 1.2f;
    static constexpr float kRestSeconds = 1.0f;

    // The lesson a level shows: the drag on Normal level 1 while the player has never passed
    // it (a replay shows none), the line on a Theme level while no theme level was ever
    // done; none once it has gone before.
    static Kind For(DataManager& data, ModeType mode, int levelNumber);

    // Lays the lesson over the scene's canvas for the board the grid shows, its controls over
    // the props row. A board with a word already found ends it at once.
    static FirstLesson& Show(engine::GameObject& canvas, engine::GameObject& props, CharPart& grid,
                             DataManager& data, Kind kind);

    Kind kind() const { return kind_; }
    // Ends the lesson for good (the skip button, the line tapped).
    void Skip() { End(); }

  protected:
    void Update(float dt) override;

  private:
    void End();
    // The hand and the lit letters where the round has them, or hidden.
    void PlaceHand();

    Kind kind_ = Kind::None;
    engine::Ref<CharPart> grid_;
    engine::Ref<DataManager> data_;
    engine::Ref<engine::GameObject> hand_;
    engine::Ref<engine::GameObject> control_;  // the skip button or the line
    std::vector<engine::Ref<engine::GameObject>> glows_;
    WordGame::Board::WordPlacement word_;
    std::size_t foundAtStart_ = 0;
    float clock_ = 0;
    bool ended_ = false;
};
