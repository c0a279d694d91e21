/*
 * Turns content sources into the asset files the game loads. Build checks levels, challenges,
 * themes and the book in turn, throws a ContentError at the first problem, and gathers the boards
 * to lay out in BoardJobs as it goes; those run on several threads once the checks have passed.
 * Boards come from GenerateBoard with seeds derived from their labels, so equal input gives equal
 * boards. Theme levels get no stored board, only a trial that their words fit. BuildAll does this
 * for the main sources and then each further language folder, and Write swaps the finished folder
 * into place.
 */
#include "tools/content/content_builder.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <iomanip>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "board/board_check.h"
#include "board/board_creator.h"
#include "board/board_creator_worker.h"
#include "board/filler_draw.h"
#include "board/random_source.h"
#include "board/text_codec.h"
#include "data/atomic_file.h"
#include "data/compact_json.h"
#include "data/content_error.h"
#include "data/content_json.h"
#include "data/json_field.h"
#include "data/theme_sentence.h"
#include "tools/content/word_letters.h"
#include "tools/content/word_rules.h"

using SearchConfig::ChallengeItem;
using SearchConfig::DataItem;
using SearchConfig::LevelItem;
using SearchConfig::ThemeItem;

namespace {

// Marked noreturn because it ends the path it is called on: code after a failed check may rely on
// the checked condition holding.
[[noreturn]] void Fail(const std::string& where, const std::string& reason) {
    throw ContentError(where + ": " + reason);
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The tuning's fewest words per board, a builder-only key of tuning.json.
std::array<int, 4> MinWords(const nlohmann::json& tuning) {
    const std::vector<int> values = JsonField::IntArray(tuning, "minWordsOnBoard", "tuning.json:");
    if (values.size() != 4) {
        Fail("tuning.json", "minWordsOnBoard needs 4 entries");
    }
    return {values[0], values[1], values[2], values[3]};
}

// What the checks of one build share. tuning and source are references, so both have to outlive
// it; Build keeps it beside the built content it points into. minWords and m_difficultyInfoList
// are indexed by the numeric value of LevelDifficulty, so reordering that enum changes which
// limits apply.
struct Limits {
    const DataTuning& tuning;
    std::array<int, 4> minWords;
    const ContentSource& source;
    // The complete block list of the sources, not the shortened one that goes into the assets.
    std::set<std::string> blocked;

    const WordGame::DifficultyInfo& Info(LevelDifficulty difficulty) const {
        return tuning.m_difficultyInfoList[static_cast<std::size_t>(difficulty)];
    }
};

// A word the player knows: in the common-word lists or the allow-list; a two-part
// word when both its parts are.
bool IsCommonWord(const std::string& word, const ContentSource& source) {
    if (source.commonWords.Contains(word)) {
        return true;
    }
    // twoPartWords maps the joined spelling to the written one with its space: for ICECREAM
    // written ICE CREAM the space is at 3, so ICE and CREAM are looked up. Both have to be known;
    // a word absent from the map is unknown.
    const auto written = source.twoPartWords.find(word);
    if (written == source.twoPartWords.end()) {
        return false;
    }
    const std::size_t space = written->second.find(' ');
    return source.commonWords.Contains(written->second.substr(0, space)) &&
           source.commonWords.Contains(written->second.substr(space + 1));
}

// Applies the rules that stored boards and theme levels share: length, duplicates, block list,
// common words, then the WordRules on the list as a whole. It does not limit how many words there
// are; CheckBoardWords adds that for stored boards and BuildThemeLevel has a count of its own.
void CheckLevelWords(const std::vector<std::string>& words, LevelDifficulty difficulty,
                     const Limits& limits, const std::string& where, const std::string& level) {
    const int longest = limits.Info(difficulty).wordMaxLength;
    std::set<std::string> seen;
    for (const std::string& word : words) {
        // Letters are counted, not bytes: Ñ takes two bytes in UTF-8, so size() would make such a
        // word look longer than it is on the board.
        const std::size_t letters = WordLetters::Count(word);
        if (static_cast<int>(letters) > longest) {
            Fail(where, level + ": word " + word + " has " + std::to_string(letters) +
                            " letters, " + Lower(ToString(difficulty)) + " allows at most " +
                            std::to_string(longest));
        }
        if (letters < 2) {
            Fail(where, level + ": word " + Quoted(word) + " is too short to find");
        }
        // CheckNewToNormal relies on this later, as it takes the length of a Normal list as its
        // number of different words.
        if (!seen.insert(word).second) {
            Fail(where, level + ": word " + word + " appears twice");
        }
        if (limits.blocked.contains(word)) {
            Fail(where, level + ": word " + word + " is on the block list (blocklist/)");
        }
        if (!IsCommonWord(word, limits.source)) {
            const ContentLanguage& language = limits.source.language;
            Fail(where,
                 level + ": word " + word +
                     (language.IsEnglish() ? " is not in the common-word lists (sizes up to " +
                                                 std::to_string(CommonWords::kLargestSize) + ")"
                                           : " is not in the " + language.name + " word list (" +
                                                 language.wordListPackage + ")") +
                     " nor in allowlist.txt");
        }
    }
    if (const auto problem = WordRules::LevelProblem(words, limits.source.language)) {
        Fail(where, level + ": " + *problem);
    }
}

void CheckBoardWords(const std::vector<std::string>& words, LevelDifficulty difficulty,
                     const Limits& limits, const std::string& where, const std::string& level) {
    CheckLevelWords(words, difficulty, limits, where, level);
    // Both ends of the range are allowed. The lower one comes from the builder-only key
    // minWordsOnBoard, the upper one from the difficulty's own entry in the tuning.
    const int fewest = limits.minWords[static_cast<std::size_t>(difficulty)];
    const int most = limits.Info(difficulty).maxWordsNum;
    const int count = static_cast<int>(words.size());
    if (count < fewest || count > most) {
        Fail(where, level + ": " + std::to_string(count) + " words; " +
                        Lower(ToString(difficulty)) + " boards hold " + std::to_string(fewest) +
                        " to " + std::to_string(most));
    }
}

// The boards to lay out, gathered while the sources are checked and laid out together
// afterwards on a few threads. A board depends only on its own words and seeds, so the
// threads' order changes nothing in the result.
class BoardJobs {
  public:
    using Target = std::function<std::string&(BuiltContent&)>;

    // The job holds copies of info and words, because it runs after the caller's lists may be
    // gone: Build hands over Infinite words from a list that lives for one turn of a loop. level
    // is both the label in messages and the source of the seeds, and target finds the place for
    // the finished board in the built content.
    void Add(const WordGame::DifficultyInfo& info, const std::vector<std::string>& words,
             std::string level, Target target) {
        jobs_.push_back(Job{info, words, std::move(level), std::move(target)});
    }

    // Lays every board out and stores it in its place; the first failure in the order
    // the boards were added is the one reported.
    void Run(BuiltContent& built, const ContentBuilder::BoardFiller& filler) const {
        // One slot per job, allotted before the threads start. A thread writes only to the slots
        // of the indices it drew, so the strings need no lock.
        std::vector<std::string> boards(jobs_.size());
        std::vector<std::string> errors(jobs_.size());
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            // The atomic next++ hands out each index once, so a thread that is done with a quick
            // board takes the next one waiting and none is laid out twice.
            for (std::size_t i = next++; i < jobs_.size(); i = next++) {
                try {
                    boards[i] = ContentBuilder::GenerateBoard(jobs_[i].info, jobs_[i].words, filler,
                                                              jobs_[i].level);
                } catch (const std::exception& error) {
                    // An exception leaving a thread's function would end the program, so its text
                    // is kept here and thrown again on the calling thread after the joins.
                    errors[i] = error.what();
                }
            }
        };
        // hardware_concurrency may return 0 when the number is not known, and the clamp turns that
        // into 1. With a result of 4, the loop starts 3 helpers and the calling thread works as
        // the fourth.
        const unsigned threads =
            std::clamp(std::thread::hardware_concurrency(), 1U, ContentBuilder::kBoardThreads);
        std::vector<std::thread> helpers;
        for (unsigned t = 1; t < threads; ++t) {
            helpers.emplace_back(work);
        }
        work();
        for (std::thread& helper : helpers) {
            helper.join();
        }
        // Going through the slots by index makes the reported error the same whichever thread
        // failed first. Boards before the failed one are stored by then, but the exception
        // discards Build's content along with them.
        for (std::size_t i = 0; i < jobs_.size(); ++i) {
            if (!errors[i].empty()) {
                throw ContentError(errors[i]);
            }
            jobs_[i].target(built) = std::move(boards[i]);
        }
    }

  private:
    struct Job {
        WordGame::DifficultyInfo info;
        std::vector<std::string> words;
        std::string level;
        Target target;
    };
    std::vector<Job> jobs_;
};

// Checks a Normal or Infinite level and makes its record; its board is laid out later.
DataItem BuildLevel(const SourceLevel& level, int expectedId, const std::string& kind,
                    const Limits& limits) {
    const std::string name =
        kind + " level " + std::to_string(level.id) + " " + Quoted(level.title);
    // CheckUniqueIds has run over the same list before, so a mismatch here means a gap or a wrong
    // order rather than a duplicate.
    if (level.id != expectedId) {
        Fail(level.where, name + ": expected id " + std::to_string(expectedId) +
                              " (levels count 1, 2, 3, ... in file order)");
    }
    CheckBoardWords(level.words, level.difficulty, limits, level.where, name);
    // sJson is left unset here; the target given to BoardJobs fills it once the board is laid out.
    DataItem item;
    item.nItemId = level.id;
    item.sThemeName = level.title;
    return item;
}

// Ids must be unique; a duplicate gets its own message before any order check.
template <typename T, typename GetId>
void CheckUniqueIds(const std::vector<T>& records, GetId id, const std::string& kind) {
    std::map<int, std::string> first;
    for (const T& record : records) {
        const auto [it, added] = first.emplace(id(record), record.where);
        if (!added) {
            Fail(record.where, "duplicate " + kind + " id " + std::to_string(id(record)) +
                                   ", first at " + it->second);
        }
    }
}

// The sentence's words as the title part compares them with the level's words.
std::set<std::string> SentenceWords(const std::string& sentence) {
    std::set<std::string> words;
    for (const auto& token : SearchConfig::ThemeSentence::Cut(sentence)) {
        words.insert(token.value);
    }
    return words;
}

// Accepts ASCII only and looks at each hyphen and apostrophe together with its neighbours. In
// "six-sided" both sides are letters, so it passes, while "six - sided" fails at character 5,
// counted from 1. "farmers'" passes because an apostrophe needs a letter only before it.
void CheckSentence(const SourceThemeLevel& level, const std::string& name) {
    const std::string allowed = " ,.!?;:'-";
    const std::string& text = level.sentence;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 127 || (!std::isalpha(byte) && allowed.find(c) == std::string::npos)) {
            Fail(level.where, name +
                                  ": the sentence may hold only letters, spaces, the marks "
                                  ", . ! ? ; : and apostrophes and hyphens inside words (found " +
                                  Quoted(std::string(1, c)) + ")");
        }
        const bool letterBefore = i > 0 && SearchConfig::ThemeSentence::IsLetter(text[i - 1]);
        const bool letterAfter =
            i + 1 < text.size() && SearchConfig::ThemeSentence::IsLetter(text[i + 1]);
        // A mark the title part would cut the word at, or one standing alone.
        if (c == '-' && !(letterBefore && letterAfter)) {
            Fail(level.where, name +
                                  ": a hyphen joins two letters (\"six-sided\"), found one at "
                                  "character " +
                                  std::to_string(i + 1));
        }
        if (c == '\'' && !letterBefore) {
            Fail(level.where, name +
                                  ": an apostrophe follows a letter (\"farmer's\", "
                                  "\"farmers'\"), found one at character " +
                                  std::to_string(i + 1));
        }
    }
    const char last = text.back();
    if (last != '.' && last != '!' && last != '?') {
        Fail(level.where, name + ": the sentence must end with . ! or ?");
    }
    // size() counts bytes, which equals characters here because the loop above has let only ASCII
    // through.
    if (text.size() > ContentBuilder::kSentenceMaxChars) {
        Fail(level.where, name + ": the sentence has " + std::to_string(text.size()) +
                              " characters, the title part shows at most " +
                              std::to_string(ContentBuilder::kSentenceMaxChars));
    }
}

