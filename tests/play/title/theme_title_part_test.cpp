/*
 * These tests drive a ThemeTitlePart through one path: Filled hands it a sentence and two lists
 * joined with semicolons, and the part cuts the sentence into words and gives each a status. Words
 * and statuses can be read right after that call, but the lines they stand on are built later, so
 * tests that measure positions run two frames first. Small readers turn the part's member lists
 * into plain vectors of text, value or status, which makes a whole sentence comparable in one
 * expectation. The later tests put a loose copy of a word on GameCanvas and watch it fly to a word
 * of the part, land, fade and be destroyed.
 */
#include "play/title/theme_title_part.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/engine/backend.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "tests/play/title/title_fixture.h"

namespace {

// One word of a sentence: the text as shown, marks included, beside the upper-case value it is
// matched by, as in "up," with UP.
struct Token {
    std::string text;
    std::string value;
    bool operator==(const Token&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison shows both strings
// instead of raw bytes.
void PrintTo(const Token& t, std::ostream* os) {
    *os << "{\"" << t.text << "\", \"" << t.value << "\"}";
}

class ThemeTitlePartTest : public TitleTest {
  protected:
    // Creates the part and fills it in one call. It returns before the lines exist, so a test
    // about layout must run frames itself.
    ThemeTitlePart& Filled(const std::string& sentence, const std::vector<std::string>& words,
                           std::vector<std::string> statuses = {}) {
        ThemeTitlePart& part = MakeTheme();
        // A short status list is padded with "0", not found yet, so the two joined lists have as
        // many entries as there are words. {"SAND", "BEACH"} without statuses sends "0;0;".
        statuses.resize(words.size(), "0");
        part.SetUI("Sunny Days Morning", sentence, Joined(words), Joined(statuses));
        return part;
    }

    static std::vector<Token> Tokens(const ThemeTitlePart& part) {
        std::vector<Token> out;
        for (const auto& word : part.m_listSentenceWord) {
            out.push_back({word->m_textWord->text(), word->GetWordValue()});
        }
        return out;
    }
    // These numbers are not the ones passed to Filled. A word matched by an entry with status "0"
    // reads 1 (waiting), one matched by an entry with "1" reads 2 (collected), and a word no entry
    // claims reads 0.
    static std::vector<int> Statuses(const ThemeTitlePart& part) {
        std::vector<int> out;
        for (const auto& word : part.m_listSentenceWord) {
            out.push_back(word->m_nStatus);
        }
        return out;
    }
    // The words of each line, left to right, by their text.
    static std::vector<std::vector<std::string>> Lines(const ThemeTitlePart& part) {
        std::vector<std::vector<std::string>> out;
        for (const auto& line : part.m_listSentenceLine) {
            auto& row = out.emplace_back();
            // Reads the words from the scene tree rather than from the part's own list, so it
            // shows where they were really placed. Hidden empty words are included, as "". Each
            // child of a line has to carry a SentenceWord, since the result is used without a
            // check.
            for (const auto& child : line->gameObject().children()) {
                row.push_back(child->GetComponent<SentenceWord>()->m_textWord->text());
            }
        }
        return out;
    }
};

struct TokenCase {
    std::string name;
    std::string sentence;
    std::vector<Token> tokens;
};

// Failure messages name the case instead of listing its whole token table.
void PrintTo(const TokenCase& c, std::ostream* os) {
    *os << c.name;
}

class SentenceTokens : public ThemeTitlePartTest, public testing::WithParamInterface<TokenCase> {};

// A space ends a word and is dropped; another mark ends it too but stays in its text and out of
// its value. In "up, the" the comma closes "up,", and the space right after it closes a word with
// nothing in it. An apostrophe or hyphen following a letter belongs to the word, in text and value
// alike. Since a word is stored when a mark or space closes it, "Blue sky" yields just "Blue".
TEST_P(SentenceTokens, CutTheSentenceAtSpacesAndAfterEveryOtherMark) {
    // The list of words to find is the same for all cases, even where the sentence has no SKY,
    // because cutting is judged by text and value and not by status.
    ThemeTitlePart& part = Filled(GetParam().sentence, {"SKY"});
    EXPECT_EQ(Tokens(part), GetParam().tokens);
}

// The case names become part of the test names, so they must be unique and may hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Sentences, SentenceTokens,
    testing::Values(TokenCase{"CommaThenSpaceGivesAnEmptyWord",
                              "Look up, the sky is blue.",
                              {{"Look", "LOOK"},
                               {"up,", "UP"},
                               {"", ""},
                               {"the", "THE"},
                               {"sky", "SKY"},
                               {"is", "IS"},
                               {"blue.", "BLUE"}}},
                    TokenCase{"ApostrophesAndHyphensStayInTheirWord",
                              "The farmer's six-sided shed, the farmers' barn.",
                              {{"The", "THE"},
                               {"farmer's", "FARMER'S"},
                               {"six-sided", "SIX-SIDED"},
                               {"shed,", "SHED"},
                               {"", ""},
                               {"the", "THE"},
                               {"farmers'", "FARMERS'"},
                               {"barn.", "BARN"}}},
                    TokenCase{"ALastWordWithoutAMarkIsDropped", "Blue sky", {{"Blue", "BLUE"}}},
                    TokenCase{"DigitsAndAHyphenAfterNoLetterAreMarks",
                              "A 2-way.",
                              {{"A", "A"}, {"2", ""}, {"-", ""}, {"way.", "WAY"}}},
                    TokenCase{"EmptySentence", "", {}}),
    [](const auto& param) { return param.param.name; });

// A list entry is used up by the first free word with its value. SUN takes word 1 and leaves the
// "sun" at 7 plain, the two SEA entries take words 4 and 10, and SAND finds nothing and changes
// nothing.
TEST_F(ThemeTitlePartTest, StatusesMatchEachListEntryOnceInSentenceOrder) {
    // SUN is listed once and found; the sentence holds it twice, so only the
    // first is collected and the second is plain. SEA is listed twice.
    ThemeTitlePart& part = Filled("The sun, the sea, the sun and the sea.",
                                  {"SUN", "SEA", "SEA", "SAND"}, {"1", "0", "0", "0"});
    // Tokens: The sun, _ the sea, _ the sun and the sea.
    EXPECT_EQ(Statuses(part), (std::vector<int>{0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 1}));
    // The status doubles as the index into m_colorText. The bar in m_imgLine is shown for a
    // waiting word and hidden for plain and collected ones.
    const auto& collected = *part.m_listSentenceWord[1];
    EXPECT_EQ(collected.m_textWord->color(), collected.m_colorText[2]);
    EXPECT_FALSE(collected.m_imgLine->gameObject().activeSelf());
    const auto& waiting = *part.m_listSentenceWord[4];
    EXPECT_EQ(waiting.m_textWord->color(), waiting.m_colorText[1]);
    EXPECT_TRUE(waiting.m_imgLine->gameObject().activeSelf());
    EXPECT_FALSE(part.m_listSentenceWord[0]->m_imgLine->gameObject().activeSelf());
    EXPECT_NE(waiting.m_colorText[1], waiting.m_colorText[2]) << "waiting and collected look alike";
}

// Matching compares whole values, and an apostrophe is part of the value: FARMER'S differs from
// FARMERS. The full stop is not part of it, so "farm." still answers to FARM.
TEST_F(ThemeTitlePartTest, AWordWithAnApostropheIsNeverTakenForAWordToFind) {
    // FARMERS is listed, but the sentence only holds farmer's: it stays plain,
    // and the flying FARMERS would go to the first word instead.
    ThemeTitlePart& part = Filled("The farmer's farm.", {"FARMERS", "FARM"});
    EXPECT_EQ(Statuses(part), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(part.GetCollectWord("FARMERS"), part.m_listSentenceWord[0].get());
}

TEST_F(ThemeTitlePartTest, AHyphenatedWordAtTheEndOfALineMovesWhole) {
    // Cut at its hyphen, "sun-" would still fit on the first line.
    const std::string sentence = "Kids play on the soft sand of a sun-warmed beach.";
    ThemeTitlePart& part = Filled(sentence, {"SAND", "BEACH"});
    run.Frames(2);
    const auto lines = Lines(part);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].front(), "sun-warmed");
    const SentenceLine& first = *part.m_listSentenceLine[0];
    // The font size comes from a word already laid out, so "sun-" is measured at the size the
    // sentence really uses.
    const int font =
        part.m_listSentenceWord[0]->gameObject().GetComponent<engine::Text>()->fontSize();
    // Guards the choice of sentence. If fonts or widths change so that "sun-" no longer fits on
    // the first line, the check above would pass even for a layout that breaks at hyphens, and the
    // sentence has to be replaced.
    EXPECT_LT(
        first.GetLineWidth() + engine::Engine::Current().backend().MeasureTextWidth("sun-", font),
        first.transform().size().x)
        << "the sentence no longer tells a whole word from one cut at its hyphen";
}

TEST_F(ThemeTitlePartTest, LinesAreFilledInOrderOnTheNextFrameAndFitTheirWidth) {
    const std::string sentence =
        "The humble wheel changed history, turning heavy loads into easy journeys for carts "
        "and chariots.";
    ThemeTitlePart& part = Filled(sentence, {"WHEEL", "LOADS", "CARTS"});
    // Words are there at once but lines are not. Code that needs a line right after SetUI finds an
    // empty list.
    EXPECT_TRUE(part.m_listSentenceLine.empty()) << "the lines wait a frame";
    run.Frames(2);
    // Stops here with fewer than two lines, as the checks on line order and on full lines would
    // then compare nothing.
    ASSERT_GE(part.m_listSentenceLine.size(), 2u);

    std::vector<std::string> inOrder;
    for (const auto& line : Lines(part)) {
        EXPECT_FALSE(line.empty());
        inOrder.insert(inOrder.end(), line.begin(), line.end());
    }
    // Joining the lines end to end must give back the token list, empty words included, so no word
    // is lost, repeated or moved while the lines are filled.
    std::vector<std::string> expected;
    for (const auto& token : Tokens(part)) {
        expected.push_back(token.text);
    }
    EXPECT_EQ(inOrder, expected);

    // Starts above any real position, so the first line passes. World y grows upwards, which is
    // why a lower line has the smaller value.
    float previousY = 1e9f;
    for (const auto& line : part.m_listSentenceLine) {
        EXPECT_LT(line->GetLineWidth(), line->transform().size().x);
        const float y = line->transform().worldCenter().y;
        EXPECT_LT(y, previousY) << "lines run top to bottom";
        previousY = y;
        // Shown words within a line run left to right without overlapping.
        float right = -1e9f;
        for (const auto& child : line->gameObject().children()) {
            // An empty word after a comma is inactive and takes no room, so its box says nothing
            // about overlap.
            if (!child->activeSelf()) {
                continue;
            }
            const auto c = child->transform().worldCenter();
            const auto s = child->transform().worldSize();
            // Neighbours may touch; the hundredth allows for float rounding.
            EXPECT_GE(c.x - s.x / 2, right - 0.01f);
            right = c.x + s.x / 2;
        }
    }
    // A line full up to the next word: that word would not have fitted.
    for (std::size_t i = 0; i + 1 < part.m_listSentenceLine.size(); ++i) {
        auto& line = *part.m_listSentenceLine[i];
        auto& next =
            *part.m_listSentenceLine[i + 1]->gameObject().GetChild(0)->GetComponent<SentenceWord>();
        // The counterpart of the strict comparison above: a word joins a line while the sum stays
        // below the line's width, and a sum exactly equal to the width already counts as too wide.
        EXPECT_GE(line.GetLineWidth() + next.GetWordSize().x, line.transform().size().x);
    }
    // The whole sentence stays within the panel.
    const auto panel = part.transform().worldSize();
    for (const auto& line : part.m_listSentenceLine) {
        for (const auto& child : line->gameObject().children()) {
            // The offset is taken from the panel's centre, so half a word's size added to its
            // distance gives its farthest edge, compared with half the panel. World sizes are used
            // because the sentence may be scaled down to fit.
            const auto c = child->transform().worldCenter() - part.transform().worldCenter();
            const auto s = child->transform().worldSize();
            EXPECT_LE(std::abs(c.x) + s.x / 2, panel.x / 2 + 0.5f);
            EXPECT_LE(std::abs(c.y) + s.y / 2, panel.y / 2 + 0.5f);
        }
    }
}

TEST_F(ThemeTitlePartTest, AnEmptyWordAfterACommaAddsNoSecondGap) {
    ThemeTitlePart& part = Filled("Look up, the sky.", {"SKY"});
    run.Frames(2);
    ASSERT_EQ(part.m_listSentenceLine.size(), 1u);
    const auto& words = part.m_listSentenceWord;
    ASSERT_EQ(words.size(), 5u);
    // Distance from the right edge of one word to the left edge of another, in world units. The
    // two need not be neighbours in the list.
    auto gap = [&](std::size_t a, std::size_t b) {
        const auto& left = words[a]->transform();
        const auto& right = words[b]->transform();
        return (right.worldCenter().x - right.worldSize().x / 2) -
               (left.worldCenter().x + left.worldSize().x / 2);
    };
    // The words are "Look", "up,", an empty one, "the" and "sky.", so index 2 is the empty word
    // and the gap from 1 to 3 reaches across it. Were it still laid out, the spacing would be
    // added twice there.
    EXPECT_FALSE(words[2]->gameObject().activeSelf());
    EXPECT_NEAR(gap(1, 3), gap(0, 1), 0.01f) << "after the comma as between other words";
    // The shown words sit centred on the line.
    const auto& line = part.m_listSentenceLine[0]->transform();
    const float left =
        words[0]->transform().worldCenter().x - words[0]->transform().worldSize().x / 2;
    const float right =
        words[4]->transform().worldCenter().x + words[4]->transform().worldSize().x / 2;
    EXPECT_NEAR((left + right) / 2, line.worldCenter().x, 0.01f);
}

// Forty wide letters exceed a line, and the layout neither cuts the word nor loops on it. It
// closes the line holding "A", stands alone, and the next word opens a third line.
TEST_F(ThemeTitlePartTest, AWordWiderThanALineGetsALineOfItsOwn) {
    const std::string giant(40, 'W');
    ThemeTitlePart& part = Filled("A " + giant + " is here.", {"HERE"});
    run.Frames(2);
    ASSERT_EQ(part.m_listSentenceLine.size(), 3u);
    EXPECT_EQ(Lines(part),
              (std::vector<std::vector<std::string>>{{"A"}, {giant}, {"is", "here."}}));
    // Confirms that the word really is too wide before any scaling. GetWordSize is compared with
    // the line's unscaled size, while the check below uses world size, which includes the scale.
    EXPECT_GT(part.m_listSentenceWord[1]->GetWordSize().x,
              part.m_listSentenceLine[1]->transform().size().x);
    // The sentence is scaled down so the giant word stays within the panel.
    const auto word = part.m_listSentenceWord[1]->transform().worldSize();
    EXPECT_LE(word.x, part.transform().worldSize().x);
}

// The first word must not leave an empty line in front of it. The empty word after the comma
// cannot join the full first line, and the second giant cannot join the empty word, so that word
// ends up alone on the middle line.
TEST_F(ThemeTitlePartTest, AnOverWideFirstWordStillLeavesTheRestOnLines) {
    const std::string giant(40, 'M');
    ThemeTitlePart& part = Filled(giant + ", " + giant + ".", {});
    run.Frames(2);
    EXPECT_EQ(Lines(part),
              (std::vector<std::vector<std::string>>{{giant + ","}, {""}, {giant + "."}}));
}

TEST_F(ThemeTitlePartTest, CollectingAndTheTargetOfAFlyingWord) {
    ThemeTitlePart& part = Filled("The kite is high and the kite is red.", {"KITE", "KITE", "RED"});
    run.Frames(2);
    // The lookup returns the first KITE still waiting and does not change its status. Collecting
    // is a separate step, which lets a copy fly to a word before it is marked.
    SentenceWord* first = part.GetCollectWord("KITE");
    ASSERT_EQ(first, part.m_listSentenceWord[1].get());
    first->SetWordStatus(SentenceWord::kStatusCollected);
    // With word 1 collected, the search passes over it and reaches the second KITE at 6.
    EXPECT_EQ(part.GetCollectWord("KITE"), part.m_listSentenceWord[6].get());
    EXPECT_EQ(part.GetCollectWord("SKY"), part.m_listSentenceWord[0].get())
        << "a word the sentence does not hold goes to its first word";

    part.CollectWord("RED");
    EXPECT_EQ(part.m_listSentenceWord[8]->m_nStatus, SentenceWord::kStatusCollected);
    // CollectWord makes the same choice and marks the word in one go. Word 1 is already collected,
    // so this call takes word 6 and all three listed words end at 2.
    part.CollectWord("KITE");
    EXPECT_EQ(Statuses(part), (std::vector<int>{0, 2, 0, 0, 0, 0, 2, 0, 2}));
}

TEST_F(ThemeTitlePartTest, TheBarUnderAWordLeavesItsMarksOut) {
    ThemeTitlePart& part = Filled("Kites fly high over the shore.", {"KITES", "SHORE"});
    run.Frames(2);
    // Left and right world edges of the bar; the next helper gives the same pair for the whole
    // word, so the two can be compared edge by edge.
    const auto bar = [](const SentenceWord& w) {
        const engine::Transform& line = w.m_imgLine->transform();
        return std::pair{line.worldCenter().x - line.worldSize().x / 2,
                         line.worldCenter().x + line.worldSize().x / 2};
    };
    const auto box = [](const SentenceWord& w) {
        const engine::Transform& t = w.transform();
        return std::pair{t.worldCenter().x - t.worldSize().x / 2,
                         t.worldCenter().x + t.worldSize().x / 2};
    };
    const SentenceWord& kites = *part.m_listSentenceWord.front();
    const SentenceWord& shore = *part.m_listSentenceWord.back();
    ASSERT_EQ(shore.m_textWord->text(), "shore.");
    EXPECT_FLOAT_EQ(bar(kites).first, box(kites).first);
    EXPECT_FLOAT_EQ(bar(kites).second, box(kites).second) << "a plain word is underlined whole";
    EXPECT_FLOAT_EQ(bar(shore).first, box(shore).first);
    // Both bars start at the word's left edge. The one under "shore." has to stop more than 4
    // units short of the right edge, a margin that rounding alone would not produce.
    EXPECT_LT(bar(shore).second, box(shore).second - 4) << "the full stop stands outside the bar";
}

TEST_F(ThemeTitlePartTest, WordsFoundBeforeAreCollectedWhenTheLinesAreFilled) {
    ThemeTitlePart& part = Filled("Rain falls on the roof.", {"RAIN", "ROOF"}, {"1", "0"});
    run.Frames(2);
    EXPECT_EQ(Statuses(part), (std::vector<int>{2, 0, 0, 0, 1}));
    // The sentence node is the direct parent of the lines.
    EXPECT_EQ(part.GetSentenceNode(), part.m_listSentenceLine[0]->gameObject().parent());
}

TEST_F(ThemeTitlePartTest, AFlyingCopyLandsFadesInTenStepsAndGoes) {
    ThemeTitlePart& part = Filled("Rain falls on the roof.", {"RAIN", "ROOF"});
    run.Frames(2);
    engine::GameObject& canvas = *engine::GameObject::Find("GameCanvas");
    // The copy hangs on the canvas and not on the part, so it is in none of the part's lists and
    // does not disturb the statuses.
    engine::GameObject& copyObject = engine::Instantiate(templates().SentenceWordTemplate, &canvas);
    auto& copy = *copyObject.GetComponent<SentenceWord>();
    copy.SetSentenceWord("ROOF");
    const engine::Sprite line = data().m_colorLine.at(1);
    // The sprite passed in selects the background by position: entry 1 of m_colorLine leads to
    // entry 1 of m_colorWordBg.
    copy.SetFlyWord(line);
    EXPECT_EQ(copy.m_imgLine->sprite().name, data().m_colorWordBg.at(1).name);
    EXPECT_TRUE(copy.m_imgLine->gameObject().activeSelf());
    EXPECT_EQ(copy.m_textWord->color(), copy.m_colorFlyText);
    EXPECT_GT(copy.m_imgLine->transform().size().x, copy.transform().size().x)
        << "the background reaches around the text";

    // The target is looked up before it is marked. Once it is collected, the lookup would pass
    // over it and fall back to the first word.
    SentenceWord* target = part.GetCollectWord("ROOF");
    copy.PlayEffect();
    // PlayEffect is called directly here, without a flight, so the test marks the target itself;
    // with FlyTo the landing does that.
    target->SetWordStatus(SentenceWord::kStatusCollected);
    EXPECT_EQ(copy.m_imgLine->sprite().name, copy.m_spriteWordBg.name);
    EXPECT_FALSE(copy.m_textWord->gameObject().activeSelf());
    EXPECT_EQ(copyObject.GetComponent<engine::Text>()->color(), engine::Color::Clear());

    // The Ref turns false when the object is destroyed, whereas the plain references to the copy
    // would dangle. It is therefore tested after each frame, before the copy is read.
    engine::Ref<engine::GameObject> alive = copyObject;
    float lastAlpha = 1;
    int fades = 0;
    for (int frame = 0; frame < 60 && alive; ++frame) {
        run.Frames(1);
        if (!alive) {
            break;
        }
        const float alpha = copy.m_imgLine->color().a;
        // Frames between two steps leave the alpha as it was, so just the drops are counted, and
        // each must be one kFadeStep.
        if (alpha < lastAlpha) {
            ++fades;
            EXPECT_NEAR(lastAlpha - alpha, SentenceWord::kFadeStep, 1e-4f);
            lastAlpha = alpha;
        }
    }
    EXPECT_FALSE(alive) << "the copy is destroyed once faded";
    EXPECT_EQ(fades, 9) << "nine visible steps, the tenth destroys it";
    EXPECT_EQ(target->m_nStatus, SentenceWord::kStatusCollected);
}

class FlyingWord : public ThemeTitlePartTest {
  protected:
    int Sparkles() const {
        int count = 0;
        for (const auto& child : engine::GameObject::Find("GameCanvas")->children()) {
            // A sparkle already marked for destruction can still be among the children, so it is
            // left out of the count.
            count += child->name() == "TrailSparkle" && !child->destroyPending() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(FlyingWord, FliesFromTheGridOntoItsWordTrailingSparklesAndCollectsIt) {
    ThemeTitlePart& part = Filled("Rain falls on the roof.", {"RAIN", "ROOF"});
    run.Frames(2);
    engine::GameObject& canvas = *engine::GameObject::Find("GameCanvas");
    engine::GameObject& object = engine::Instantiate(templates().SentenceWordTemplate, &canvas);
    auto& copy = *object.GetComponent<SentenceWord>();
    copy.SetSentenceWord("ROOF");
    const engine::Vector3 start{-100, -300, 0};
    object.transform().SetPosition(start);
    object.transform().SetLocalScale(2);
    copy.SetFlyWord(data().m_colorLine.at(0));
    SentenceWord& target = *part.GetCollectWord("ROOF");
    // Read before the flight, so the landing is compared with where the word stood at the start.
    const engine::Vector3 goal = target.transform().position();
    engine::Ref<engine::GameObject> alive = object;

    copy.FlyTo(target);
    // Fifteen frames make a quarter second, so a frame lasts a sixtieth. The flight takes half a
    // second, and the copy must be clear of both ends, with its scale between the starting 2 and
    // the final 1.
    run.Frames(15);  // a quarter second: on its way
    const auto halfway = object.transform().position();
    EXPECT_GT(halfway.y, start.y + 50);
    EXPECT_LT(halfway.y, goal.y - 5);
    EXPECT_GT(object.transform().localScale().x, 1.0f);
    EXPECT_LT(object.transform().localScale().x, 2.0f);
    // The target keeps waiting while the copy is in the air and changes at the landing.
    EXPECT_EQ(target.m_nStatus, SentenceWord::kStatusWaiting);
    EXPECT_GE(Sparkles(), 3);
    for (const auto& child : canvas.children()) {
        if (child->name() == "TrailSparkle") {
            // Siblings are drawn in index order, so a lower index puts a sparkle underneath the
            // word.
            EXPECT_LT(child->GetSiblingIndex(), object.GetSiblingIndex())
                << "the trail is drawn behind the word";
        }
    }

    // 15 and 16 frames make 31, one more than the 30 of the flight. The fade has begun by then but
    // not ended, so the copy can still be read.
    run.Frames(16);  // past half a second: landed
    ASSERT_TRUE(alive);
    EXPECT_NEAR(object.transform().position().x, goal.x, 0.01f);
    EXPECT_NEAR(object.transform().position().y, goal.y, 0.01f);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
    EXPECT_EQ(target.m_nStatus, SentenceWord::kStatusCollected);
    EXPECT_EQ(copy.m_imgLine->sprite().name, copy.m_spriteWordBg.name);

    run.Frames(60);
    EXPECT_FALSE(alive) << "the landed copy fades and goes";
    EXPECT_EQ(Sparkles(), 0) << "the trail's sparkles fade and go";
}

TEST_F(FlyingWord, ATargetGoneBeforeTheLandingIsLeftAlone) {
    ThemeTitlePart& part = Filled("Rain falls on the roof.", {"RAIN", "ROOF"});
    run.Frames(2);
    engine::GameObject& object = engine::Instantiate(templates().SentenceWordTemplate,
                                                     engine::GameObject::Find("GameCanvas"));
    auto& copy = *object.GetComponent<SentenceWord>();
    copy.SetSentenceWord("RAIN");
    copy.FlyTo(*part.GetCollectWord("RAIN"));
    run.Frames(10);
    // Ten frames in, the copy is still flying. Destroying the part takes the target word with it
    // but not the copy, which hangs on the canvas, so the landing has to cope with a target that
    // no longer exists.
    engine::Destroy(&part.gameObject());
    engine::Ref<engine::GameObject> alive = object;
    // Long enough for the rest of the flight and the whole fade.
    run.Frames(90);
    EXPECT_FALSE(alive) << "the copy still lands and fades";
}

}  // namespace
