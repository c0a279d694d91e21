#include "screens/kit/theme_badge.h"

#include <array>
#include <cctype>
#include <string_view>

#include "platform/art/recipe_book.h"

namespace kit {

namespace {

// Badge numbers, in the order of the recipe book's theme glyphs.
enum Badge : int {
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
};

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

int Lookup(std::string_view word) {
    for (const Keyword& k : kKeywords) {
        if (k.word == word) {
            return k.badge;
        }
    }
    return -1;
}

}  // namespace

int ThemeBadge::ForName(const std::string& themeName) {
    std::string word;
    for (std::size_t i = 0; i <= themeName.size(); ++i) {
        const char c = i < themeName.size() ? themeName[i] : ' ';
        if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (!word.empty()) {
            if (const int badge = Lookup(word); badge >= 0) {
                return badge;
            }
            word.clear();
        }
    }
    return -1;
}

std::string ThemeBadge::SpriteFor(const std::string& themeName, int fallbackIndex) {
    const int count = static_cast<int>(art::RecipeBook::ThemeGlyphs().size());
    int badge = ForName(themeName);
    if (badge < 0 || badge >= count) {
        badge = ((fallbackIndex % count) + count) % count;
    }
    return "theme/" + std::to_string(badge);
}

}  // namespace kit