// Makes the record of a theme level without a board, since the game lays that one out itself. The
// trial layouts come last, after the sentence, the shared word rules and the exact word count, so
// the generator is not run for a level that fails a simpler check.
LevelItem BuildThemeLevel(const SourceThemeLevel& level, int levelId, const SourceTheme& theme,
                          const Limits& limits) {
    const std::string name = Lower(ToString(theme.difficulty)) + " theme " + Quoted(theme.name) +
                             " level " + std::to_string(levelId) + " " + Quoted(level.title);
    CheckSentence(level, name);
    const std::set<std::string> sentenceWords = SentenceWords(level.sentence);
    for (const std::string& word : level.words) {
        if (!sentenceWords.contains(word)) {
            Fail(level.where, name + ": word " + word +
                                  " is not a word of the sentence (a word written with an "
                                  "apostrophe or a hyphen is never one to find)");
        }
    }
    CheckLevelWords(level.words, theme.difficulty, limits, level.where, name);
    // The game lays exactly this many of the level's words on its board, so a
    // longer list names words the player could never find.
    const std::size_t most = static_cast<std::size_t>(SearchConfig::kThemeBoardWords);
    if (level.words.size() < most) {
        Fail(level.where, name + ": " + std::to_string(level.words.size()) +
                              " usable words, a theme level needs " + std::to_string(most));
    }
    if (level.words.size() > most) {
        std::string unplaced;
        for (std::size_t i = most; i < level.words.size(); ++i) {
            unplaced += (i > most ? ", " : "") + level.words[i];
        }
        Fail(level.where, name + ": " + std::to_string(level.words.size()) +
                              " words, but a theme board holds " + std::to_string(most) +
                              ": the game would never place some of them (list " +
                              std::to_string(most) + ", without " + unplaced + " for one)");
    }
    // The seed label is name without the place in the sources, so the trial seeds depend on
    // difficulty, theme, level number and title, and not on where the level stands in its file.
    const auto& info = limits.Info(theme.difficulty);
    const std::vector<std::string> leftOut =
        ContentBuilder::ThemeWordsLeftOut(info, level.words, name);
    if (!leftOut.empty()) {
        std::string names;
        for (const std::string& word : leftOut) {
            names += (names.empty() ? "" : ", ") + word;
        }
        Fail(level.where, name + ": the " + std::to_string(info.boardRowCount) + " x " +
                              std::to_string(info.boardColumnCount) +
                              " board the game lays out cannot be relied on to hold every word (" +
                              names + " left out)");
    }
    LevelItem item;
    item.levelID = levelId;
    item.titleName = level.title;
    item.sentence = level.sentence;
    item.sentenceID = level.sentenceId;
    item.wordList = level.words;
    return item;
}

