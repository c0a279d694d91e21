/*
 * Pins down how content text is cut into records, plain lines and word lists. ParseRecords and
 * ParseLines take a whole text, ParseRecords also a file name for its messages, and both number
 * lines from 1, counting the comments and blanks they skip. ParseWords takes one comma-separated
 * value and a place such as normal.txt:4, which it puts before its complaint. Bad input ends in a
 * ContentError, and the parameterised tests look for a part of its text.
 */
#include "tools/content/source_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "data/content_error.h"
#include "tools/content/content_source.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(SourceReaderTest, RecordsAreSplitAtBlankLinesAndKeepTheirLineNumbers) {
    // Lines are numbered over the whole text, so the first record starts at 2, after the heading
    // comment, and the second at 8. The two blank lines between them end one record without making
    // an empty one.
    const auto records = SourceReader::ParseRecords(
        "# heading comment\n"
        "id: 1\n"
        "title:   Two  Words  \n"
        "# a comment inside a record does not end it\n"
        "words: A, B\n"
        "\n"
        "\n"
        "id: 2\n",
        "normal.txt");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].line, 2);
    EXPECT_EQ(records[0].fields.at("title").value, "Two  Words");
    EXPECT_EQ(records[0].fields.at("words").line, 5);
    EXPECT_THAT(records[0].order, ElementsAre("id", "title", "words"));
    EXPECT_EQ(records[1].Where("id"), "normal.txt:8");
    // A key the record lacks falls back to the line where the record starts, so a message about a
    // missing field still has a place to name.
    EXPECT_EQ(records[1].Where("missing"), "normal.txt:8");
}

TEST(SourceReaderTest, ValuesMayHoldColons) {
    // The key ends at the first colon; the second one stays in the value.
    const auto records = SourceReader::ParseRecords("sentence: Look: a cat!\n", "f.txt");
    EXPECT_EQ(records.at(0).fields.at("sentence").value, "Look: a cat!");
}

struct BadRecordCase {
    const char* text;
    const char* message;
};

class SourceReaderBadRecordTest : public ::testing::TestWithParam<BadRecordCase> {};

TEST_P(SourceReaderBadRecordTest, RejectsWithFileAndLine) {
    try {
        SourceReader::ParseRecords(GetParam().text, "normal.txt");
        // Reached when nothing was thrown; without it, accepted bad text would pass the test.
        FAIL() << "accepted " << GetParam().text;
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SourceReaderBadRecordTest,
    ::testing::Values(BadRecordCase{"id: 1\njust words\n", "normal.txt:2: expected \"key: value\""},
                      BadRecordCase{"id: 1\nid: 2\n", "normal.txt:2: key \"id\" appears twice"},
                      BadRecordCase{"Title: x\n", "normal.txt:1: key \"Title\" must be lower-case"},
                      BadRecordCase{": x\n", "normal.txt:1: a field needs a key"}));

TEST(SourceReaderTest, LinesSkipBlanksAndComments) {
    const auto lines = SourceReader::ParseLines("# book\n\n  Ocean Life  \n#x\nForest\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].value, "Ocean Life");
    EXPECT_EQ(lines[0].line, 3);
    EXPECT_EQ(lines[1].value, "Forest");
    EXPECT_EQ(lines[1].line, 5);
}

TEST(ParseWordsTest, UpperCasesAndJoinsTwoPartWords) {
    EXPECT_THAT(ContentSource::ParseWords("rose, Ice Cream ,LEAF", "w"),
                ElementsAre("ROSE", "ICECREAM", "LEAF"));
}

// Board words are capitals without accents, but Ñ is a letter of its own: AÑO is not ANO.
TEST(ParseWordsTest, DropsAccentsAndKeepsEnye) {
    // Receives the spaced form under the joined one: Guía Útil is listed as GUIAUTIL and kept here
    // as GUIA UTIL.
    std::map<std::string, std::string> twoPart;
    EXPECT_THAT(ContentSource::ParseWords("año, ANO, camión, Pingüino, ÁRBOL, éxito, Íbero, "
                                          "ÚLTIMO, niña, Guía Útil",
                                          "w", &twoPart),
                ElementsAre("AÑO", "ANO", "CAMION", "PINGUINO", "ARBOL", "EXITO", "IBERO", "ULTIMO",
                            "NIÑA", "GUIAUTIL"));
    EXPECT_EQ(twoPart.at("GUIAUTIL"), "GUIA UTIL");
}

class ParseWordsBadTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(ParseWordsBadTest, RejectsNamingTheWord) {
    try {
        ContentSource::ParseWords(GetParam().first, "normal.txt:4");
        FAIL() << "accepted " << GetParam().first;
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("normal.txt:4: "));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().second));
    }
}

// A trailing comma leaves an empty last word, which is refused like one in the middle. In these
// literals a hex escape runs on while hex digits follow, so the character after it must not be 0-9
// or A-F; the O of ON and the Q of QUE end theirs.
INSTANTIATE_TEST_SUITE_P(Cases, ParseWordsBadTest,
                         ::testing::Values(std::pair{"ROSE, , LEAF", "empty word"},
                                           std::pair{"ROSE,", "empty word"},
                                           std::pair{"R2D2", "\"R2D2\" may hold only the letters"},
                                           std::pair{"GAR\xC3\x87ON", "may hold only the letters"},
                                           std::pair{"CAF\xC3\xA8", "may hold only the letters"},
                                           std::pair{"\xC2\xBFQUE", "may hold only the letters"},
                                           std::pair{"ICE-CREAM", "may hold only the letters"},
                                           std::pair{"ICE  CREAM", "at most one space"},
                                           std::pair{"A B C", "at most one space"}));

}  // namespace
