/*
 * Fills the catalogue from JSON assets fetched through a caller-supplied reader, then answers
 * lookups by position or id over the decoded records. Load has to run first: until a record is
 * present, its counts are 0 and its finders return nullptr, while the lookups that return a
 * reference throw. Load decodes into locals and moves them into the fields at the end, so an asset
 * that fails to decode leaves the catalogue as it was. The pointers and references handed out
 * point into the catalogue's own records, so they must not outlive it.
 */
#include "data/content_catalogue.h"

#include <stdexcept>

#include "data/content_error.h"
#include "data/content_json.h"

using SearchConfig::ChallengeItem;
using SearchConfig::DataItem;
using SearchConfig::LevelItem;
using SearchConfig::ThemeItem;

namespace {

// Decodes one content asset into `loaded` unless `field` already holds a record.
// A missing asset is added to `missing`; text that cannot be decoded throws.
template <typename T, typename Decode>
void ReadAsset(const ContentCatalogue::AssetReader& read, const std::optional<T>& field,
               std::optional<T>& loaded, const char* path, Decode decode,
               std::vector<std::string>& missing) {
    if (field) {
        return;
    }
    // An absent asset and an unreadable one are treated differently: the first leaves `loaded`
    // empty and lets the load go on, the second throws out of Load.
    const std::optional<std::string> text = read(path);
    if (!text) {
        missing.emplace_back(path);
        return;
    }
    loaded = decode(ContentJson::Parse(*text, path), path);
}

template <typename T>
void AssignIfLoaded(std::optional<T>& field, std::optional<T>& loaded) {
    // `loaded` is empty when the asset was missing or the field already held a record. Assigning
    // it regardless would wipe the record an earlier Load stored.
    if (loaded) {
        field = std::move(loaded);
    }
}

}  // namespace

// Can be called again to fill gaps. If the first call finds every asset but the sentences, it
// returns kSentenceAsset alone; the second call then reads the sentences, the tuning and the block
// list, and skips the four records already held.
std::vector<std::string> ContentCatalogue::Load(const AssetReader& read) {
    // Decode everything first and assign only when all of it is sound.
    std::vector<std::string> missing;
    std::optional<SearchConfig::ThemeConfig> themes;
    std::optional<SearchConfig::SentenceConfig> sentences;
    std::optional<SearchConfig::InfiniteData> infinite;
    std::optional<SearchConfig::ChallengeData> challenge;
    std::optional<SearchConfig::NormalData> normal;
    ReadAsset(read, themeConfig_, themes, kThemeAsset, ContentJson::ThemeFromJson, missing);
    ReadAsset(read, sentenceConfig_, sentences, kSentenceAsset, ContentJson::SentenceFromJson,
              missing);
    ReadAsset(read, infiniteData_, infinite, kInfiniteAsset, ContentJson::InfiniteFromJson,
              missing);
    ReadAsset(read, challengeData_, challenge, kChallengeAsset, ContentJson::ChallengeFromJson,
              missing);
    ReadAsset(read, normalData_, normal, kNormalAsset, ContentJson::NormalFromJson, missing);

    // Tuning is read on every call, even when a previous one is held. The throw comes before the
    // assignments below, so records decoded above are dropped with it.
    const std::optional<std::string> tuningText = read(kTuningAsset);
    if (!tuningText) {
        throw ContentError(std::string(kTuningAsset) + ": missing; the game cannot run without it");
    }
    DataTuning tuning =
        DataTuning::FromJson(ContentJson::Parse(*tuningText, kTuningAsset), kTuningAsset);

    // A missing block list is not reported in `missing`; the list simply ends up empty, replacing
    // one loaded earlier.
    std::vector<std::string> blockList;
    if (const std::optional<std::string> text = read(kBlockListAsset)) {
        blockList = ContentJson::BlockListFromJson(ContentJson::Parse(*text, kBlockListAsset),
                                                   kBlockListAsset);
    }

    // Decoding is finished here. Any new asset that can throw has to be read above this point, or
    // a failure would leave the fields half updated.
    AssignIfLoaded(themeConfig_, themes);
    AssignIfLoaded(sentenceConfig_, sentences);
    AssignIfLoaded(infiniteData_, infinite);
    AssignIfLoaded(challengeData_, challenge);
    AssignIfLoaded(normalData_, normal);
    tuning_ = std::move(tuning);
    blockList_ = std::move(blockList);
    return missing;
}

// ---------------------------------------------------------------- Normal

const DataItem& ContentCatalogue::NormalLevelItem(int nLevel) const {
    // Levels count from 1, so level 1 is index 0. NormalCount is 0 without data, which makes this
    // check reject every level and also guards the dereference below.
    if (nLevel < 1 || nLevel > NormalCount()) {
        throw std::out_of_range("Normal level " + std::to_string(nLevel) + " outside 1.." +
                                std::to_string(NormalCount()));
    }
    return normalData_->NormalList[static_cast<std::size_t>(nLevel - 1)];
}