// A title or a theme name is words of letters, written with their accents (Día de campo);
// a possessive apostrophe may follow a letter ("Farmers' Market", "Baker's Dozen").
void CheckTitle(const std::string& title, const std::string& where, const std::string& what) {
    // Decoded to UTF-16 first so that an accented letter such as í is tested as one unit; in UTF-8
    // it would be two bytes, neither of them a letter. An apostrophe at the very start has no
    // letter before it and is refused.
    const std::u16string text = WordGame::TextCodec::FromUtf8(title);
    const auto isLetter = [](char16_t c) { return WordLetters::BoardLetter(c).has_value(); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool fits =
            isLetter(c) || c == u' ' || (c == u'\'' && i > 0 && isLetter(text[i - 1]));
        if (!fits) {
            Fail(where, what +
                            ": a title holds letters, spaces and apostrophes after a letter "
                            "(found " +
                            Quoted(WordGame::TextCodec::ToUtf8(c)) + ")");
        }
    }
}

// Titles and word lists seen so far in one group of levels, so that a level can be
// told apart from the others by both.
class RepeatCheck {
  public:
    void Title(const std::string& title, const std::string& where, const std::string& level) {
        CheckTitle(title, where, level);
        const auto [first, added] = titles_.emplace(title, where);
        if (!added) {
            Fail(where, level + ": the title is used before, at " + first->second);
        }
    }
    // Takes the list by value and sorts that copy, so the same words in another order are still a
    // repeat: CAT, DOG and DOG, CAT give one key, while the level itself keeps its order.
    void WordList(std::vector<std::string> words, const std::string& where,
                  const std::string& level) {
        std::ranges::sort(words);
        const auto [first, added] = lists_.emplace(std::move(words), where);
        if (!added) {
            Fail(where, level + ": the same words as the level at " + first->second);
        }
    }

