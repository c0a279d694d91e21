// DataManager: creation, content loading and lookups, and the board view tuning.
// Its progress and its goods live in data_manager_progress.cpp and
// data_manager_goods.cpp.
#include "data/data_manager.h"

#include <stdexcept>

#include "data/content_error.h"
#include "data/content_json.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/pref_store.h"

using SearchConfig::ChallengeItem;
using SearchConfig::DataItem;
using SearchConfig::LevelItem;
using SearchConfig::ThemeItem;

namespace {

// Reads one content asset into `field` unless it already holds a record. A missing
// asset is logged and leaves the field empty; text that cannot be decoded throws.
template <typename T, typename Decode>
void LoadAsset(const engine::Resources& resources, const std::optional<T>& field,
               std::optional<T>& loaded, const char* path, Decode decode) {
    if (field) {
        return;
    }
    const std::optional<std::string> text = resources.LoadText(path);
    if (!text) {
        engine::Debug::LogWarning(std::string("----Content asset missing: ") + path + "----");
        return;
    }
    loaded = decode(ContentJson::Parse(*text, path), path);
}

}  // namespace

void DataManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    // Under a surviving parent (the managers template) the object already lives for
    // the run and stays where it was built.
    if (!gameObject().Root().survivesSceneChange()) {
        gameObject().DontDestroyOnLoad();
    }
    // The gold operations start from the mirror; filling it now means a change made
    // before any head bar has read the count adds to the stored gold, not to 0.
    GetCurrentGoldCount();
    try {
        LoadConfig();
    } catch (const ContentError& error) {
        // Playing on with part of the content would fail later in ways that are hard
        // to trace; end the run now with the reason in the log.
        m_contentError = error.what();
        engine::Debug::LogError("----Content cannot be read: " + m_contentError + "----");
        engine().Quit();
    }
}

engine::PrefStore& DataManager::Prefs() const {
    return engine().prefs();
}

void DataManager::LoadConfig() {
    const engine::Resources& resources = engine().resources();
    // Decode everything first and assign only when all of it is sound.
    std::optional<SearchConfig::ThemeConfig> themes;
    std::optional<SearchConfig::SentenceConfig> sentences;
    std::optional<SearchConfig::InfiniteData> infinite;
    std::optional<SearchConfig::ChallengeData> challenge;
    std::optional<SearchConfig::NormalData> normal;
    LoadAsset(resources, m_themeConfig, themes, kThemeAsset, ContentJson::ThemeFromJson);
    LoadAsset(resources, m_sentenceConfig, sentences, kSentenceAsset,
              ContentJson::SentenceFromJson);
    LoadAsset(resources, m_infiniteData, infinite, kInfiniteAsset, ContentJson::InfiniteFromJson);
    LoadAsset(resources, m_challengeData, challenge, kChallengeAsset,
              ContentJson::ChallengeFromJson);
    LoadAsset(resources, m_normalData, normal, kNormalAsset, ContentJson::NormalFromJson);

    const std::optional<std::string> tuningText = resources.LoadText(kTuningAsset);
    if (!tuningText) {
        throw ContentError(std::string(kTuningAsset) + ": missing; the game cannot run without it");
    }
    const DataTuning tuning =
        DataTuning::FromJson(ContentJson::Parse(*tuningText, kTuningAsset), kTuningAsset);

    if (themes) {
        m_themeConfig = std::move(themes);
    }
    if (sentences) {
        m_sentenceConfig = std::move(sentences);
    }
    if (infinite) {
        m_infiniteData = std::move(infinite);
    }
    if (challenge) {
        m_challengeData = std::move(challenge);
    }
    if (normal) {
        m_normalData = std::move(normal);
    }
    ApplyTuning(tuning);
}

void DataManager::ApplyTuning(const DataTuning& tuning) {
    m_difficultyInfoList = tuning.m_difficultyInfoList;
    m_nCharFontSize = tuning.m_nCharFontSize;
    m_lineWidth = tuning.m_lineWidth;
    const auto toSprites = [this](const std::vector<std::string>& names) {
        std::vector<engine::Sprite> sprites;
        for (const std::string& name : names) {
            sprites.push_back(engine().resources().LoadSprite(name).value_or(engine::Sprite{name}));
        }
        return sprites;
    };
    m_colorLine = toSprites(tuning.m_colorLine);
    m_colorWordBg = toSprites(tuning.m_colorWordBg);
    m_levelFinishAward = tuning.m_levelFinishAward;
    m_hintMinusGold = tuning.m_hintMinusGold;
    m_magicMinusGold = tuning.m_magicMinusGold;
    m_remindMinusGold = tuning.m_remindMinusGold;
    m_giftGoldRange = tuning.m_giftGoldRange;
    m_giftHintNumber = tuning.m_giftHintNumber;
    m_giftMagicNumber = tuning.m_giftMagicNumber;
    m_giftRemindNumber = tuning.m_giftRemindNumber;
}

// ---------------------------------------------------------------- content lookups

const DataItem& DataManager::GetNormalLevelItem(int nLevel) const {
    const auto& list = m_normalData.value().NormalList;
    if (nLevel < 1 || nLevel > static_cast<int>(list.size())) {
        throw std::out_of_range("Normal level " + std::to_string(nLevel) + " outside 1.." +
                                std::to_string(list.size()));
    }
    return list[static_cast<std::size_t>(nLevel - 1)];
}

const std::vector<ThemeItem>& DataManager::ThemeListAt(LevelDifficulty difficulty) const {
    const SearchConfig::ThemeConfig& config = m_themeConfig.value();
    switch (difficulty) {
        case LevelDifficulty::Easy:
            return config.EasyTheme;
        case LevelDifficulty::Medium:
            return config.MediumTheme;
        case LevelDifficulty::Hard:
            return config.HardTheme;
        case LevelDifficulty::Pro:
            return config.ProTheme;
    }
    throw std::out_of_range("no theme list for difficulty " + ToString(difficulty));
}