int ContentCatalogue::NormalCount() const {
    return normalData_ ? static_cast<int>(normalData_->NormalList.size()) : 0;
}

// ---------------------------------------------------------------- themes

const std::vector<ThemeItem>* ContentCatalogue::ThemeList(LevelDifficulty difficulty) const {
    // An unknown difficulty finds nothing without needing the themes.
    return themeConfig_ && IsKnownDifficulty(difficulty)
               ? SearchConfig::ListOf(*themeConfig_, difficulty)
               : nullptr;
}

// A result of 0 can mean themes not loaded, an unknown difficulty or an empty list.
int ContentCatalogue::ThemeCount(LevelDifficulty difficulty) const {
    const auto* list = ThemeList(difficulty);
    return list == nullptr ? 0 : static_cast<int>(list->size());
}

const ThemeItem* ContentCatalogue::FindTheme(LevelDifficulty difficulty, int themeId) const {
    const auto* list = ThemeList(difficulty);
    if (list == nullptr) {
        return nullptr;
    }
    // Ids are matched by value, not by position; with duplicate ids the first in list order wins.
    for (const ThemeItem& theme : *list) {
        if (theme.themeID == themeId) {
            return &theme;
        }
    }
    return nullptr;
}

const LevelItem* ContentCatalogue::FindThemeLevel(LevelDifficulty difficulty, int themeId,
                                                  int levelId) const {
    const ThemeItem* theme = FindTheme(difficulty, themeId);
    if (theme == nullptr) {
        return nullptr;
    }
    // The level id is looked for only inside the theme found above, so the same id in another
    // theme does not match.
    for (const LevelItem& level : theme->LevelList) {
        if (level.levelID == levelId) {
            return &level;
        }
    }
    return nullptr;
}

int ContentCatalogue::ThemeLevelCount(LevelDifficulty difficulty, int position) const {
    const auto* list = ThemeList(difficulty);
    if (list == nullptr) {
        return 0;
    }
    // `position` is a zero-based index into the list, not a themeID. A negative one becomes a huge
    // unsigned value in the cast, so at() throws std::out_of_range for it as for one past the end.
    return static_cast<int>(list->at(static_cast<std::size_t>(position)).LevelList.size());
}

std::string ContentCatalogue::ThemeTitle(LevelDifficulty difficulty, int position) const {
    const auto* list = ThemeList(difficulty);
    if (list == nullptr) {
        return {};
    }
    return list->at(static_cast<std::size_t>(position)).themeName;
}

int ContentCatalogue::AllThemeLevelCount() const {
    int count = 0;
    for (LevelDifficulty difficulty : kAllDifficulties) {
        // A difficulty without a list adds nothing, so the total is 0 before the themes are
        // loaded.
        if (const auto* list = ThemeList(difficulty)) {
            for (const ThemeItem& theme : *list) {
                count += static_cast<int>(theme.LevelList.size());
            }
        }
    }
    return count;
}

// ---------------------------------------------------------------- Infinite

const std::vector<DataItem>* ContentCatalogue::InfiniteList(LevelDifficulty difficulty) const {
    return infiniteData_ ? SearchConfig::ListOf(*infiniteData_, difficulty) : nullptr;
}

int ContentCatalogue::InfiniteCount(LevelDifficulty difficulty) const {
    const auto* list = InfiniteList(difficulty);
    return list == nullptr ? 0 : static_cast<int>(list->size());
}

// ---------------------------------------------------------------- challenge

int ContentCatalogue::ChallengeCount() const {
    return challengeData_ ? static_cast<int>(challengeData_->challengeList.size()) : 0;
}

const ChallengeItem* ContentCatalogue::FindChallenge(int itemId) const {
    if (!challengeData_) {
        return nullptr;
    }
    for (const ChallengeItem& item : challengeData_->challengeList) {
        if (item.nItemId == itemId) {
            return &item;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- book

int ContentCatalogue::BookThemeCount() const {
    return sentenceConfig_ ? static_cast<int>(sentenceConfig_->SentenceList.size()) : 0;
}

const ThemeItem& ContentCatalogue::BookTheme(int index) const {
    // Unlike Normal levels, book themes count from 0. The check also covers absent sentence data,
    // where the count is 0 and no index passes.
    if (index < 0 || index >= BookThemeCount()) {
        throw std::out_of_range("book theme " + std::to_string(index) + " outside 0.." +
                                std::to_string(BookThemeCount() - 1));
    }
    return sentenceConfig_->SentenceList[static_cast<std::size_t>(index)];
}

const ThemeItem* ContentCatalogue::FindBookTheme(const std::string& themeName) const {
    if (!sentenceConfig_) {
        return nullptr;
    }
    for (const ThemeItem& entry : sentenceConfig_->SentenceList) {
        // The comparison is exact, including letter case, and the first entry with the name is
        // returned.
        if (entry.themeName == themeName) {
            return &entry;
        }
    }
    return nullptr;
}
