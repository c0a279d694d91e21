#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

// The panel above the letter grid: the level's title and what to look for.
// Two kinds derive from it, the word list (NormalTitlePart) and the theme
// sentence (ThemeTitlePart). The level flow creates one per game scene under
// "GameCanvas/TitlePartNode", records it in TemplateManager and fills it once
// with SetUI when the board is ready.
class TitlePartBase : public engine::Component {
  public:
    // Set with the template.
    engine::Ref<engine::Text> m_textTitle;
    engine::Ref<engine::GameObject> longChain;   // shown by default
    engine::Ref<engine::GameObject> shortChain;  // hidden by default

    // What SetUI was given. The two lists only ever grow.
    std::string m_sTitle;
    std::string m_sSentence;
    std::vector<std::string> m_listWord;  // the level's words, in board order
    std::vector<int> m_listWordStatus;    // per word: 1 found, 0 not found

    // Where the panel sits above an Easy or Medium grid, and above the taller
    // Hard and Pro grids (which move it there themselves).
    static constexpr float kLocalY = 430;
    static constexpr float kLocalYTallGrid = 445;

    // Swaps the long chain for the short one (the lifted panel of a Hard or Pro grid
    // leaves less room).
    void ChangeShortChain();

    // Before the first frame: scale 1 at (0, kLocalY).
    void SetTransform();

    // Splits a ";"-separated list into its non-empty pieces.
    static std::vector<std::string> SplitList(std::string_view text);

    // A word of the level was found: the part marks it in its list.
    virtual void CollectWord(const std::string& /*sWord*/) {}

  protected:
    void Start() override;

    // Fills the shared fields; each kind's public SetUI calls it first.
    // sWord and sStatus are ";"-terminated lists ("CAT;DOG;" and "0;1;").
    void SetUI(const std::string& sTitle, const std::string& sSentence, const std::string& sWord,
               const std::string& sStatus);
};
