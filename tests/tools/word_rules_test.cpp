/*
 * Checks the rules that keep words a player could confuse out of the same level. LevelProblem
 * takes a level's words and returns a message naming a clashing pair, or nullopt; a pair clashes
 * when one word lies inside the other, forwards or backwards, or when both are forms of one word.
 * Bases lists the words a form may come from, and SameWordForms and SameOrPlural compare two words
 * directly. The last test passes ContentLanguage::Spanish(); calls without a language follow the
 * English forms.
 */
#include "tools/content/word_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

namespace {

// One level's words with the exact message expected, or nullopt when they may stand together. The
// name becomes part of the test's name, so it must be unique and made of letters and digits.
struct LevelCase {
    const char* name;
    std::vector<std::string> words;
    std::optional<std::string> problem;
};

class WordRulesLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(WordRulesLevelTest, FindsWordsAPlayerCouldConfuse) {
    EXPECT_EQ(WordRules::LevelProblem(GetParam().words), GetParam().problem);
}

// Containment is reported ahead of shared forms: RUN and RUNNING are both, and the message says
// "part of". It names the inner word first whatever the list order, as with CATALOG before CAT.
// BAKED and BAKING clash through BAKE, which is not in the list itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordRulesLevelTest,
    ::testing::Values(
        LevelCase{"Unrelated", {"RIVER", "STONE", "CLOUD", "MEADOW"}, std::nullopt},
        LevelCase{"InsideForwards", {"CATALOG", "DOG", "CAT"}, "word CAT is part of CATALOG"},
        LevelCase{
            "InsideBackwards", {"CATALOG", "TAC"}, "word TAC is part of CATALOG read backwards"},
        LevelCase{"WholeWordBackwards", {"STAR", "RATS"}, "word STAR is RATS read backwards"},
        LevelCase{"InTheMiddle", {"HEARTH", "EAR"}, "word EAR is part of HEARTH"},
        LevelCase{"Plural", {"SHIP", "SHIPS"}, "word SHIP is part of SHIPS"},
        LevelCase{
            "DroppedE", {"BAKE", "BAKING"}, "words BAKE and BAKING are two forms of one word"},
        LevelCase{"YToIes", {"CITY", "CITIES"}, "words CITY and CITIES are two forms of one word"},
        LevelCase{"DoubledConsonant", {"RUNNING", "RUN"}, "word RUN is part of RUNNING"},
        LevelCase{"DoubledConsonantNotInside",
                  {"STOPPED", "STOPS"},
                  "words STOPPED and STOPS are two forms of one word"},
        LevelCase{"FormsOfAThird",
                  {"BAKED", "BAKING"},
                  "words BAKED and BAKING are two forms of one word"},
        LevelCase{"Comparative",
                  {"HAPPY", "HAPPIER"},
                  "words HAPPY and HAPPIER are two forms of one word"},
        LevelCase{"SimilarButDifferent", {"TOWEL", "TOWER", "PLANE", "PLANT"}, std::nullopt},
        LevelCase{"RepeatsAreLeftToTheCaller", {"FORK", "FORK"}, std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(WordRulesTest, SameOrPluralTakesTheWordAndItsPluralEitherWay) {
    // Narrower than sharing a base: BAKE and BAKING clash in a level but do not count as the same
    // word here. CAT and CATCH show that a common beginning is not enough.
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"BIRD", "BIRD", true},    {"BIRD", "BIRDS", true},  {"BIRDS", "BIRD", true},
        {"BOX", "BOXES", true},    {"CITY", "CITIES", true}, {"CITIES", "CITY", true},
        {"BAKE", "BAKING", false}, {"CAT", "CATCH", false},  {"BUS", "BUST", false},
        {"STAR", "RATS", false}};
    for (const auto& [a, b, same] : cases) {
        EXPECT_EQ(WordRules::SameOrPlural(a, b), same) << a << " " << b;
    }
}

TEST(WordRulesTest, BasesUndoTheUsualSpellingChanges) {
    EXPECT_THAT(WordRules::Bases("BAKING"), ::testing::IsSupersetOf({"BAKING", "BAKE"}));
    // Two changes have to be undone: without ED the word is STOPP, and without the doubled
    // consonant it is STOP.
    EXPECT_THAT(WordRules::Bases("STOPPED"), ::testing::Contains("STOP"));
    EXPECT_THAT(WordRules::Bases("BERRIES"), ::testing::Contains("BERRY"));
    EXPECT_THAT(WordRules::Bases("BIGGEST"), ::testing::Contains("BIG"));
    EXPECT_THAT(WordRules::Bases("SLOWLY"), ::testing::Contains("SLOW"));
    // Bases of fewer than three letters would tie unrelated short words together.
    EXPECT_THAT(WordRules::Bases("KING"), ::testing::ElementsAre("KING"));
    EXPECT_TRUE(WordRules::SameWordForms("KINGS", "KING"));
    // BUS without its S would be BU, too short for a base, so nothing links it to BUN.
    EXPECT_FALSE(WordRules::SameWordForms("BUS", "BUN"));
}

}  // namespace

namespace {

// Spanish words keep the same rules with their own forms; Ñ counts as one letter when a word
// is read backwards.
TEST(WordRulesTest, SpanishLevelsKeepTheRulesWithTheirOwnForms) {
    const ContentLanguage& spanish = ContentLanguage::Spanish();
    // Ñ takes two bytes in UTF-8, so reversing byte by byte would break it and AÑO would not match
    // OÑA. LUCES needs ES removed and the C turned back into Z to meet LUZ, while ARBOLES holds
    // ARBOL whole and is reported as containment.
    const std::vector<std::pair<std::vector<std::string>, std::optional<std::string>>> cases = {
        {{"AÑO", "ANO", "MESA", "SILLA"}, std::nullopt},
        {{"AÑO", "OÑA"}, "word AÑO is OÑA read backwards"},
        {{"CAÑA", "AÑAC"}, "word CAÑA is AÑAC read backwards"},
        {{"NIÑO", "PEQUEÑO", "OÑIN"}, "word NIÑO is OÑIN read backwards"},
        {{"LUZ", "LUCES"}, "words LUZ and LUCES are two forms of one word"},
        {{"GATO", "GATAS"}, "words GATO and GATAS are two forms of one word"},
        {{"ARBOL", "ARBOLES"}, "word ARBOL is part of ARBOLES"},
        {{"PAN", "PANES"}, "word PAN is part of PANES"},
        {{"PEZ", "PECES", "RIO"}, "words PEZ and PECES are two forms of one word"},
        {{"PLAYA", "ARENA", "OLA", "SOL"}, std::nullopt}};
    for (const auto& [words, problem] : cases) {
        EXPECT_EQ(WordRules::LevelProblem(words, spanish), problem) << words.front();
    }
    // English keeps its own forms: a Z is no Spanish plural there.
    EXPECT_EQ(WordRules::LevelProblem({"PEZ", "PECES"}), std::nullopt);
    EXPECT_TRUE(WordRules::SameOrPlural("LUZ", "LUCES", spanish));
    EXPECT_TRUE(WordRules::SameOrPlural("FLORES", "FLOR", spanish));
    EXPECT_FALSE(WordRules::SameOrPlural("AÑO", "ANO", spanish));
    // The pair accepted as Spanish above is refused when no language is given.
    EXPECT_FALSE(WordRules::SameOrPlural("LUZ", "LUCES"));
}

}  // namespace
