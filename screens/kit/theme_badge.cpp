/*
 * Gives each theme of a difficulty a badge number and turns that number into a sprite name. A
 * theme's candidates come from a table of known themes or, for a name not in it, from the first
 * word that has a badge. ForThemes then solves the whole list as a matching between themes and
 * badges, and hands unused badges to the themes left over. SpriteFor runs this for the difficulty
 * that holds the name, so a badge depends on the other themes of the list and on their order, and
 * adding or moving a theme can change its neighbours' pictures.
 */
#include "screens/kit/theme_badge.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "data/data_manager.h"
#include "platform/art/recipe_book.h"

namespace kit {

namespace {

// Badge numbers, in the order of the recipe book's theme badges: its glyph
// badges first, then the drawn ones.
enum Badge : int {
    // The values are used directly as indexes into the owner list of ForThemes, which has Count()
    // entries, so each must stay below the recipe book's badge count and keep to its order.
    kSun = 0,
    kUmbrella = 1,
    kCup = 2,
    kAnchor = 3,
    kPlane = 4,
    kKnight = 5,
    kSnow = 6,
    kClover = 7,
    kMusic = 8,
    kFlower = 9,
    kSmile = 10,
    kBolt = 11,
    kMoon = 12,
    kFish = 13,
    kLeaf = 14,
    kTree = 15,
    kMountain = 16,
    kHouse = 17,
    kBook = 18,
    kHeart = 19,
    kPaw = 20,
    kGear = 21,
    kDrop = 22,
    kFlame = 23,
    kWave = 24,
    kStar = 25,
    kEye = 26,
    kBulb = 27,
    kPadlock = 28,
    kBird = 29,
    kApple = 30,
    kPyramid = 31,
    kCompass = 32,
};

// A row has exactly three places, so a theme with fewer fitting badges fills up by repeating one.
// Fitting drops the repeats.
struct KnownTheme {
    std::string_view name;
    std::array<Badge, 3> fitting;  // best first; a repeat ends the row
};

// The themes of the game's content and the badges that fit each, best first.
// A difficulty's themes share these out among themselves.
constexpr std::array kKnownThemes = {
    // Easy.
    KnownTheme{"Little Pets", {kHeart, kPaw, kSmile}},
    KnownTheme{"Seaside Week", {kWave, kAnchor, kSun}},
    KnownTheme{"Forest Friends", {kTree, kClover, kLeaf}},
    KnownTheme{"Farm Year", {kClover, kLeaf, kApple}},
    KnownTheme{"Bedtime", {kMoon, kStar, kStar}},
    KnownTheme{"Puddle Play", {kDrop, kUmbrella, kUmbrella}},
    KnownTheme{"Baking Day", {kCup, kHeart, kHeart}},
    KnownTheme{"Garden Bugs", {kFlower, kLeaf, kClover}},
    KnownTheme{"Rainbow Colours", {kUmbrella, kSun, kDrop}},
    KnownTheme{"Park Fun", {kSmile, kTree, kClover}},
    KnownTheme{"Snowy Hills", {kSnow, kMountain, kMountain}},
    KnownTheme{"Zoo Trip", {kPaw, kSmile, kBird}},
    KnownTheme{"Bus Ride", {kPlane, kHouse, kHouse}},
    KnownTheme{"Fruit Stall", {kApple, kCup, kCup}},
    KnownTheme{"Moon and Stars", {kStar, kMoon, kMoon}},
    KnownTheme{"Bath Night", {kDrop, kMoon, kSmile}},
    // Medium.
    KnownTheme{"Island Voyage", {kAnchor, kWave, kCompass}},
    KnownTheme{"Honey Bees", {kFlower, kHeart, kHeart}},
    KnownTheme{"Kitchen Helpers", {kCup, kApple, kApple}},
    KnownTheme{"Train Journey", {kPlane, kCompass, kCompass}},
    KnownTheme{"Rock Pools", {kFish, kWave, kWave}},
    KnownTheme{"Busy Town", {kHouse, kPlane, kPlane}},
    KnownTheme{"Autumn Leaves", {kLeaf, kTree, kTree}},
    KnownTheme{"Music Makers", {kMusic, kStar, kStar}},
    KnownTheme{"Vegetable Garden", {kClover, kLeaf, kFlower}},
    KnownTheme{"Market Day", {kApple, kCup, kCup}},
    KnownTheme{"Mountain Lake", {kMountain, kAnchor, kWave}},
    KnownTheme{"Clever Birds", {kBird, kEye, kEye}},
    KnownTheme{"Weather Watch", {kUmbrella, kSun, kBolt}},
    KnownTheme{"Dinosaur Days", {kPaw, kMountain, kMountain}},
    KnownTheme{"Campfire Night", {kFlame, kMoon, kStar}},
    KnownTheme{"Circus Week", {kSmile, kStar, kMusic}},
    // Hard.
    KnownTheme{"Keeper of the Light", {kAnchor, kWave, kBulb}},
    KnownTheme{"Our Solar System", {kSun, kStar, kMoon}},
    KnownTheme{"Coral Reef", {kFish, kWave, kWave}},
    KnownTheme{"The Clockmaker", {kGear, kKnight, kKnight}},
    KnownTheme{"Rainforest Canopy", {kTree, kLeaf, kClover}},
    KnownTheme{"Volcanoes", {kFlame, kMountain, kBolt}},
    KnownTheme{"Heart and Lungs", {kHeart, kHeart, kHeart}},
    KnownTheme{"Polar Nights", {kSnow, kMoon, kStar}},
    KnownTheme{"River Delta", {kDrop, kWave, kAnchor}},
    KnownTheme{"Robots at Work", {kGear, kBolt, kBulb}},
    KnownTheme{"Night Garden", {kMoon, kFlower, kStar}},
    KnownTheme{"Bridge Builders", {kHouse, kKnight, kGear}},
    KnownTheme{"Ocean Giants", {kFish, kWave, kAnchor}},
    KnownTheme{"Paper and Ink", {kBook, kKnight, kKnight}},
    KnownTheme{"Mountain Rescue", {kMountain, kSnow, kHeart}},
    KnownTheme{"Pyramids and Pharaohs", {kPyramid, kSun, kKnight}},
    // Pro.
    KnownTheme{"Balloon Expedition", {kPlane, kCompass, kSun}},
    KnownTheme{"The Living Earth", {kClover, kLeaf, kTree}},
    KnownTheme{"Great Inventions", {kBulb, kGear, kBolt}},
    KnownTheme{"Deep Sea Explorers", {kFish, kAnchor, kWave}},
    KnownTheme{"Great Migrations", {kBird, kPlane, kCompass}},
    KnownTheme{"Storm Chasers", {kBolt, kUmbrella, kUmbrella}},
    KnownTheme{"Scribes and Scrolls", {kBook, kKnight, kKnight}},
    KnownTheme{"Northern Forests", {kTree, kSnow, kLeaf}},
    KnownTheme{"Secret Life of Plants", {kLeaf, kFlower, kClover}},
    KnownTheme{"Brain and Senses", {kEye, kHeart, kBulb}},
    KnownTheme{"Towers and Domes", {kHouse, kKnight, kKnight}},
    KnownTheme{"Codes and Ciphers", {kPadlock, kKnight, kKnight}},
    KnownTheme{"Birds of Prey", {kBird, kEye, kEye}},
    KnownTheme{"Kitchen Chemistry", {kCup, kFlame, kDrop}},
    KnownTheme{"Map Makers", {kCompass, kPlane, kStar}},
    KnownTheme{"Ancient Libraries", {kBook, kKnight, kPyramid}},
};

// Ignores letter case. The sizes are compared first because std::equal is given no end for b and
// would read past a shorter one. The casts matter too, as std::tolower is undefined for a negative
// char.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Kuhn's augmenting path: gives theme `i` a fitting badge, moving themes
// matched before to another of theirs where that frees one.
bool Match(std::size_t i, const std::vector<std::vector<int>>& fitting, std::vector<int>& owner,
           std::vector<int>& badges, std::vector<bool>& tried) {
    // Badges are tried best first, and a taken one is still won if its owner can move. With Puddle
    // Play on 22, Rainbow Colours on 1 and Bath Night arriving, Bath Night asks for 22, Puddle
    // Play then asks for 1, and Rainbow Colours moves to the free 0. The badges end as 1, 0 and
    // 22.
    for (const int b : fitting[i]) {
        const auto slot = static_cast<std::size_t>(b);
        if (tried[slot]) {
            continue;
        }
        // Marked before the recursion, so that a chain of themes wanting each other's badges
        // cannot go round for ever.
        tried[slot] = true;
        if (owner[slot] < 0 ||
            Match(static_cast<std::size_t>(owner[slot]), fitting, owner, badges, tried)) {
            // An owner that moved has already recorded its new badge, so its old slot is simply
            // overwritten here. Both lists change together: badges[i] is b exactly when owner[b]
            // is i. A matched theme may change badge but does not lose its place.
            owner[slot] = static_cast<int>(i);
            badges[i] = b;
            return true;
        }
    }
    return false;
}

// ForName splits names at anything that is not a letter and lowers the case, so a word with a
// capital, a space, a hyphen or a digit would not be found.
struct Keyword {
    std::string_view word;
    Badge badge;
};

// Whole words of a theme's name, lower case. The name's words are looked up
// in their order and the first one found decides ("Zoo Trip" is the zoo's).
constexpr std::array kKeywords = {
    Keyword{"storm", kBolt},       Keyword{"storms", kBolt},       Keyword{"volcanoes", kBolt},
    Keyword{"volcano", kBolt},     Keyword{"inventions", kBolt},   Keyword{"robots", kBolt},
    Keyword{"snow", kSnow},        Keyword{"snowy", kSnow},        Keyword{"winter", kSnow},
    Keyword{"polar", kSnow},       Keyword{"northern", kSnow},     Keyword{"mountain", kSnow},
    Keyword{"rain", kUmbrella},    Keyword{"puddle", kUmbrella},   Keyword{"weather", kUmbrella},
    Keyword{"rainbow", kUmbrella}, Keyword{"sea", kAnchor},        Keyword{"seaside", kAnchor},
    Keyword{"ocean", kAnchor},     Keyword{"coral", kAnchor},      Keyword{"tide", kAnchor},
    Keyword{"island", kAnchor},    Keyword{"river", kAnchor},      Keyword{"lake", kAnchor},
    Keyword{"harbour", kAnchor},   Keyword{"light", kAnchor},      Keyword{"music", kMusic},
    Keyword{"circus", kMusic},     Keyword{"song", kMusic},        Keyword{"baking", kCup},
    Keyword{"kitchen", kCup},      Keyword{"coffee", kCup},        Keyword{"market", kCup},
    Keyword{"fruit", kCup},        Keyword{"campfire", kCup},      Keyword{"garden", kFlower},
    Keyword{"bugs", kFlower},      Keyword{"bees", kFlower},       Keyword{"plants", kFlower},
    Keyword{"flowers", kFlower},   Keyword{"forest", kClover},     Keyword{"forests", kClover},
    Keyword{"farm", kClover},      Keyword{"park", kClover},       Keyword{"meadow", kClover},
    Keyword{"leaves", kClover},    Keyword{"rainforest", kClover}, Keyword{"earth", kClover},
    Keyword{"delta", kAnchor},     Keyword{"dinosaur", kClover},   Keyword{"sun", kSun},
    Keyword{"sunny", kSun},        Keyword{"solar", kSun},         Keyword{"moon", kMoon},
    Keyword{"stars", kMoon},       Keyword{"pets", kSmile},        Keyword{"zoo", kSmile},
    Keyword{"fun", kSmile},        Keyword{"smiles", kSmile},      Keyword{"bedtime", kMoon},
    Keyword{"bath", kSmile},       Keyword{"heart", kSmile},       Keyword{"birds", kSmile},
    Keyword{"travel", kPlane},     Keyword{"trip", kPlane},        Keyword{"bus", kPlane},
    Keyword{"train", kPlane},      Keyword{"balloon", kPlane},     Keyword{"migrations", kPlane},
    Keyword{"map", kPlane},        Keyword{"town", kPlane},        Keyword{"chess", kKnight},
    Keyword{"codes", kKnight},     Keyword{"clockmaker", kKnight}, Keyword{"towers", kKnight},
    Keyword{"bridge", kKnight},    Keyword{"scribes", kKnight},    Keyword{"libraries", kKnight},
    Keyword{"paper", kKnight},     Keyword{"brain", kKnight},      Keyword{"pyramids", kKnight},
};

// Compares whole words exactly, which is why "storm" and "storms" each have an entry. The -1 for
// no match cannot be mistaken for a badge, as those start at 0.
int Lookup(std::string_view word) {
    for (const Keyword& k : kKeywords) {
        if (k.word == word) {
            return k.badge;
        }
    }
    return -1;
}

}  // namespace

// Collects runs of letters and looks each up as it ends. "A Winter Song" finds nothing for "a",
// then returns 6 for "winter" without reaching "song".
int ThemeBadge::ForName(const std::string& themeName) {
    std::string word;
    for (std::size_t i = 0; i <= themeName.size(); ++i) {
        // The loop runs one step past the end and sees a space there, so that the last word is
        // looked up like the others.
        const char c = i < themeName.size() ? themeName[i] : ' ';
        if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        // Several separators in a row leave the word empty, and there is nothing to look up.
        if (!word.empty()) {
            if (const int badge = Lookup(word); badge >= 0) {
                return badge;
            }
            word.clear();
        }
    }
    return -1;
}

// The count is used as a divisor in Sprite and ForThemes, so the recipe book must have at least
// one theme badge.
int ThemeBadge::Count() {
    return static_cast<int>(art::RecipeBook::ThemeBadgeCount());
}

std::vector<int> ThemeBadge::Fitting(const std::string& themeName) {
    std::vector<int> out;
    for (const KnownTheme& known : kKnownThemes) {
        if (SameName(known.name, themeName)) {
            for (const Badge b : known.fitting) {
                // Keeps the order and skips repeats: Bedtime's row gives 12 and 25, and Heart and
                // Lungs gives 19 alone.
                if (std::find(out.begin(), out.end(), b) == out.end()) {
                    out.push_back(b);
                }
            }
            return out;
        }
    }
    // Reached only by names outside the table, which get one candidate at most.
    if (const int badge = ForName(themeName); badge >= 0) {
        out.push_back(badge);
    }
    return out;
}

// Works in two passes. All themes are matched to fitting badges first, and only then do the rest
// take what is free; in a single pass, a theme without a fitting badge could take one that a later
// theme needs.
std::vector<int> ThemeBadge::ForThemes(const std::vector<std::string>& themeNames) {
    const auto count = static_cast<std::size_t>(Count());
    std::vector<std::vector<int>> fitting;
    for (const std::string& name : themeNames) {
        fitting.push_back(Fitting(name));
    }
    std::vector<int> owner(count, -1);
    std::vector<int> badges(themeNames.size(), -1);
    for (std::size_t i = 0; i < themeNames.size(); ++i) {
        // Each theme starts a search of its own, so the marks must be fresh; old ones would hide
        // badges that could still be freed.
        std::vector<bool> tried(count, false);
        // The result is not needed, since a theme that finds no badge keeps its -1 for the pass
        // below.
        Match(i, fitting, owner, badges, tried);
    }
    for (std::size_t i = 0; i < themeNames.size(); ++i) {
        if (badges[i] >= 0) {
            continue;
        }
        // The first badge nobody has; with more themes than badges, they repeat in turn.
        const auto free = std::find(owner.begin(), owner.end(), -1);
        if (free == owner.end()) {
            // With 33 badges all taken, the theme at index 34 gets 34 % 33 = 1. The owner entry
            // stays with the theme that had the badge first.
            badges[i] = static_cast<int>(i % count);
            continue;
        }
        *free = static_cast<int>(i);
        // The position in owner is the badge number. The slot now holds i, so the next leftover
        // theme's search passes over it.
        badges[i] = static_cast<int>(free - owner.begin());
    }
    return badges;
}

std::string ThemeBadge::Sprite(int badge) {
    const int count = Count();
    // Wraps a number outside the range. The remainder of a negative number is negative or zero in
    // C++, hence the added count: with 33 badges, -1 becomes 32 and 33 becomes 0.
    return "theme/" + std::to_string(((badge % count) + count) % count);
}

// The first difficulty that has the name decides. Nothing is kept between calls, so each one
// collects the titles and matches that whole difficulty again.
std::string ThemeBadge::SpriteFor(const DataManager& data, const std::string& themeName) {
    for (const LevelDifficulty difficulty : kAllDifficulties) {
        std::vector<std::string> names;
        for (int t = 0; t < data.GetThemeCount(difficulty); ++t) {
            names.push_back(data.GetThemeTitle(difficulty, t));
        }
        // Unlike the table lookup, this comparison is case-sensitive, so a name in other capitals
        // goes on to the fallback below.
        const auto at = std::find(names.begin(), names.end(), themeName);
        if (at != names.end()) {
            return Sprite(ForThemes(names)[static_cast<std::size_t>(at - names.begin())]);
        }
    }
    const std::vector<int> fitting = Fitting(themeName);
    return Sprite(fitting.empty() ? 0 : fitting.front());
}

}  // namespace kit
