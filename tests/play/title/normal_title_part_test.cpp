/*
 * Drives the word list panel directly, without a played level: finds go in through CollectWord,
 * time goes in as LevelClock readings through ShowClock, and the tests read back entries, waiting
 * words, ring and seconds. Filled builds a panel from words and saved statuses, and Shown flattens
 * its entries to strings in slot order, so a whole list compares in one step. The first tests
 * follow how slots free, refill and strike, then compare live boards with resumed ones. The rest
 * check layout and the challenge countdown, whose clock belongs to the fixture: it moves only when
 * a test steps it, not when frames run.
 */
#include "play/title/normal_title_part.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "screens/kit/dialog.h"
#include "tests/play/title/title_fixture.h"

namespace {

// Three words more than the nine slots, so JAY, KIWI and LARK start out waiting. Slot and status
// numbers in the tests count from 0 in this order: CAT is 2 and JAY is 9.
const std::vector<std::string> kTwelve = {"ANT", "BEE", "CAT",  "DOG", "EEL",  "FOX",
                                          "GNU", "HEN", "IBIS", "JAY", "KIWI", "LARK"};

// What the list shows: each entry's word, with "-" after a struck one.
std::vector<std::string> Shown(const NormalTitlePart& part) {
    std::vector<std::string> out;
    for (const auto& ref : part.m_listText) {
        engine::GameObject& entry = *ref;
        auto* text = entry.FindChild("Text")->GetComponent<engine::Text>();
        // The name and the drawn text are set apart from each other, so this check runs on each
        // read of the list; the result below is then built from the name alone.
        EXPECT_EQ(text->text(), entry.name()) << "an entry is named after the word it shows";
        out.push_back(entry.name() + (entry.FindChild("Text/ImgLine")->activeSelf() ? "-" : ""));
    }
    return out;
}

// The whole countdown display: the ring's parent.
engine::GameObject& Display(const NormalTitlePart& part) {
    return *part.m_imgLoading->gameObject().parent();
}

class NormalTitlePartTest : public TitleTest {
  protected:
    // Builds a panel as a fresh or resumed level would. Only a challenge replaces and starts the
    // fixture's clock, so a second challenge panel in the same test restarts the clock the first
    // one was using.
    NormalTitlePart& Filled(const std::vector<std::string>& words,
                            const std::vector<std::string>& statuses = {},
                            ModeType mode = ModeType::Normal) {
        NormalTitlePart& part = MakeNormal(mode);
        std::vector<std::string> status = statuses;
        // Tests may give just the leading statuses: {"0", "0", "1"} for eight words marks the
        // third as found and pads the other five with "0".
        status.resize(words.size(), "0");
        part.SetUI("Woodland", "", Joined(words), Joined(status));
        // The level flow shows the clock the session counts; only a challenge has one.
        if (mode == ModeType::Challenge) {
            clock = LevelClock(kChallengeSeconds);
            clock.Start();
        }
        // A first reading is shown in each mode, so the countdown is already set or hidden before
        // a test looks at it.
        part.ShowClock(clock.Reading());
        return part;
    }
    // Counts `steps` frames of `dt` on the clock, showing each reading as the level flow does.
    void Tick(NormalTitlePart& part, int steps, float dt) {
        for (int i = 0; i < steps; ++i) {
            // The reading is shown before its frame runs, so whatever it sets off gets that
            // frame's dt as well.
            part.ShowClock(clock.Step(dt));
            run.Frames(1, dt);
        }
    }

