/*
 * Checks how CommonWords is filled and queried: from a folder of English lists, from a single word
 * file, and from an allow-list that adds further words with a reason each. The tests write tiny
 * lists into a temporary folder, load them, then ask Contains about upper-case words. The order
 * matters: an allow-list is checked against the words already loaded, so loading comes first. Bad
 * input is expected to throw ContentError, and the tests match only a part of its message.
 */
#include "tools/content/common_words.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/content_error.h"
#include "tests/platform/engine_fixture.h"

namespace {

using ::testing::HasSubstr;

// A folder laid out like the system's word lists, with a few entries each.
class WordListFolder {
  public:
    // The number after the dot is the list's size, and 50 is the last one accepted: lantern at 50
    // must load, quokka at 55 must not. The \r\n ending checks that a carriage return does not
    // become part of the word.
    WordListFolder() {
        Write("english-words.10", "cat\ndog\nbook's\ncafé\n");
        Write("english-words.50", "lantern\r\n");
        Write("english-words.55", "quokka\n");
        Write("british-words.20", "harbour\n");
        Write("english-upper.40", "Saturn\n");
        Write("english-proper-names.50", "Paris\n");
        Write("english-abbreviations.10", "etc\n");
        Write("README", "zebra\n");
    }
    void Write(const std::string& name, const std::string& text) {
        enginetest::WriteFile(folder_.path() / name, text);
    }
    const std::filesystem::path& path() const { return folder_.path(); }

  private:
    enginetest::TempDir folder_;
};

TEST(CommonWordsTest, TakesTheEnglishListsUpToSizeFifty) {
    WordListFolder lists;
    const CommonWords words = CommonWords::LoadLists(lists.path());
    for (const char* known : {"CAT", "DOG", "LANTERN", "HARBOUR", "SATURN", "PARIS"}) {
        EXPECT_TRUE(words.Contains(known)) << known;
    }
    // Too rare (size 55), not a word list (abbreviations, a read-me), or not plain
    // letters (a possessive, an accented word).
    for (const char* unknown : {"QUOKKA", "ETC", "ZEBRA", "BOOKS", "BOOK", "CAFE"}) {
        EXPECT_FALSE(words.Contains(unknown)) << unknown;
    }
}

TEST(CommonWordsTest, AllowListAddsWordsWithTheirReasons) {
    WordListFolder lists;
    CommonWords words = CommonWords::LoadLists(lists.path());
    // The one text covers a comment, a blank line, a lower-case word and a space before the colon.
    // Word and reason are both trimmed, so the last line is stored under STARDUST as "star and
    // dust".
    words.AddAllowList(
        "# comment\nquokka: a well-known small wallaby\n\nSTARDUST : star and dust\n",
        "allowlist.txt");
    EXPECT_TRUE(words.Contains("QUOKKA"));
    EXPECT_TRUE(words.Contains("STARDUST"));
    EXPECT_EQ(words.allowed().at("STARDUST"), "star and dust");
}

struct AllowCase {
    const char* text;
    const char* message;
};

class CommonWordsAllowBadTest : public ::testing::TestWithParam<AllowCase> {};

// Lists are loaded afresh for each case, so a word allowed in one case cannot count as a duplicate
// in another.
TEST_P(CommonWordsAllowBadTest, NamesTheLine) {
    WordListFolder lists;
    CommonWords words = CommonWords::LoadLists(lists.path());
    EXPECT_THAT([&] { words.AddAllowList(GetParam().text, "allowlist.txt"); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr(GetParam().message)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommonWordsAllowBadTest,
    ::testing::Values(
        AllowCase{"# x\nQUOKKA\n", "allowlist.txt:2: the allowed word QUOKKA needs a reason"},
        AllowCase{"QUOKKA:   \n", "allowlist.txt:1: the allowed word QUOKKA needs a reason"},
        AllowCase{"QUO KKA: two words\n", "allowlist.txt:1: expected \"WORD: reason\""},
        AllowCase{": no word\n", "allowlist.txt:1: expected \"WORD: reason\""},
        AllowCase{"LANTERN: a lamp\n", "allowlist.txt:1: LANTERN is already a common word"},
        AllowCase{"QUOKKA: a\nquokka: b\n",
                  "allowlist.txt:2: the allowed word QUOKKA appears twice"}));

TEST(CommonWordsTest, AFolderWithoutListsSaysWhatToInstall) {
    enginetest::TempDir empty;
    EXPECT_THAT(
        [&] { CommonWords::LoadLists(empty.path()); },
        ::testing::ThrowsMessage<ContentError>(HasSubstr("install the Debian package scowl")));
    // A folder that does not exist must fail with ContentError too, not with a raw filesystem
    // exception.
    EXPECT_THAT([&] { CommonWords::LoadLists(empty.path() / "missing"); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr("no English word lists")));
}

// A list of head words as Debian gives them for Spanish: accents in the list are dropped as
// a board drops them, Ñ stays, and the regular plurals of the listed words count.
TEST(CommonWordsTest, ASpanishListKnowsItsWordsAndTheirPlurals) {
    enginetest::TempDir folder;
    enginetest::WriteFile(folder.path() / "spanish",
                          "año\ncamión\nárbol\nluz\ncasa\nmes\npingüino\nniño\nde\n");
    CommonWords words = CommonWords::LoadWordFile(folder.path() / "spanish", "wspanish");
    // The plurals follow the word's ending: casa takes S, camión takes ES, and luz turns its Z
    // into C before ES, giving LUCES.
    for (const char* known : {"AÑO", "AÑOS", "CAMION", "CAMIONES", "ARBOL", "ARBOLES", "LUZ",
                              "LUCES", "CASA", "CASAS", "MES", "MESES", "PINGUINO", "NIÑOS"}) {
        EXPECT_TRUE(words.Contains(known)) << known;
    }
    // AÑO is not ANO; no plural of a word the list lacks, nor an irregular one.
    for (const char* unknown : {"ANO", "NINO", "CASAES", "ARBOLS", "LUZES", "MESS", "ES"}) {
        EXPECT_FALSE(words.Contains(unknown)) << unknown;
    }
    // Allowed words lose their accents like listed ones, so ÑANDÚ is found as ÑANDU.
    words.AddAllowList("ÑANDÚ: an everyday bird of the southern plains\n", "allowlist.txt");
    EXPECT_TRUE(words.Contains("ÑANDU"));
    // The file holds only casa, so this shows that derived plurals also count as already known.
    EXPECT_THAT(
        [&] { words.AddAllowList("casas: plural\n", "allowlist.txt"); },
        ::testing::ThrowsMessage<ContentError>(HasSubstr("CASAS is already a common word")));
    // The second argument is the package name that the error tells the user to install.
    EXPECT_THAT(
        [&] { CommonWords::LoadWordFile(folder.path() / "missing", "wspanish"); },
        ::testing::ThrowsMessage<ContentError>(HasSubstr("install the Debian package wspanish")));
}

}  // namespace
