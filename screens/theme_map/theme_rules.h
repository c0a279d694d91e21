#pragma once

#include <string>
#include <vector>

// The numbers of the theme map: where a theme number lies among the parts of
// three, how a closed theme opens, where the level row stands, and where the
// chests go in it.
class ThemeRules {
  public:
    static constexpr int kThemesPerPart = 3;

    // Themes 1 to 3 lie in part 0, 4 to 6 in part 1, ...
    static int PartOf(int theme) { return (theme - 1) / kThemesPerPart; }
    // The position in the part: 0, 1 or 2.
    static int PositionOf(int theme) { return theme % 3 == 0 ? 2 : theme % 3 - 1; }
    static int ThemeNumber(int part, int position) { return 3 * part + position + 1; }

    enum class Opening { FromStart, ByNormalLevel, ByPurchase };
    static Opening OpeningOf(int theme);
    // The Normal level that opens themes 5 to 14: 5 for theme 5, 50 for 14.
    static int OpeningLevel(int theme) { return 5 * theme - 20; }
    // The gold price of themes from 15: 200 for theme 15, 300 for theme 20.
    static int Price(int theme) { return 20 * theme - 100; }
    // The label a closed theme shows: "Level 15" for theme 7, "200" for 15,
    // nothing for an open one.
    static std::string ClosedLabel(int theme);

    // The level row's local x that keeps the current level in view: lastLevel
    // is the theme's progress (the next level to play) of levelCount levels.
    static float LevelRowX(int lastLevel, int levelCount);

    // Where each chest icon goes among the row's children: chest k right after
    // the button of its level, counting the chests before it.
    static std::vector<int> ChestChildIndices(const std::vector<int>& chestLevels);

    // The shift of a part that is not the chosen one when the chosen part is
    // `chosen` and the part open before it was `previous`: dy, over seconds
    // (0 for at once). Parts that do not move get dy 0.
    struct Move {
        float dy = 0;
        float seconds = 0;
        bool operator==(const Move&) const = default;
    };
    static Move OtherPartMove(int part, int chosen, int previous);
    // The shift of the chosen part itself, at once.
    static float ChosenPartMove(int chosen, int previous);
};