    LevelClock clock;
    static constexpr float kChallengeSeconds = 120;
};

// One panel goes through all the steps, so each row builds on the one before. BEE frees slot 1 for
// JAY, finding JAY frees the same slot for KIWI, and IBIS frees slot 8 for LARK. Nothing waits
// after that, so ANT and LARK stay where they are and are struck.
TEST_F(NormalTitlePartTest, NineSlotsThenFreedSlotsTakeWordsTenToTwelveThenWordsAreStruck) {
    NormalTitlePart& part = Filled(kTwelve);
    EXPECT_EQ(part.m_textTitle->text(), "Woodland");
    EXPECT_EQ(Shown(part), (std::vector<std::string>{"ANT", "BEE", "CAT", "DOG", "EEL", "FOX",
                                                     "GNU", "HEN", "IBIS"}));
    EXPECT_EQ(part.m_listLeft, (std::vector<std::string>{"JAY", "KIWI", "LARK"}));

    struct Step {
        std::string found;
        std::vector<std::string> shown;
    };
    const std::vector<Step> steps = {
        {"BEE", {"ANT", "JAY", "CAT", "DOG", "EEL", "FOX", "GNU", "HEN", "IBIS"}},
        {"JAY", {"ANT", "KIWI", "CAT", "DOG", "EEL", "FOX", "GNU", "HEN", "IBIS"}},
        {"IBIS", {"ANT", "KIWI", "CAT", "DOG", "EEL", "FOX", "GNU", "HEN", "LARK"}},
        {"ANT", {"ANT-", "KIWI", "CAT", "DOG", "EEL", "FOX", "GNU", "HEN", "LARK"}},
        {"LARK", {"ANT-", "KIWI", "CAT", "DOG", "EEL", "FOX", "GNU", "HEN", "LARK-"}},
    };
    for (const Step& step : steps) {
        part.CollectWord(step.found);
        run.Frames(1);
        EXPECT_EQ(Shown(part), step.shown) << "after " << step.found;
    }
    EXPECT_TRUE(part.m_listLeft.empty());
}

// CAT holds slot 2 and JAY is first in the waiting list. The slot takes its new name within
// CollectWord, before a frame runs; only the scale needs frames, growing from kPopFrom to exactly
// 1.
TEST_F(NormalTitlePartTest, AWordTakingAFreedSlotPopsIntoIt) {
    NormalTitlePart& part = Filled(kTwelve);
    run.Frames(1);
    part.CollectWord("CAT");
    engine::GameObject& slot = *part.m_listText[2];
    EXPECT_EQ(slot.name(), "JAY");
    run.Frames(3);
    EXPECT_LT(slot.transform().localScale().x, 1.0f);
    EXPECT_GT(slot.transform().localScale().x, NormalTitlePart::kPopFrom);
    run.Frames(30);
    EXPECT_FLOAT_EQ(slot.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(part.m_listText[0]->transform().localScale().x, 1) << "other slots stay still";
}

TEST_F(NormalTitlePartTest, RestoredFoundWordsTakeTheFirstWaitingWords) {
    // Words 1 and 10 found before: ANT's slot takes JAY, then JAY's turn hands
    // that slot on to KIWI, so JAY is not shown at all.
    std::vector<std::string> statuses(12, "0");
    // Indexes 0 and 9 are ANT and JAY. Ten words are left to find, so nine fill the slots, LARK
    // waits and no struck entry is needed.
    statuses[0] = "1";
    statuses[9] = "1";
    NormalTitlePart& part = Filled(kTwelve, statuses);
    EXPECT_EQ(Shown(part), (std::vector<std::string>{"KIWI", "BEE", "CAT", "DOG", "EEL", "FOX",
                                                     "GNU", "HEN", "IBIS"}));
    EXPECT_EQ(part.m_listLeft, (std::vector<std::string>{"LARK"}));
}

// KIWI leaves the waiting list when found but is remembered. ANT and BEE then hand their slots to
// JAY and LARK, the only words still waiting.
TEST_F(NormalTitlePartTest, AWaitingWordFoundEarlyStopsWaitingAndNeverShowsAsOneToFind) {
    NormalTitlePart& part = Filled(kTwelve);
    part.CollectWord("KIWI");
    EXPECT_EQ(part.m_listLeft, (std::vector<std::string>{"JAY", "LARK"}));
    EXPECT_EQ(Shown(part)[0], "ANT") << "the shown words stay as they are";
    part.CollectWord("ANT");
    part.CollectWord("BEE");
    EXPECT_EQ(Shown(part)[0], "JAY");
    EXPECT_EQ(Shown(part)[1], "LARK") << "the freed slot skips the word found while waiting";
    EXPECT_TRUE(part.m_listLeft.empty());
    // CAT's slot goes to the remembered KIWI, drawn struck, so CAT itself drops out of the list.
    // That uses up the early finds, and DOG, found next, is struck in its own slot.
    part.CollectWord("CAT");
    EXPECT_EQ(Shown(part)[2], "KIWI-")
        << "nothing waits to be found: the early word is shown found";
    part.CollectWord("DOG");
    EXPECT_EQ(Shown(part)[3], "DOG-");
    part.CollectWord("KIWI");
    EXPECT_EQ(Shown(part)[2], "KIWI-") << "a word found twice changes nothing";
}

// Boards with more words than slots (Pro challenges hold up to 14), played in
// orders that find waiting words before shown ones. After every find the list
// shows no found word as one to find, and a board resumed with the same words
// found lists the same words to find, the same waiting ones and as many
// struck ones (which slot holds which can differ: the save keeps no order).
struct FindOrder {
    // One play-through: the board is the first `words` entries of kFourteen, and `order` lists the
    // finds, which need not cover the whole board.
    const char* name;
    std::size_t words;
    std::vector<std::string> order;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const FindOrder& c, std::ostream* os) {
    *os << c.name;
}

// With all fourteen on the board, JAY to NEWT are the five that wait at first.
const std::vector<std::string> kFourteen = {"ANT", "BEE",  "CAT", "DOG",  "EEL",  "FOX",  "GNU",
                                            "HEN", "IBIS", "JAY", "KIWI", "LARK", "MOTH", "NEWT"};

class LiveAndResumed : public NormalTitlePartTest, public testing::WithParamInterface<FindOrder> {
  protected:
    // Holds just what a live and a resumed board must agree on. Words to find are sorted because
    // their slots may differ, waiting words keep their order because it decides which is shown
    // next, and struck words are only counted.
    struct Seen {
        std::vector<std::string> toFind;  // sorted
        std::vector<std::string> waiting;
        std::size_t struck = 0;
    };
    static Seen Look(const NormalTitlePart& part) {
        Seen seen;
        for (const std::string& word : Shown(part)) {
            // The mark added by Shown is the only sign of a struck entry here, so a test word must
            // not itself end in "-".
            if (word.ends_with("-")) {
                ++seen.struck;
            } else {
                seen.toFind.push_back(word);
            }
        }
        std::sort(seen.toFind.begin(), seen.toFind.end());
        seen.waiting = part.m_listLeft;
        return seen;
    }
};

// After each find the live list is checked against a model worked out from the board order and the
// set of found words. A second panel is then built from the statuses a save would hold, and both
// must look the same.
TEST_P(LiveAndResumed, NoFoundWordIsEverListedToFindAndAResumedBoardAgrees) {
    const std::vector<std::string> words(kFourteen.begin(),
                                         kFourteen.begin() + static_cast<long>(GetParam().words));
    NormalTitlePart& live = Filled(words, {}, ModeType::Challenge);
    std::set<std::string> found;
    for (const std::string& word : GetParam().order) {
        live.CollectWord(word);
        found.insert(word);
        SCOPED_TRACE("after " + word);
        const Seen seen = Look(live);
        // The words to find are the first nine not found, in board order.
        std::vector<std::string> unfound;
        for (const std::string& w : words) {
            if (found.count(w) == 0) {
                unfound.push_back(w);
            }
        }
        // The minimum keeps the range valid once fewer than nine words are left. With 13 words
        // found to the end, that happens from the fifth find on, and the last find leaves an empty
        // range.
        std::vector<std::string> first(
            unfound.begin(), unfound.begin() + static_cast<long>(std::min<std::size_t>(
                                                   NormalTitlePart::kSlotCount, unfound.size())));
        std::sort(first.begin(), first.end());
        EXPECT_EQ(seen.toFind, first);
        for (const std::string& w : seen.waiting) {
            EXPECT_EQ(found.count(w), 0u) << w << " was found but still waits";
        }
        for (const std::string& entry : Shown(live)) {
            // A struck entry must be a word really found; dropping its last character removes the
            // mark before the lookup.
            if (entry.ends_with("-")) {
                EXPECT_EQ(found.count(entry.substr(0, entry.size() - 1)), 1u) << entry;
            }
        }

        // Statuses follow board order, so the order of the finds is lost here, just as in a save.
        std::vector<std::string> statuses;
        for (const std::string& w : words) {
            statuses.push_back(found.count(w) != 0 ? "1" : "0");
        }
        NormalTitlePart& resumed = Filled(words, statuses, ModeType::Challenge);
        const Seen again = Look(resumed);
        EXPECT_EQ(again.toFind, seen.toFind);
        EXPECT_EQ(again.waiting, seen.waiting);
        EXPECT_EQ(again.struck, seen.struck);
        // Each find builds its own resumed panel, so this one is discarded while the live one
        // carries on to the next find.
        engine::Destroy(&resumed.gameObject());
    }
}

// The first two orders find the same four words with the first two swapped. EveryWaitingWordFirst
// finds all five waiting words, so HEN, ANT and IBIS then have only early finds to hand their
// slots to. The name becomes part of the test's name, where GoogleTest wants letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Orders, LiveAndResumed,
    testing::Values(FindOrder{"WordTenThenWordOne", 12, {"JAY", "ANT", "BEE", "CAT"}},
                    FindOrder{"WordOneThenWordTen", 12, {"ANT", "JAY", "BEE", "CAT"}},
                    FindOrder{"EveryWaitingWordFirst",
                              14,
                              {"NEWT", "JAY", "MOTH", "KIWI", "LARK", "HEN", "ANT", "IBIS"}},
                    FindOrder{
                        "SomeWaitingWordsBetweenShownOnes",
                        14,
                        {"LARK", "BEE", "NEWT", "KIWI", "EEL", "ANT", "JAY", "MOTH", "CAT", "DOG"}},
                    FindOrder{"BackwardsToTheEnd",
                              13,
                              {"MOTH", "LARK", "KIWI", "JAY", "IBIS", "HEN", "GNU", "FOX", "EEL",
                               "DOG", "CAT", "BEE", "ANT"}}),
    [](const auto& param) { return std::string(param.param.name); });

// Eight words leave nothing waiting, so a found word has no successor and is struck in place,
// whether restored from its status or found live.
TEST_F(NormalTitlePartTest, WithFewerThanNineWordsEveryFoundWordIsStruckAtOnce) {
    const std::vector<std::string> eight(kTwelve.begin(), kTwelve.begin() + 8);
    NormalTitlePart& part = Filled(eight, {"0", "0", "1"});
    EXPECT_EQ(Shown(part),
              (std::vector<std::string>{"ANT", "BEE", "CAT-", "DOG", "EEL", "FOX", "GNU", "HEN"}));
    part.CollectWord("HEN");
    EXPECT_EQ(Shown(part).back(), "HEN-");
    run.Frames(1);
    // Compares HEN, struck live, with ANT, still to find, and CAT, struck on restore: both ways of
    // striking must give the same colour.
    auto colour = [&](std::size_t i) {
        return part.m_listText[i]->FindChild("Text")->GetComponent<engine::Text>()->color();
    };
    EXPECT_NE(colour(7), colour(0)) << "a struck word reads quieter than one still to find";
    EXPECT_EQ(colour(7), colour(2));
    // A word that is not on the board must leave the list as it was.
    part.CollectWord("NOT-SHOWN");
    EXPECT_EQ(Shown(part),
              (std::vector<std::string>{"ANT", "BEE", "CAT-", "DOG", "EEL", "FOX", "GNU", "HEN-"}));
}

// An empty list makes no entries at all, rather than nine blank slots.
TEST_F(NormalTitlePartTest, EmptyWordListShowsNoEntries) {
    NormalTitlePart& part = Filled({});
    EXPECT_TRUE(part.m_listText.empty());
    EXPECT_TRUE(part.m_listLeft.empty());
}

TEST_F(NormalTitlePartTest, EntriesSitInsideThePanelWithoutOverlapping) {
    // Nine words as long as a Pro board allows: four rows at full size.
    const std::vector<std::string> words = {"LIGHTHOUSES", "SHIPWRECKED", "BREAKWATERS",
                                            "WATERFRONTS", "FISHERWOMEN", "CORMORANTS",
                                            "HARBOURSIDE", "SANDCASTLES", "THUNDERBOLT"};
    NormalTitlePart& part = Filled(words, {}, ModeType::Challenge);
    run.Frames(1);
    const auto panel = part.transform().worldSize();
    const auto centre = part.transform().worldCenter();
    // The countdown shares the panel with the words.
    const auto& ring = Display(part).transform();
    // Starts with the ring and gains each entry once checked, so an entry is compared with the
    // ring and with those before it, and each pair is tested once.
    std::vector<std::pair<engine::Vector2, engine::Vector2>> boxes = {
        {ring.worldCenter(), ring.worldSize()}};
    for (const auto& ref : part.m_listText) {
        const auto c = ref->transform().worldCenter();
        const auto s = ref->transform().worldSize();
        auto* text = ref->FindChild("Text")->GetComponent<engine::Text>();
        // The preferred width is in the text's own units; its overall scale brings it to the world
        // units of the entry's size.
        const float drawn = text->preferredWidth() * text->transform().lossyScale().x;
        EXPECT_GE(s.x, drawn) << ref->name() << " is cut";
        EXPECT_GE(text->transform().lossyScale().x, 0.6f) << ref->name() << " is too small to read";
        // The distance between centres plus half the entry must fit in half the panel: in a panel
        // 10 wide, an entry 2 wide may sit up to 4 from the centre.
        EXPECT_LE(std::abs(c.x - centre.x) + s.x / 2, panel.x / 2) << ref->name();
        EXPECT_LE(std::abs(c.y - centre.y) + s.y / 2, panel.y / 2) << ref->name();
        for (const auto& [oc, os] : boxes) {
            // Two boxes are apart if on either axis their centres are at least half their summed
            // sizes from each other; touching edges pass.
            const bool apart = std::abs(c.x - oc.x) >= (s.x + os.x) / 2 ||
                               std::abs(c.y - oc.y) >= (s.y + os.y) / 2;
            EXPECT_TRUE(apart) << ref->name() << " overlaps another entry";
        }
        boxes.emplace_back(c, s);
    }
    // The title row stays clear of the words.
    const auto& title = part.m_textTitle->transform();
    // The copy leaves out the first box, the ring, because only the words must stay below the
    // title.
    for (const auto& [c, s] : std::vector(boxes.begin() + 1, boxes.end())) {
        EXPECT_GE(title.worldCenter().y - title.worldSize().y / 2, c.y + s.y / 2);
    }
}

using Countdown = NormalTitlePartTest;

TEST_F(Countdown, TurnsRedAfterTwoThirdsAndShowsZeroWhenTimeIsUp) {
    NormalTitlePart& part = Filled(kTwelve, {}, ModeType::Challenge);
    EXPECT_TRUE(Display(part).activeInHierarchy());
    EXPECT_TRUE(part.m_bLoading);
    EXPECT_EQ(part.ChallengeTimeText->text(), "2:00");
    engine::Image& ring = *part.m_imgLoading;

    // Frames of a quarter second reach 80 s exactly, where a third is left.
    constexpr float kStep = 0.25f;
    // 320 steps of 0.25 s, a fraction floats hold exactly, leave 40 of 120 seconds. Exactly a
    // third left is still green.
    Tick(part, 80 * 4, kStep);
    EXPECT_NEAR(ring.fillAmount(), 1.0f / 3.0f, 1e-3f);
    EXPECT_EQ(ring.sprite().name, part.m_greenLoading.name);
    EXPECT_EQ(part.ChallengeTimeText->text(), "0:40");
    // The ring steps with the shown seconds: it turns red with 0:39.
    Tick(part, 3, kStep);
    EXPECT_EQ(ring.sprite().name, part.m_greenLoading.name);
    EXPECT_NEAR(ring.fillAmount(), 1.0f / 3.0f, 1e-3f);
    // Three quarters of a second left 39.25 s, still shown as 0:40 because seconds round up. This
    // step reaches 39 s, and text, colour and fill change together, the fill to 39/120.
    Tick(part, 1, kStep);
    EXPECT_EQ(part.ChallengeTimeText->text(), "0:39");
    EXPECT_EQ(ring.sprite().name, part.m_redLoading.name);
    EXPECT_NEAR(ring.fillAmount(), 39.0f / 120.0f, 1e-3f);

    // One step short of the end, 0.25 s is left: it still reads 0:01 and the countdown still
    // counts as running.
    Tick(part, 39 * 4 - 1, kStep);
    EXPECT_TRUE(part.m_bLoading);
    EXPECT_EQ(part.ChallengeTimeText->text(), "0:01");
    Tick(part, 1, kStep);
    EXPECT_FLOAT_EQ(ring.fillAmount(), 0);
    EXPECT_FALSE(part.m_bLoading);
    EXPECT_EQ(part.ChallengeTimeText->text(), "0:00");

    Tick(part, 120, kStep);
    EXPECT_EQ(part.ChallengeTimeText->text(), "0:00") << "a stopped countdown never runs again";
    EXPECT_EQ(ring.sprite().name, part.m_redLoading.name);
}

// Each of the last ten seconds is told to the scene once (to tick) and pulses the seconds,
// which turn to the warning ink; the seconds before them, the zero and a stopped clock do
// neither.
TEST_F(Countdown, EachOfTheLastTenSecondsPulsesInTheWarningInkAndAsksForATick) {
    NormalTitlePart& part = Filled(kTwelve, {}, ModeType::Challenge);
    engine::Text& seconds = *part.ChallengeTimeText;
    const auto ink = [&seconds] { return seconds.color(); };
    std::vector<std::string> ticks;
    const auto step = [&](float dt) {
        // The text and scale are read before the frame runs, since the pulse starts at full size
        // and shrinks as frames pass.
        if (part.ShowClock(clock.Step(dt))) {
            ticks.push_back(seconds.text());
            EXPECT_FLOAT_EQ(seconds.transform().localScale().x, NormalTitlePart::kPulseScale);
        }
        run.Frames(1, dt);
    };
    // 439 steps make 109.75 s, leaving 10.25 s, which rounds up to 0:11; the next step lands on 10
    // s and gives the first tick.
    for (int i = 0; i < 110 * 4 - 1; ++i) {
        step(0.25f);
    }
    EXPECT_EQ(seconds.text(), "0:11");
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(ink(), part.ClockInk);
    EXPECT_FLOAT_EQ(seconds.transform().localScale().x, 1);
    step(0.25f);
    ASSERT_EQ(ticks, std::vector<std::string>{"0:10"});
    EXPECT_EQ(ink(), part.ClockWarningInk);
    // These frames last one and a half pulses. They do not step the clock, so it still stands at
    // 10 s afterwards.
    run.Frames(30, NormalTitlePart::kPulseSeconds / 20);
    EXPECT_FLOAT_EQ(seconds.transform().localScale().x, 1) << "the pulse dies down";
    // Twelve seconds run two past the end, so a tick at 0:00 or after it would show up in the list
    // below.
    for (int i = 0; i < 12 * 4; ++i) {
        step(0.25f);
    }
    EXPECT_EQ(ticks, (std::vector<std::string>{"0:10", "0:09", "0:08", "0:07", "0:06", "0:05",
                                               "0:04", "0:03", "0:02", "0:01"}));
    EXPECT_EQ(seconds.text(), "0:00");
    EXPECT_EQ(ink(), part.ClockWarningInk);
    EXPECT_NE(part.ClockWarningInk, part.ClockInk);
}

TEST_F(Countdown, AStoppedClockKeepsItsTimeAndTakesNoPause) {
    NormalTitlePart& part = Filled(kTwelve, {}, ModeType::Challenge);
    Tick(part, 30, 1.0f);
    clock.Stop();
    // The panel learns that the clock has stopped only from a reading, so one must be shown after
    // Stop.
    part.ShowClock(clock.Reading());
    EXPECT_FALSE(part.m_bLoading);
    EXPECT_EQ(part.ChallengeTimeText->text(), "1:30");
    // Stopped in its last seconds, it asks for no tick.
    LevelClock late(kChallengeSeconds);
    late.Start();
    // This leaves 5.5 s, well inside the last ten, so only the stop can be what keeps ShowClock
    // from asking for a tick.
    late.Step(kChallengeSeconds - 5.5f);
    late.Stop();
    EXPECT_FALSE(part.ShowClock(late.Reading()));
    part.Pause();
    run.Frames(1);
    EXPECT_TRUE(kit::Dialog::OpenDialogs().empty()) << "no pause once the puzzle is solved";
}

class CountdownHidden : public NormalTitlePartTest, public testing::WithParamInterface<ModeType> {};

TEST_P(CountdownHidden, StaysHiddenOutsideTheChallenge) {
    // Outside a challenge Filled never starts the clock, so Tick steps one that is not running,
    // and the default reading after it must hide the display too.
    NormalTitlePart& part = Filled(kTwelve, {}, GetParam());
    // The readings of a level without a clock, stepped or not.
    Tick(part, 200, 1.0f);
    part.ShowClock({});
    EXPECT_FALSE(Display(part).activeSelf());
    EXPECT_FALSE(part.m_bLoading);
}

INSTANTIATE_TEST_SUITE_P(Modes, CountdownHidden,
                         testing::Values(ModeType::Normal, ModeType::Infinite));

}  // namespace