  private:
    std::map<std::string, std::string> titles_;
    std::map<std::vector<std::string>, std::string> lists_;
};

// Counts the uses of each word across the Normal levels, which a player meets in
// one long run.
void CheckNormalWordUses(const std::vector<SourceLevel>& levels) {
    std::map<std::string, int> uses;
    for (const SourceLevel& level : levels) {
        for (const std::string& word : level.words) {
            // A new word starts at 0 and the count is tested as it rises, so the error names the
            // first level that goes over the limit. Since CheckLevelWords has refused duplicates
            // within a level, the count is also the number of levels that use the word.
            if (++uses[word] > ContentBuilder::kMostNormalUses) {
                Fail(level.where, "Normal level " + std::to_string(level.id) + " " +
                                      Quoted(level.title) + ": word " + word + " is used " +
                                      std::to_string(uses[word]) +
                                      " times across Normal levels, at most " +
                                      std::to_string(ContentBuilder::kMostNormalUses) + " allowed");
            }
        }
    }
}

// An Infinite level that shares most of its words with a Normal level would feel
// like that level again: the shared words may be at most kMostSharedWithNormal of
// the two levels' words together.
void CheckNewToNormal(const SourceLevel& level, const std::string& name,
                      const std::vector<SourceLevel>& normal) {
    const std::set<std::string> words(level.words.begin(), level.words.end());
    for (const SourceLevel& other : normal) {
        const std::size_t shared = static_cast<std::size_t>(std::ranges::count_if(
            other.words, [&](const std::string& word) { return words.contains(word); }));
        // The size of the two lists joined, with shared words counted once: two lists of 10 words
        // with 4 in common hold 16 together, a share of 4 / 16 = 0.25, where dividing by one list
        // would give 0.4.
        const std::size_t together = words.size() + other.words.size() - shared;
        if (static_cast<double>(shared) >=
            ContentBuilder::kMostSharedWithNormal * static_cast<double>(together)) {
            Fail(level.where, name + ": shares " + std::to_string(shared) + " of its " +
                                  std::to_string(words.size()) + " words with Normal level " +
                                  std::to_string(other.id) + " " + Quoted(other.title) + " at " +
                                  other.where + "; an Infinite level must be mostly new");
        }
    }
}

std::string OneDecimal(double value) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << value;
    return out.str();
}

// The measure CheckRamp uses for how much a level asks of the player: words of 4, 5 and 6 letters
// come to 15.
int LettersToFind(const std::vector<std::string>& words) {
    int letters = 0;
    for (const std::string& word : words) {
        letters += static_cast<int>(WordLetters::Count(word));
    }
    return letters;
}

// The levels of one grid size (Normal) or one difficulty (Infinite), in play order, must grow:
// the last third asks for kRampGrowth times the letters of the first third, on average.
void CheckRamp(const std::vector<const SourceLevel*>& levels, const std::string& what) {
    // Whole division: 7 levels give thirds of 2, so the first two are compared with the last two
    // and the middle three are left out. Fewer than 3 levels give 0 and pass unchecked.
    const std::size_t third = levels.size() / 3;
    if (third == 0) {
        return;
    }
    const auto average = [&](std::size_t from) {
        double sum = 0;
        for (std::size_t i = from; i < from + third; ++i) {
            sum += LettersToFind(levels[i]->words);
        }
        return sum / static_cast<double>(third);
    };
    const std::size_t lastFrom = levels.size() - third;
    const double first = average(0);
    const double last = average(lastFrom);
    if (last < ContentBuilder::kRampGrowth * first) {
        Fail(levels[lastFrom]->where,
             what + ": the last third of the levels (" + std::to_string(levels[lastFrom]->id) +
                 " to " + std::to_string(levels.back()->id) + ") ask for " + OneDecimal(last) +
                 " letters a level, the first third (" + std::to_string(levels.front()->id) +
                 " to " + std::to_string(levels[third - 1]->id) + ") " + OneDecimal(first) +
                 "; the last third needs at least " +
                 OneDecimal(ContentBuilder::kRampGrowth * first));
    }
}

// A day's harder boards must be more than the easier ones again.
void CheckDailyRepeats(const SourceChallenge& challenge, const std::string& name,
                       const ContentLanguage& language) {
    const auto& [medium, hard, pro] = challenge.words;
    std::vector<std::string> repeats;
    // A word is counted once at most, even when several easier words match it. Hard words are held
    // against Medium, Pro words against Medium and Hard; the Medium words are no part of the
    // total, so 3 repeats among 10 Hard and 12 Pro words are 3 of 22.
    const auto count = [&](const std::vector<std::string>& words,
                           const std::vector<const std::vector<std::string>*>& easier) {
        for (const std::string& word : words) {
            const bool repeated = std::ranges::any_of(easier, [&](const auto* board) {
                return std::ranges::any_of(*board, [&](const std::string& easy) {
                    return WordRules::SameOrPlural(word, easy, language);
                });
            });
            if (repeated) {
                repeats.push_back(word);
            }
        }
    };
    count(hard, {&medium});
    count(pro, {&medium, &hard});
    const std::size_t total = hard.size() + pro.size();
    if (static_cast<double>(repeats.size()) >
        ContentBuilder::kMostDailyRepeats * static_cast<double>(total)) {
        std::string listed;
        for (const std::string& word : repeats) {
            listed += (listed.empty() ? "" : ", ") + word;
        }
        Fail(challenge.where, name + ": " + std::to_string(repeats.size()) + " of the " +
                                  std::to_string(total) +
                                  " Hard and Pro words repeat a word of an easier board or its "
                                  "plural (" +
                                  listed + "); at most 15 % may");
    }
}

}  // namespace