void DataManager::GetThemeList(LevelDifficulty difficulty,
                               const std::vector<ThemeItem>*& themeList) const {
    themeList = IsKnownDifficulty(difficulty) ? &ThemeListAt(difficulty) : nullptr;
}

int DataManager::GetThemeCount(LevelDifficulty difficulty) const {
    if (!IsKnownDifficulty(difficulty)) {
        return 0;
    }
    return static_cast<int>(ThemeListAt(difficulty).size());
}

const ThemeItem* DataManager::GetThemeItem(LevelDifficulty difficulty, int nThemeId) const {
    if (!IsKnownDifficulty(difficulty)) {
        return nullptr;
    }
    for (const ThemeItem& theme : ThemeListAt(difficulty)) {
        if (theme.themeID == nThemeId) {
            return &theme;
        }
    }
    return nullptr;
}

const LevelItem* DataManager::GetThemeLevelItem(LevelDifficulty difficulty, int nThemeId,
                                                int nLevelId) const {
    const ThemeItem* theme = GetThemeItem(difficulty, nThemeId);
    if (theme == nullptr) {
        return nullptr;
    }
    for (const LevelItem& level : theme->LevelList) {
        if (level.levelID == nLevelId) {
            return &level;
        }
    }
    return nullptr;
}

int DataManager::GetThemeLevelCount(LevelDifficulty difficulty, int themeId) const {
    if (!IsKnownDifficulty(difficulty)) {
        return 0;
    }
    return static_cast<int>(
        ThemeListAt(difficulty).at(static_cast<std::size_t>(themeId)).LevelList.size());
}

std::string DataManager::GetThemeTitle(LevelDifficulty difficulty, int themeId) const {
    if (!IsKnownDifficulty(difficulty)) {
        return {};
    }
    return ThemeListAt(difficulty).at(static_cast<std::size_t>(themeId)).themeName;
}

int DataManager::GetAllThemeLevelCount() const {
    int count = 0;
    for (LevelDifficulty difficulty : kAllDifficulties) {
        for (const ThemeItem& theme : ThemeListAt(difficulty)) {
            count += static_cast<int>(theme.LevelList.size());
        }
    }
    return count;
}

const std::vector<DataItem>* DataManager::InfiniteList() const {
    const SearchConfig::InfiniteData& data = m_infiniteData.value();
    switch (m_levelDifficultyInfinite) {
        case LevelDifficulty::Easy:
            return &data.EasyList;
        case LevelDifficulty::Medium:
            return &data.MediumList;
        case LevelDifficulty::Hard:
            return &data.HardList;
        case LevelDifficulty::Pro:
            return &data.ProList;
    }
    return nullptr;
}

int DataManager::GetInfiniteDataCount() const {
    const auto* list = InfiniteList();
    return list == nullptr ? 0 : static_cast<int>(list->size());
}

const DataItem* DataManager::GetInfiniteDataItem() {
    const int number = GetInfiniteDataId();
    const auto* list = InfiniteList();
    if (list == nullptr) {
        return nullptr;
    }
    return &list->at(static_cast<std::size_t>(number - 1));
}

int DataManager::GetChallengeLevelCount() const {
    return static_cast<int>(m_challengeData.value().challengeList.size());
}

const ChallengeItem* DataManager::GetChallengeItem() const {
    const int index = GetChallengeIndex();
    for (const ChallengeItem& item : m_challengeData.value().challengeList) {
        if (item.nItemId == index) {
            return &item;
        }
    }
    return nullptr;
}

std::string DataManager::GetChallengeTitle() const {
    const ChallengeItem* item = GetChallengeItem();
    return item == nullptr ? std::string() : item->sThemeName;
}

int DataManager::GetBookThemeCount() const {
    return static_cast<int>(m_sentenceConfig.value().SentenceList.size());
}

const ThemeItem& DataManager::GetBookThemeItem(int nIndex) const {
    return m_sentenceConfig.value().SentenceList.at(static_cast<std::size_t>(nIndex));
}

const ThemeItem* DataManager::GetBookThemeByName(const std::string& sThemeName) const {
    for (const ThemeItem& entry : m_sentenceConfig.value().SentenceList) {
        if (entry.themeName == sThemeName) {
            return &entry;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- board view tuning

WordGame::DifficultyInfo& DataManager::GetDifficultyInfo(LevelDifficulty difficulty) {
    return m_difficultyInfoList.at(static_cast<std::size_t>(difficulty));
}

int DataManager::GetCharFontSize(LevelDifficulty difficulty) const {
    return m_nCharFontSize.at(static_cast<std::size_t>(difficulty));
}

void DataManager::SetLikeLineWidth(LevelDifficulty difficulty) {
    m_currentLineWidth = m_lineWidth.at(static_cast<std::size_t>(difficulty));
}

engine::Sprite DataManager::GetCurrentLineColor() {
    const engine::Sprite& sprite =
        m_colorLine.at(static_cast<std::size_t>(m_lineSpriteIndex) % m_colorLine.size());
    ++m_lineSpriteIndex;
    return sprite;
}

engine::Sprite DataManager::GetFlyWordBg(const engine::Sprite& spr) const {
    for (std::size_t i = 0; i < m_colorLine.size() && i < m_colorWordBg.size(); ++i) {
        if (m_colorLine[i].name == spr.name) {
            return m_colorWordBg[i];
        }
    }
    return m_colorWordBg.at(0);
}
