// The progress and wallet rules as the screens drive them: a small catalogue (any asset may be
// missing), numbers in the store that no game wrote, then a run of the operations the screens
// call, with clock texts for the daily challenge and saves that fail as a full disk fails them.
// After every operation each value the game reads lies in its range, nothing throws, and a day
// the challenge stored reads back.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/player_progress.h"
#include "data/progress_keys.h"
#include "data/stored_range.h"
#include "data/wallet.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/local_date.h"
#include "platform/prefs/memory_store.h"
#include "tests/data/content_fixture.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using engine::LocalDateTime;

// The input read a piece at a time; past its end every piece reads as 0.
class Input {
  public:
    // Keeps the pointer without copying, so the bytes must outlive this object.
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Uses one byte and gives 0 to most, both included. A negative most is not allowed: -1 would
    // divide by zero.
    int Small(int most) { return Byte() % (most + 1); }
    std::int32_t Int() {
        // Mostly the edges and small numbers, where the faults are.
        switch (Byte() % 8) {
            // Past the end of the input the selector byte is 0, so Int then gives this largest
            // value and not 0.
            case 0:
                return 2147483647;
            case 1:
                // Written as a subtraction because 2147483648 does not fit an int, so its negation
                // is no int literal.
                return -2147483647 - 1;
            case 2:
                return static_cast<std::int8_t>(Byte());
            case 3:
                return StoredRange::kMostCount + static_cast<std::int8_t>(Byte());
            default: {
                std::uint32_t v = 0;
                for (int i = 0; i < 4; ++i) {
                    // The first byte ends up highest. Building the value unsigned keeps the shifts
                    // into the top bit well defined.
                    v = (v << 8) | Byte();
                }
                return static_cast<std::int32_t>(v);
            }
        }
    }
    // One byte sets the length, then up to 24 raw bytes follow; they may hold zeros or invalid
    // UTF-8.
    std::string Text() {
        const int length = Small(24);
        std::string text;
        for (int i = 0; i < length; ++i) {
            text.push_back(static_cast<char>(Byte()));
        }
        return text;
    }
    LevelDifficulty Difficulty() { return static_cast<LevelDifficulty>(Small(3)); }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A store whose saves fail while the disk is full, as the preference file's do.
class DiskStore : public engine::MemoryStore {
  public:
    bool full = false;