// Makes the seed for one try at one board. The labels Build passes for stored boards hold the
// place in the sources, the number and the title, so changing one of these gives other seeds, and
// so possibly another board, for the same words. Successive attempts get neighbouring seeds.
std::uint64_t ContentBuilder::SeedFor(const std::string& level, int attempt) {
    // FNV-1a: stable across runs and platforms, unlike std::hash.
    std::uint64_t hash = 14695981039346656037ULL;
    for (char c : level) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash + static_cast<std::uint64_t>(attempt);
}

// Lays the words out kThemeFitSeeds times and gathers those that were missing in at least one
// layout. A single miss is enough, because the game draws a layout of its own later and could meet
// the same trouble. An empty result means that every seed placed every word; otherwise the set
// gives the names sorted and without repeats.
std::vector<std::string> ContentBuilder::ThemeWordsLeftOut(const WordGame::DifficultyInfo& info,
                                                           const std::vector<std::string>& words,
                                                           const std::string& level) {
    std::set<std::string> leftOut;
    for (int attempt = 0; attempt < kThemeFitSeeds; ++attempt) {
        WordGame::BoardCreator::BoardConfig config;
        config.rowCount = info.boardRowCount;
        config.colCount = info.boardColumnCount;
        for (const std::string& word : words) {
            config.wordList.push_back(WordGame::TextCodec::FromUtf8(word));
        }
        // As the game asks, but counted in attempts rather than its two seconds, which
        // a slow phone spends on far fewer of them.
        config.algoTimeoutInMilliseconds = 0;
        config.numberSamplesToGenerate = kThemeFitSamples;
        config.randomNum.Seed(SeedFor(level, attempt));
        WordGame::BoardCreatorWorker worker(std::move(config));
        worker.Running();
        std::set<std::string> placed;
        // If the worker ends without a board, placed stays empty and all the words count as left
        // out.
        if (const auto& board = worker.CompletedBoard) {
            for (const auto& placement : board->wordPlacementList) {
                placed.insert(WordGame::TextCodec::ToUtf8(placement.wordStr));
            }
        }
        for (const std::string& word : words) {
            if (!placed.contains(word)) {
                leftOut.insert(word);
            }
        }
    }
    return {leftOut.begin(), leftOut.end()};
}

// Tries seeds in turn until a layout holds all the words and carries no warning, and returns it as
// compact JSON. Too little room ends the search after kSeedsBeforeNoRoom such seeds, while
// warnings let it go on up to kAttemptsPerBoard. A board that breaks the board rules is not tried
// again but thrown as an error at once.
std::string ContentBuilder::GenerateBoard(const WordGame::DifficultyInfo& info,
                                          const std::vector<std::string>& words,
                                          const BoardFiller& filler, const std::string& level) {
    // Why the last laid-out board was turned down, for the message when all are.
    std::string lastProblem;
    // A total, not a run: a seed turned down for its warning in between does not set it back to 0.
    int seedsWithoutRoom = 0;
    for (int attempt = 0; attempt < kAttemptsPerBoard; ++attempt) {
        const std::uint64_t seed = SeedFor(level, attempt);
        WordGame::BoardCreator::BoardConfig config;
        config.rowCount = info.boardRowCount;
        config.colCount = info.boardColumnCount;
        for (const std::string& word : words) {
            config.wordList.push_back(WordGame::TextCodec::FromUtf8(word));
        }
        config.randomAllChars = filler.letters;
        config.letterWeights = filler.weights;
        config.blockedWords = filler.blocklist;
        // Attempts counted rather than timed, so that the result never depends on the
        // machine's speed. The generator draws the filler and lays the words out again
        // from the request's own seed, so boards laid out side by side on several threads
        // come out the same on every run.
        config.algoTimeoutInMilliseconds = 0;
        config.numberSamplesToGenerate = 400;
        config.randomNum.Seed(seed);
        WordGame::BoardCreatorWorker worker(std::move(config));
        worker.Running();
        const std::shared_ptr<WordGame::Board> board = worker.CompletedBoard;
        // A board with only some of the words placed is treated like no board at all, since the
        // player would be asked for words that are not there.
        if (!board || board->wordPlacementList.size() != words.size()) {
            // Hundreds of layouts were tried with this seed; a few more seeds settle
            // whether the words fit at all.
            if (++seedsWithoutRoom == kSeedsBeforeNoRoom) {
                break;
            }
            continue;
        }
        // A warning is a reason to try another seed, not an error. The text is kept for the case
        // that no later seed gives a board without one.
        if (!worker.Warning.empty()) {
            lastProblem = worker.Warning;
            continue;
        }
        // The game trusts content boards, so a generator fault must stop the build here.
        std::vector<std::string> problems = WordGame::BoardCheck::Problems(*board);
        if (const auto fault = WordGame::FillerDraw::Fault(*board, filler.blocklist)) {
            problems.push_back(*fault);
        }
        // Only the first problem is shown, so a filler fault, added last, is named when the board
        // has no other. "wrong size" appears when the checks found nothing but the grid differs
        // from the one asked for.
        if (!problems.empty() || board->rowCount != info.boardRowCount ||
            board->colCount != info.boardColumnCount) {
            throw ContentError(level + ": the generator made a broken board: " +
                               (problems.empty() ? "wrong size" : problems.front()));
        }
        return CompactJson::Write(board->ToJson());
    }
    // The warning is reported only when the search was not cut short for lack of room. If one seed
    // gave a warning and kSeedsBeforeNoRoom others had no room, the message is the one about the
    // board being too small.
    if (!lastProblem.empty() && seedsWithoutRoom < kSeedsBeforeNoRoom) {
        throw ContentError(level + ": every seed tried: " + lastProblem);
    }
    throw ContentError(level + ": the " + std::to_string(info.boardRowCount) + " x " +
                       std::to_string(info.boardColumnCount) + " board cannot hold its words");
}

