// The string tables: reading a table source, plural forms, numbers grouped per
// language, placeholders, the fall back to English with its one report, and the
// built-in tables agreeing key for key.
#include "screens/kit/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/engine/debug_log.h"
#include "screens/kit/text_table.h"

namespace {

using kit::TextBook;
using kit::TextTable;

TEST(TextTableSource, ReadsKeysAndTextsAndReportsBadLinesByNumber) {
    std::vector<TextTable::Fault> faults;
    const TextTable table = TextTable::Parse("en",
                                             "# a comment\n"
                                             "\n"
                                             "home.title =  Word  Search \r\n"
                                             "home.equation = 1 + 1 = 2\n"
                                             "no equals sign\n"
                                             "Home.Title = capitals\n"
                                             "home..gap = empty part\n"
                                             "single = no dot\n"
                                             "home.title = again\n"
                                             "home.empty =",
                                             &faults);
    EXPECT_EQ(table.Find("home.title"), "Word  Search");
    EXPECT_EQ(table.Find("home.equation"), "1 + 1 = 2");
    // A key with nothing after the equals sign is present with an empty text, which differs from
    // the nullopt of a key that was refused.
    EXPECT_EQ(table.Find("home.empty"), "");
    EXPECT_EQ(table.Find("single"), std::nullopt);
    // The loop below indexes `lines` by the number of faults, so a different count has to end the
    // test here.
    ASSERT_EQ(faults.size(), 5u);
    const int lines[] = {5, 6, 7, 8, 9};
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_EQ(faults[i].line, lines[i]) << faults[i].reason;
    }
    // The fifth fault is the repeated home.title. The first text for it was kept, as the first
    // check shows.
    EXPECT_NE(faults[4].reason.find("twice"), std::string::npos);
}