  protected:
    // Throws before the base class commits. Nothing here catches the error, so an operation that
    // lets it escape ends the run as a failure.
    void Commit() override {
        if (full) {
            throw std::runtime_error("disk full");
        }
        MemoryStore::Commit();
    }
};

// A clock text: a date the reader reads (near the ends of the years it holds, often), or
// whatever bytes come.
LocalDateTime Clock(Input& in) {
    if (in.Byte() % 4 == 0) {
        if (auto parsed = LocalDateTime::Parse(in.Text())) {
            return *parsed;
        }
    }
    // Days stop at 28, so the date exists in every month, February included.
    static constexpr int kYears[] = {0, 1970, 2027, 9999};
    LocalDateTime t{kYears[in.Small(3)], 1 + in.Small(11), 1 + in.Small(27),
                    in.Small(23),        in.Small(59),     in.Small(59)};
    // Moves the time by -128 to 127 hours, enough to cross a day, a month or a year: 28 December
    // 9999 at 23:00 plus 127 hours runs past the end of that year.
    return t.PlusSeconds(static_cast<std::int8_t>(in.Byte()) * 3600LL);
}

// The difficulty is read before the key is chosen, so it uses its byte even for keys that ignore
// it.
std::string StoredKey(Input& in, const ContentCatalogue& content) {
    const LevelDifficulty d = in.Difficulty();
    switch (in.Small(8)) {
        case 0:
            return ProgressKeys::kNormalCurrentLevel;
        case 1:
            return ProgressKeys::kNormalTodoLevel;
        case 2:
            return ProgressKeys::kChallengeIndex;
        case 3:
            return ProgressKeys::kOwedLevelGold;
        case 4:
            return ProgressKeys::GoodCount(kAllGoods[static_cast<std::size_t>(in.Small(4))]);
        case 5:
            // A difficulty is given at most three themes, so some of the ids 0 to 5 belong to no
            // theme.
            return ProgressKeys::ThemeProgress(d, in.Small(5));
        case 6:
            return ProgressKeys::InfiniteDataId(d);
        case 7:
            // The check comes first because Small(-1) would divide by zero when there are no book
            // themes.
            return content.BookThemeCount() > 0
                       ? ProgressKeys::SentenceCount(
                             content.BookTheme(in.Small(content.BookThemeCount() - 1)).themeName)
                       : ProgressKeys::kChallengeIndex;
        default:
            return ProgressKeys::kChallengePlayDay;
    }
}

// A value no game wrote: another program, an older version or a bad write put it there.
void WriteBehind(Input& in, const ContentCatalogue& content, engine::KeyValueStore& store) {
    const std::string key = StoredKey(in, content);
    // The play day is the one text value among these keys. Both branches write straight to the
    // store, past the rules of PlayerProgress and Wallet.
    if (key == ProgressKeys::kChallengePlayDay) {
        store.SetString(key, in.Text());
    } else {
        store.SetInt(key, in.Int());
    }
}

bool Within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

// Every value the screens read lies in its range.
void CheckRanges(const ContentCatalogue& content, PlayerProgress& progress, Wallet& wallet) {
    const int normal = content.NormalCount();
    if (normal > 0) {
        FUZZ_CHECK(Within(progress.NormalLevelNumber(), 1, normal));
        FUZZ_CHECK(Within(progress.NormalTodoLevel(), 1, normal));
    } else {
        // Without normal levels there is no count to bound the number from above, so just the
        // lower limit is checked.
        FUZZ_CHECK(progress.NormalLevelNumber() >= 1);
    }
    for (LevelDifficulty d : kAllDifficulties) {
        if (const auto* themes = content.ThemeList(d)) {
            for (const SearchConfig::ThemeItem& theme : *themes) {
                // One past the last level is allowed: a theme of 3 levels may read 1 to 4.
                FUZZ_CHECK(Within(progress.ThemeProgress(d, theme.themeID), 1,
                                  static_cast<int>(theme.LevelList.size()) + 1));
            }
        }
        const int infinite = content.InfiniteCount(d);
        FUZZ_CHECK(Within(progress.InfinitePlayCount(d), 1,
                          infinite > 0 ? infinite : StoredRange::kMostCount));
    }
    FUZZ_CHECK(Within(progress.AllDoneThemeLevelCount(), 0, content.AllThemeLevelCount()));
    const int puzzles = content.ChallengeCount();
    // The index may equal the number of puzzles, so 6 puzzles allow 0 to 6. With none, the general
    // count limit takes over.
    FUZZ_CHECK(
        Within(progress.ChallengeIndex(), 0, puzzles > 0 ? puzzles : StoredRange::kMostCount));
    for (int i = 0; i < content.BookThemeCount(); ++i) {
        const SearchConfig::ThemeItem& theme = content.BookTheme(i);
        FUZZ_CHECK(Within(progress.CompleteSentenceCount(theme.themeName), 0,
                          static_cast<int>(theme.LevelList.size())));
    }
    for (GoodsType type : kAllGoods) {
        FUZZ_CHECK(Within(wallet.GoodCount(type), 0, StoredRange::kMostCount));
    }
    FUZZ_CHECK(Within(wallet.OwedGold(), 0, StoredRange::kMostCount));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs once in a process, while the fuzzer calls this function again for
    // each input.
    static const bool quiet = [] {
        engine::Debug::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    Input in(data, size);

    ContentShape shape;
    shape.normalLevels = in.Small(12);
    for (int& count : shape.infiniteLevels) {
        count = in.Small(5);
    }
    shape.challenges = in.Small(6);
    for (auto& themes : shape.themeLevels) {
        // Up to three themes a difficulty, each with 1 to 5 levels; a theme without levels is not
        // tried.
        themes.assign(static_cast<std::size_t>(in.Small(3)), 0);
        for (int& levels : themes) {
            levels = 1 + in.Small(4);
        }
    }
    AssetTexts assets = ContentAssets(shape);
    // The lowest bit belongs to the first asset in the list. A value of 5, binary 101, removes the
    // normal and the challenge assets; the top three bits have no effect.
    unsigned missing = in.Byte();  // a bit an asset: set, the asset is missing
    for (const char* asset : {ContentCatalogue::kNormalAsset, ContentCatalogue::kInfiniteAsset,
                              ContentCatalogue::kChallengeAsset, ContentCatalogue::kThemeAsset,
                              ContentCatalogue::kSentenceAsset}) {
        if ((missing & 1U) != 0) {
            assets.erase(asset);
        }
        missing >>= 1U;
    }
    ContentCatalogue content;
    // Loading comes before the stray writes below, since StoredKey takes theme names from the
    // catalogue.
    content.Load(ReaderOf(assets));

    DiskStore store;
    // These values are in the store before the progress and the wallet are built on it, so their
    // constructors meet them too.
    for (int i = in.Small(6); i > 0; --i) {
        WriteBehind(in, content, store);
    }
    PlayerProgress progress(store, content);
    Wallet wallet(store, content.tuning(), nullptr);
    // Only half of the selector values repair the store first. In the other runs the getters must
    // keep their results in range over unrepaired values, as they must after a stray write in the
    // middle of a run.
    if (in.Byte() % 2 == 0) {
        wallet.RepairStoredValues();
        progress.RepairStoredValues();
        CheckRanges(content, progress, wallet);
    }

    // Each round reads at least the difficulty byte, so the loop ends. If that was the last byte,
    // the operation reads as 0 and SetNormalLevel gets 2147483647.
    while (!in.empty()) {
        const LevelDifficulty d = in.Difficulty();
        switch (in.Small(15)) {
            case 0:
                progress.SetNormalLevel(in.Int());
                break;
            case 1:
                progress.SetNormalTodoLevel(in.Int());
                break;
            case 2:
                progress.SetThemeProgress(d, 1 + in.Small(3), in.Int());
                break;
            case 3:
                progress.NextInfiniteNumber(d);
                break;
            case 4:
                progress.SetChallengeIndex(in.Int());
                break;
            case 5: {
                const LocalDateTime now = Clock(in);
                // Once a roll is reported, the same clock time must not roll again, or one day
                // would count as two. Both checks hold with a full disk as well.
                if (progress.RollChallengeDay(now)) {
                    FUZZ_CHECK(LocalDateTime::Parse(progress.ChallengePlayDay()).has_value());
                    FUZZ_CHECK(!progress.RollChallengeDay(now));
                }
                break;
            }
            case 6:
                wallet.AddGold(in.Int());
                break;
            case 7:
                wallet.MinusGold(in.Int());
                break;
            case 8:
                wallet.AddGoods(kAllGoods[static_cast<std::size_t>(in.Small(4))], in.Int());
                break;
            case 9:
                // Indexes 1 to 4 leave out the first entry of kAllGoods, which AddGoods above can
                // still pick.
                wallet.Spend(kAllGoods[static_cast<std::size_t>(1 + in.Small(3))], 1);
                break;
            case 10:
                wallet.OweGold(in.Int());
                break;
            case 11:
                wallet.PayOwed(in.Int());
                break;
            case 12:
                if (content.BookThemeCount() > 0) {
                    progress.SetCompleteSentenceCount(
                        content.BookTheme(in.Small(content.BookThemeCount() - 1)).themeName,
                        in.Int());
                }
                break;
            case 13:
                // Switches both ways, so a run can also go on after failed saves with a disk that
                // has room again.
                store.full = !store.full;
                break;
            case 14:
                WriteBehind(in, content, store);
                break;
            default:
                wallet.RepairStoredValues();
                progress.RepairStoredValues();
                break;
        }
        CheckRanges(content, progress, wallet);
    }
    return 0;
}