// Checks the sources and makes the content from them. The order matters: unique ids before
// numbering, so that a duplicate is reported as one; Normal before Infinite, whose word lists are
// compared with it; complete theme lists before the book copies from them; and all checks before
// the stored boards, so that none is laid out for sources that are refused.
BuiltContent ContentBuilder::Build(const ContentSource& source) {
    BuiltContent built;
    const nlohmann::json tuningJson = ContentJson::Parse(source.tuningText, "tuning.json");
    built.tuning = DataTuning::FromJson(tuningJson, "tuning.json");
    // A word longer than every line of every board can never be read on one.
    int longestLine = 0;
    for (const WordGame::DifficultyInfo& info : built.tuning.m_difficultyInfoList) {
        longestLine = std::max({longestLine, info.boardRowCount, info.boardColumnCount});
    }
    // This shorter list goes into the assets and to the filler. If the largest board were 12 x 10
    // the limit would be 12, and a blocked word of 13 letters would be dropped. Level words are
    // still held against the full list through limits.
    std::ranges::copy_if(source.blocklist, std::back_inserter(built.blocklist),
                         [&](const std::string& word) {
                             return static_cast<int>(WordLetters::Count(word)) <= longestLine;
                         });
    const Limits limits{built.tuning, MinWords(tuningJson), source,
                        std::set<std::string>(source.blocklist.begin(), source.blocklist.end())};
    // The game opens on Normal level 1: content without it is no content.
    if (source.normal.empty()) {
        Fail("normal.txt", "holds no levels; the game needs at least one Normal level");
    }

    CheckUniqueIds(
        source.normal, [](const SourceLevel& l) { return l.id; }, "Normal level");
    // Word lists never repeat among Normal and Infinite levels, so that an Infinite
    // level is never a Normal one again.
    RepeatCheck lists;
    // Titles have to differ only within their own group, so Normal and each Infinite difficulty
    // get a RepeatCheck of their own, while lists is shared by all of them.
    RepeatCheck normalTitles;
    BoardJobs boards;
    for (std::size_t i = 0; i < source.normal.size(); ++i) {
        const SourceLevel& level = source.normal[i];
        built.normal.NormalList.push_back(
            BuildLevel(level, static_cast<int>(i) + 1, "Normal", limits));
        const std::string name =
            "Normal level " + std::to_string(level.id) + " " + Quoted(level.title);
        // The target looks the item up by index once the board is ready. A reference taken now
        // would dangle as soon as NormalList grows, and i is captured by value because the loop is
        // over by then.
        boards.Add(limits.Info(level.difficulty), level.words, level.where + ": " + name,
                   [i](BuiltContent& b) -> std::string& { return b.normal.NormalList[i].sJson; });
        normalTitles.Title(level.title, level.where, name);
        lists.WordList(level.words, level.where, name);
    }
    CheckNormalWordUses(source.normal);
    // Each difficulty is judged by itself, since its grid and word limits bound how many letters a
    // level can ask for. The levels are gathered in file order, which CheckRamp takes as play
    // order.
    for (LevelDifficulty difficulty : kAllDifficulties) {
        std::vector<const SourceLevel*> ofSize;
        for (const SourceLevel& level : source.normal) {
            if (level.difficulty == difficulty) {
                ofSize.push_back(&level);
            }
        }
        CheckRamp(ofSize, "Normal " + Lower(ToString(difficulty)) + " levels");
    }

    // Infinite levels count from 1 within each difficulty, so they are split up first and i counts
    // in ofDifficulty, not in source.infinite. The same i is the item's index in the built list,
    // on which the target below relies.
    for (LevelDifficulty difficulty : kAllDifficulties) {
        std::vector<SourceLevel> ofDifficulty;
        std::ranges::copy_if(source.infinite, std::back_inserter(ofDifficulty),
                             [&](const SourceLevel& l) { return l.difficulty == difficulty; });
        CheckUniqueIds(
            ofDifficulty, [](const SourceLevel& l) { return l.id; },
            Lower(ToString(difficulty)) + " Infinite level");
        std::vector<const SourceLevel*> ramp;
        for (const SourceLevel& level : ofDifficulty) {
            ramp.push_back(&level);
        }
        RepeatCheck titles;
        for (std::size_t i = 0; i < ofDifficulty.size(); ++i) {
            const SourceLevel& level = ofDifficulty[i];
            const std::string kind = Lower(ToString(difficulty)) + " Infinite";
            SearchConfig::ListOf(built.infinite, difficulty)
                ->push_back(BuildLevel(level, static_cast<int>(i) + 1, kind, limits));
            const std::string name =
                kind + " level " + std::to_string(level.id) + " " + Quoted(level.title);
            boards.Add(limits.Info(difficulty), level.words, level.where + ": " + name,
                       [difficulty, i](BuiltContent& b) -> std::string& {
                           return (*SearchConfig::ListOf(b.infinite, difficulty))[i].sJson;
                       });
            titles.Title(level.title, level.where, name);
            lists.WordList(level.words, level.where, name);
            CheckNewToNormal(level, name, source.normal);
        }
        CheckRamp(ramp, Lower(ToString(difficulty)) + " Infinite levels");
    }

    CheckUniqueIds(
        source.challenges, [](const SourceChallenge& c) { return c.id; }, "challenge");
    RepeatCheck challengeTitles;
    for (std::size_t i = 0; i < source.challenges.size(); ++i) {
        const SourceChallenge& challenge = source.challenges[i];
        const std::string name =
            "challenge " + std::to_string(challenge.id) + " " + Quoted(challenge.title);
        challengeTitles.Title(challenge.title, challenge.where, name);
        if (challenge.id != static_cast<int>(i) + 1) {
            Fail(challenge.where, name + ": expected id " + std::to_string(i + 1) +
                                      " (puzzles count 1, 2, 3, ... in file order)");
        }
        ChallengeItem item;
        item.nItemId = challenge.id;
        item.sThemeName = challenge.title;
        const std::array<LevelDifficulty, 3> difficulties = {
            LevelDifficulty::Medium, LevelDifficulty::Hard, LevelDifficulty::Pro};
        // Pointers to members, in the same order as difficulties and challenge.words, so that one
        // index b picks the limits, the words and the text to fill.
        constexpr std::array<std::string ChallengeItem::*, 3> texts = {
            &ChallengeItem::sMedium, &ChallengeItem::sHard, &ChallengeItem::sPro};
        for (std::size_t b = 0; b < difficulties.size(); ++b) {
            const std::string boardName = name + " " + Lower(ToString(difficulties[b])) + " board";
            CheckBoardWords(challenge.words[b], difficulties[b], limits, challenge.where,
                            boardName);
            // The challenge is not in the built list yet when its jobs are added. It is pushed at
            // the end of this turn, so index i is valid by the time the target runs.
            boards.Add(limits.Info(difficulties[b]), challenge.words[b],
                       challenge.where + ": " + boardName,
                       [i, text = texts[b]](BuiltContent& c) -> std::string& {
                           return c.challenge.challengeList[i].*text;
                       });
        }
        CheckDailyRepeats(challenge, name, source.language);
        built.challenge.challengeList.push_back(std::move(item));
    }

    // Theme names and sentence ids have to be unique across all difficulties, so these maps stand
    // outside the loop; level titles need to differ only within one theme.
    std::map<std::string, std::string> themeNames;  // name -> where
    std::map<int, std::string> sentenceIds;         // id -> where
    std::map<std::string, const ThemeItem*> themesByName;
    for (LevelDifficulty difficulty : kAllDifficulties) {
        const auto& sourceThemes = source.themes[static_cast<std::size_t>(difficulty)];
        std::vector<ThemeItem>& themes = *SearchConfig::ListOf(built.themes, difficulty);
        themes.reserve(sourceThemes.size());
        for (std::size_t t = 0; t < sourceThemes.size(); ++t) {
            const SourceTheme& theme = sourceThemes[t];
            const auto [first, added] = themeNames.emplace(theme.name, theme.where);
            if (!added) {
                Fail(theme.where,
                     "duplicate theme name " + Quoted(theme.name) + ", first at " + first->second);
            }
            if (theme.levels.empty()) {
                Fail(theme.where, "theme " + Quoted(theme.name) + " has no levels");
            }
            CheckTitle(theme.name, theme.where, "theme " + Quoted(theme.name));
            ThemeItem item;
            // Theme ids start at 1 in each difficulty and level ids at 1 in each theme. They come
            // from the order in the sources alone, so inserting a theme shifts the ids of those
            // after it.
            item.themeID = static_cast<int>(t) + 1;
            item.themeName = theme.name;
            RepeatCheck levelTitles;
            for (std::size_t l = 0; l < theme.levels.size(); ++l) {
                const SourceThemeLevel& level = theme.levels[l];
                levelTitles.Title(level.title, level.where,
                                  Lower(ToString(difficulty)) + " theme " + Quoted(theme.name) +
                                      " level " + std::to_string(l + 1) + " " +
                                      Quoted(level.title));
                const auto [firstId, newId] = sentenceIds.emplace(level.sentenceId, level.where);
                if (!newId) {
                    Fail(level.where, "duplicate sentence id " + std::to_string(level.sentenceId) +
                                          ", first at " + firstId->second);
                }
                item.LevelList.push_back(
                    BuildThemeLevel(level, static_cast<int>(l) + 1, theme, limits));
            }
            themes.push_back(std::move(item));
        }
    }
    // The addresses are taken in a second pass, when the theme lists no longer grow, because a
    // push_back that reallocates would leave earlier pointers dangling.
    for (LevelDifficulty difficulty : kAllDifficulties) {
        for (const ThemeItem& theme : *SearchConfig::ListOf(built.themes, difficulty)) {
            themesByName[theme.themeName] = &theme;
        }
    }

    std::map<std::string, std::string> bookLines;
    for (const SourceBookLine& line : source.book) {
        const auto it = themesByName.find(line.themeName);
        if (it == themesByName.end()) {
            Fail(line.where, "book entry " + Quoted(line.themeName) + " names no theme");
        }
        const auto [first, added] = bookLines.emplace(line.themeName, line.where);
        if (!added) {
            Fail(line.where, "book entry " + Quoted(line.themeName) + " appears twice, first at " +
                                 first->second);
        }
        // The book holds a full copy of each theme, numbered anew in book order: the fourth theme
        // of a difficulty, listed first in the book, has id 1 there and keeps 4 in built.themes.
        ThemeItem entry = *it->second;
        entry.themeID = static_cast<int>(built.book.SentenceList.size()) + 1;
        built.book.SentenceList.push_back(std::move(entry));
    }
    // Together with the two checks above, this matches book and themes one to one: an entry names
    // an existing theme, no theme has two entries, and none is without one. The map is sorted, so
    // the first missing name in that order is reported.
    for (const auto& [name, where] : themeNames) {
        if (!bookLines.contains(name)) {
            Fail(where,
                 "theme " + Quoted(name) + " has no book entry of the same name in book.txt");
        }
    }
    ContentBuilder::BoardFiller filler;
    // When the tuning sets no filler letters, letters and weights both keep what BoardFiller
    // starts with. They are replaced together, as the weights belong to the letters.
    if (!built.tuning.m_fillerLetters.empty()) {
        filler.letters = built.tuning.m_fillerLetters;
        filler.weights = built.tuning.m_fillerWeights;
    }
    filler.blocklist = built.blocklist;
    boards.Run(built, filler);
    return built;
}