// Both tables are parsed from an empty source, so the separator must come from the language code
// and not from an entry. LLONG_MIN is among the cases because it has no positive counterpart in a
// long long: making it positive first would overflow.
TEST(TextTableSource, NumbersAreGroupedAsEachLanguageWritesThem) {
    const TextTable en = TextTable::Parse("en", "");
    const TextTable es = TextTable::Parse("es", "");
    const struct {
        long long value;
        const char* english;
        const char* spanish;
    } cases[] = {
        {0, "0", "0"},
        {7, "7", "7"},
        {999, "999", "999"},
        {1000, "1,000", "1.000"},
        {1234, "1,234", "1.234"},
        {123456, "123,456", "123.456"},
        {1234567, "1,234,567", "1.234.567"},
        {-1234, "-1,234", "-1.234"},
        {LLONG_MIN, "-9,223,372,036,854,775,808", "-9.223.372.036.854.775.808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(en.FormatNumber(c.value), c.english);
        EXPECT_EQ(es.FormatNumber(c.value), c.spanish);
    }
}

// Values are matched by name, whatever their order in the list, and one value fills each place
// that names it. A placeholder without a value and a brace that is never closed are copied as they
// stand.
TEST(TextTableSource, PlaceholdersAreFilledByNameAndAMissingOneStaysVisible) {
    EXPECT_EQ(kit::FillPlaceholders("{done} / {all}", {{"all", "9"}, {"done", "3"}}), "3 / 9");
    EXPECT_EQ(kit::FillPlaceholders("Level {n}", {}), "Level {n}");
    EXPECT_EQ(kit::FillPlaceholders("{n}{n}", {{"n", "4"}}), "44");
    EXPECT_EQ(kit::FillPlaceholders("open { brace", {{"n", "4"}}), "open { brace");
    EXPECT_EQ(kit::PlaceholdersOf("{rows} x {columns}"),
              (std::vector<std::string>{"rows", "columns"}));
}

// Two small tables: Spanish lacks one plain and one counted text.
class TextBookTest : public ::testing::Test {
  protected:
    // The tests below ask for missing texts, which are logged. The echo is a setting shared by the
    // whole program, so the destructor turns it on again for the tests that follow.
    TextBookTest() { engine::Debug::SetEchoToStderr(false); }
    ~TextBookTest() override { engine::Debug::SetEchoToStderr(true); }

    // Spanish is handed over first, so English cannot become the starting language just by its
    // place in the list.
    TextBook book{{
        {"es",
         "home.level = Nivel {n}\n"
         "home.days.one = {n} día\n"
         "home.days.other = {n} días\n"},
        {"en",
         "home.level = Level {n}\n"
         "home.days.one = {n} day\n"
         "home.days.other = {n} days\n"
         "home.title = Word Search\n"
         "home.words.one = {n} word\n"
         "home.words.other = {n} words\n"},
    }};
};

TEST_F(TextBookTest, EnglishIsInUseUntilAnotherLanguageIsChosen) {
    EXPECT_EQ(book.languages(), (std::vector<std::string>{"en", "es"}));
    EXPECT_EQ(book.language(), "en");
    // The number is passed as a number and not as text, which lets the book group it for the
    // language in use: 1,234 in English and 1.234 in Spanish.
    EXPECT_EQ(book.Tr("home.level", {{"n", 1234}}), "Level 1,234");
    book.Use("es");
    EXPECT_EQ(book.Tr("home.level", {{"n", 1234}}), "Nivel 1.234");
    // Spanish is in use at this point, so an unknown language has to lead back to English and not
    // leave the last choice standing.
    book.Use("xx");
    EXPECT_EQ(book.language(), "en");
}

// The caller passes the stem home.days, and the count decides between its .one and .other texts.
// Zero takes the plural in both languages, and so does 1001 although it ends in 1. The count also
// fills {n}, grouped for the language.
TEST_F(TextBookTest, ACountPicksItsPluralFormAndFillsInTheNumber) {
    const struct {
        const char* language;
        long long count;
        const char* text;
    } cases[] = {
        {"en", 0, "0 days"},        {"en", 1, "1 day"}, {"en", 2, "2 days"},
        {"en", 1001, "1,001 days"}, {"es", 1, "1 día"}, {"es", 0, "0 días"},
        {"es", 2500, "2.500 días"},
    };
    for (const auto& c : cases) {
        book.Use(c.language);
        EXPECT_EQ(book.TrCount("home.days", c.count), c.text) << c.language << " " << c.count;
    }
}

TEST_F(TextBookTest, AKeyMissingInALanguageShowsEnglishAndIsReportedOnce) {
    engine::LogCapture log;
    book.Use("es");
    // Three rounds ask for the same two texts. The English text must come back each time, but the
    // report only the first time.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(book.Tr("home.title"), "Word Search");
        EXPECT_EQ(book.TrCount("home.words", 2), "2 words");
    }
    // With no text in either table the key itself is shown, so the gap can be seen on screen and
    // traced.
    EXPECT_EQ(book.Tr("home.nowhere"), "home.nowhere");
    int reports = 0;
    for (const auto& line : log.lines()) {
        reports += line.text.find("missing") != std::string::npos ? 1 : 0;
    }
    // One report each for home.title and home.words in Spanish, and two for home.nowhere. A
    // counted text is reported by its stem, not by the plural form that was looked for.
    EXPECT_EQ(reports, 4);  // the last one in both tables
    EXPECT_TRUE(log.Contains("home.title missing in the es table"));
    EXPECT_TRUE(log.Contains("home.words missing in the es table"));
    EXPECT_TRUE(log.Contains("home.nowhere missing in the es table"));
    EXPECT_TRUE(log.Contains("home.nowhere missing in the en table"));
}

// Every language the program carries has the same keys as English, each with
// the same placeholders, and its source reads without a fault.
TEST(BuiltInTables, EveryLanguageHasEnglishsKeysWithTheirPlaceholders) {
    // The sources are parsed again below to collect their faults, while the English table of the
    // built-in book serves as the measure for the keys.
    const TextBook& book = TextBook::BuiltIn();
    ASSERT_GE(book.languages().size(), 2u);
    const TextTable& english = book.table("en");
    for (const kit::TableSource& source : kit::BuiltInTableSources()) {
        SCOPED_TRACE(source.language);
        std::vector<TextTable::Fault> faults;
        const TextTable table = TextTable::Parse(source.language, source.text, &faults);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(faults.empty()) << faults.front().line << ": " << faults.front().reason;
        EXPECT_EQ(table.Keys(), english.Keys()) << "a key is in one table and not the other";
        for (const std::string& key : english.Keys()) {
            const std::optional<std::string> text = table.Find(key);
            // A missing key has already failed the comparison of the key lists, which does not
            // stop the test, so it is skipped here and the remaining keys are still compared.
            if (text) {
                auto mine = kit::PlaceholdersOf(*text);
                auto theirs = kit::PlaceholdersOf(*english.Find(key));
                // A translation may name its placeholders in another order, so both lists are
                // sorted first. One that is used twice in English must also be used twice here.
                std::sort(mine.begin(), mine.end());
                std::sort(theirs.begin(), theirs.end());
                EXPECT_EQ(mine, theirs) << key;
            }
        }
    }
}

}  // namespace