// The main content goes straight into out, each further language into a subfolder named by its
// code, and a language without a source folder is skipped. Each one is written before the next is
// built, so a failure in a later language leaves the earlier ones in place.
void ContentBuilder::BuildAll(const std::filesystem::path& sources,
                              const std::filesystem::path& out) {
    Write(Build(ContentSource::Load(sources)), out);
    for (const ContentLanguage& language : ContentLanguage::Others()) {
        const std::filesystem::path folder = sources / language.code;
        if (!std::filesystem::is_directory(folder)) {
            continue;
        }
        // The same file names, such as normal.txt, occur in the messages for every language, so
        // the code is put in front to tell which folder is meant.
        try {
            Write(Build(ContentSource::Load(folder, language)), out / language.code);
        } catch (const ContentError& error) {
            throw ContentError(language.code + "/" + error.what());
        }
    }
}

void ContentBuilder::Write(const BuiltContent& content, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // Every text first: nothing is written when one of them cannot be made.
    const std::array<std::string, kAssetFiles.size()> texts = {
        ContentJson::ToJson(content.themes).dump(),
        ContentJson::ToJson(content.book).dump(),
        ContentJson::ToJson(content.infinite).dump(),
        ContentJson::ToJson(content.challenge).dump(),
        ContentJson::ToJson(content.normal).dump(),
        content.tuning.ToJson().dump(),
        ContentJson::BlockListToJson(content.blocklist).dump()};

    fs::path output = fs::absolute(folder).lexically_normal();
    // For /a/out/ the file name is empty and the parent path is /a/out. Without this step the
    // suffix below would follow the slash and put the staging folder inside the output instead of
    // beside it.
    if (output.filename().empty()) {
        output = output.parent_path();  // written with a trailing slash
    }
    fs::create_directories(output.parent_path());
    // The assets are written to a folder beside the output and swapped in whole, so that the
    // game never finds some assets of this build next to some of the last.
    const fs::path staging = fs::path(output.string() + ".building-" + std::to_string(::getpid()));
    fs::remove_all(staging);
    try {
        fs::create_directories(staging / "Asset");
        fs::create_directories(staging / "GameData");
        // texts and kAssetFiles are matched by index, so the order of the texts above has to
        // follow the order of the names there.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            AtomicFile::Write(staging / kAssetFiles[i], texts[i]);
        }
        // symlink_status does not follow links, so a link at the output path counts as existing
        // even when its target is gone, and the folder test below refuses it instead of replacing
        // it.
        if (!fs::exists(fs::symlink_status(output))) {
            fs::rename(staging, output);
            return;
        }
        if (!fs::is_directory(fs::symlink_status(output))) {
            throw ContentError(output.string() + ": the output is not a folder");
        }
        // What else the output folder holds (a build system's own files) moves along into
        // the new folder, so that the old one holds only the last build's assets.
        for (const auto& entry : fs::directory_iterator(output)) {
            const std::string name = entry.path().filename().string();
            // Among what moves along are the language folders BuildAll wrote on an earlier run,
            // when the main content is swapped in again.
            if (name != "Asset" && name != "GameData") {
                fs::rename(entry.path(), staging / name);
            }
        }
        // The flag makes the two folders trade names in one step, so the output path is not absent
        // in between; afterwards staging names the old folder.
        if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, output.c_str(), RENAME_EXCHANGE) !=
            0) {
            // A file system without the atomic exchange: the old folder goes a moment before
            // the new one takes its name.
            const fs::path previous =
                fs::path(output.string() + ".previous-" + std::to_string(::getpid()));
            fs::remove_all(previous);
            fs::rename(output, previous);
            fs::rename(staging, output);
            fs::remove_all(previous);
            return;
        }
        fs::remove_all(staging);  // now the previous build
    } catch (...) {
        // The error_code overload keeps a failed clean-up from throwing in place of the exception
        // being handled.
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        throw;
    }
}
