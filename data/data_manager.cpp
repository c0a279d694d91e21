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

// ---------------------------------------------------------------- keys

std::string DataManager::ThemeStateKey(LevelDifficulty difficulty, int themeId) {
    return "the" + ToString(difficulty) + "theme" + std::to_string(themeId) + "state";
}

std::string DataManager::ThemeProgressKey(LevelDifficulty difficulty, int themeId) {
    return "Difficulty" + ToString(difficulty) + "Theme" + std::to_string(themeId) + "Level";
}

std::string DataManager::TreasureKey(LevelDifficulty difficulty, int themeId, int index) {
    return "theme" + ToString(difficulty) + "theme" + std::to_string(themeId) + "treasurechest" +
           std::to_string(index) + "isget";
}

std::string DataManager::GiftLevelKey(int level) {
    return "levelgetgiftlevel" + std::to_string(level);
}

std::string DataManager::ChallengeRewardKey(LevelDifficulty difficulty) {
    return "challengedifficulty" + ToString(difficulty) + "isUse";
}

std::string DataManager::GoodCountKey(GoodsType type) {
    return "good" + ToString(type) + "count";
}

std::string DataManager::InfiniteDataIdKey(LevelDifficulty difficulty) {
    return "InfiniteDifficulty" + ToString(difficulty) + "-DataId";
}

std::string DataManager::SentenceCountKey(const std::string& themeName) {
    return "Theme-" + themeName + "-CompleteSentenceNumber";
}

std::string DataManager::SentenceCompleteKey(int sentenceId) {
    return "Sentence" + std::to_string(sentenceId) + "Complete";
}

// ---------------------------------------------------------------- Normal progress

int DataManager::NormalCount() const {
    return static_cast<int>(m_normalData.value().NormalList.size());
}

int DataManager::GetNormalLevelNumber() const {
    const int level = Prefs().GetInt(kNormalCurrentLevelKey, 1);
    // A number left by a longer list of an earlier content version would make every
    // lookup of the current level fail; start such a player again at level 1.
    if (m_normalData && level > NormalCount()) {
        return 1;
    }
    return level;
}

bool DataManager::GetCurrentNormalLevel(int& nLevel) const {
    if (m_modeType != ModeType::Normal) {
        nLevel = 0;
        return false;
    }
    nLevel = GetNormalLevelNumber();
    return true;
}

void DataManager::SetCurrentNormalLevel(int nLevel) {
    Prefs().SetInt(kNormalCurrentLevelKey, nLevel > NormalCount() ? 1 : nLevel);
    Prefs().Save();
}

bool DataManager::GetNormalTodoLevel(int& nLevel) const {
    nLevel = std::min(Prefs().GetInt(kNormalTodoLevelKey, 1), NormalCount());
    return true;
}

void DataManager::SetNormalTodoLevel(int nLevel) {
    if (Prefs().GetInt(kNormalTodoLevelKey, 1) < nLevel) {
        Prefs().SetInt(kNormalTodoLevelKey, nLevel);
    }
}

LevelDifficulty DataManager::GetLevelDifficulty(int nRow, int nCol) {
    for (std::size_t i = 0; i < DataTuning::kBoardSizes.size(); ++i) {
        if (DataTuning::kBoardSizes[i][0] == nRow && DataTuning::kBoardSizes[i][1] == nCol) {
            m_levelDifficultyNormal = static_cast<LevelDifficulty>(i);
        }
    }
    return m_levelDifficultyNormal;
}

// ---------------------------------------------------------------- theme progress

bool DataManager::GetThemeState(LevelDifficulty difficulty, int themeId) {
    const std::string key = ThemeStateKey(difficulty, themeId);
    engine::PrefStore& prefs = Prefs();
    // Themes 5 to 14 open by themselves as the Normal levels advance: theme t at 5 * (t - 4).
    if (themeId >= 5 && themeId <= 14 && GetNormalLevelNumber() / 5 + 4 >= themeId) {
        prefs.SetInt(key, 1);
        return true;
    }
    if (prefs.HasKey(key)) {
        return prefs.GetInt(key) == 1;
    }
    const bool open = themeId <= 4;
    prefs.SetInt(key, open ? 1 : 0);
    return open;
}

void DataManager::SetThemeStateOpen(LevelDifficulty difficulty, int themeId) {
    Prefs().SetInt(ThemeStateKey(difficulty, themeId), 1);
}

int DataManager::GetThemeProgress(LevelDifficulty difficulty, int nThemeId) const {
    return Prefs().GetInt(ThemeProgressKey(difficulty, nThemeId), 1);
}

void DataManager::SetThemeProgress(LevelDifficulty difficulty, int nThemeId, int nLevelId) {
    const std::string key = ThemeProgressKey(difficulty, nThemeId);
    if (Prefs().GetInt(key, 0) < nLevelId) {
        Prefs().SetInt(key, nLevelId);
        Prefs().Save();
    }
}

int DataManager::GetAllDoneThemeLevelCount() const {
    int done = 0;
    for (int theme = 1; theme <= kDoneThemeBound; ++theme) {
        for (LevelDifficulty difficulty : kAllDifficulties) {
            done += GetThemeProgress(difficulty, theme) - 1;
        }
    }
    return done;
}

void DataManager::SetCurrentThemeLevel(LevelDifficulty difficulty, int nThemeId, int nThemeLevel) {
    m_levelDifficultyTheme = difficulty;
    m_nThemeId = nThemeId;
    m_nThemeLevel = nThemeLevel;
}

bool DataManager::GetCurrentThemeLevel(LevelDifficulty& difficulty, int& nThemeId,
                                       int& nThemeLevel) const {
    if (m_modeType != ModeType::Theme) {
        difficulty = LevelDifficulty::Easy;
        nThemeId = 1;
        nThemeLevel = 1;
        return false;
    }
    difficulty = m_levelDifficultyTheme;
    nThemeId = m_nThemeId;
    nThemeLevel = m_nThemeLevel;
    return true;
}

// ---------------------------------------------------------------- Infinite progress

int DataManager::GetInfiniteDataId() {
    const std::string key = InfiniteDataIdKey(m_levelDifficultyInfinite);
    const int count = GetInfiniteDataCount();
    int number = Prefs().GetInt(key, 1);
    // As for Normal levels: a number beyond a list that has since shrunk starts again at 1.
    if (number > count) {
        number = 1;
    }
    Prefs().SetInt(key, number + 1 > count ? 1 : number + 1);
    Prefs().Save();
    return number;
}

int DataManager::GetInfinitePlayCount() const {
    return Prefs().GetInt(InfiniteDataIdKey(m_levelDifficultyInfinite), 1);
}

// ---------------------------------------------------------------- challenge

void DataManager::SetChallengeLevelInfo(LevelDifficulty type, int level) {
    m_challengeLevelInfo.m_difficulty = type;
    m_challengeLevelInfo.m_levelId = level;
}

int DataManager::GetChallengeIndex() const {
    return Prefs().GetInt(kChallengeIndexKey, 0);
}

void DataManager::AddChallengeIndex() {
    const int next = GetChallengeIndex() + 1;
    Prefs().SetInt(kChallengeIndexKey, next > GetChallengeLevelCount() ? 1 : next);
    Prefs().Save();
}

void DataManager::SetChallengePlayDayInfo(const std::string& day) {
    Prefs().SetString(kChallengePlayDayKey, day);
}

std::string DataManager::GetChallengePlayDayInfo() const {
    return Prefs().GetString(kChallengePlayDayKey, "");
}

void DataManager::SetChallengeDifficutyIsReward(LevelDifficulty type, bool isUse) {
    Prefs().SetInt(ChallengeRewardKey(type), isUse ? 1 : 0);
}

bool DataManager::GetChallengeDifficutyIsReward(LevelDifficulty type) const {
    return Prefs().GetInt(ChallengeRewardKey(type), 0) == 1;
}

// ---------------------------------------------------------------- sentences

int DataManager::GetCompleteSentenceNumberByThemeName(const std::string& sThemeName) const {
    return Prefs().GetInt(SentenceCountKey(sThemeName), 0);
}

void DataManager::SetCompleteSentenceNumberByThemeName(const std::string& sThemeName, int nNum) {
    Prefs().SetInt(SentenceCountKey(sThemeName), nNum);
    Prefs().Save();
}

bool DataManager::IsSentenceComplete(int nSentenceId) const {
    return Prefs().GetInt(SentenceCompleteKey(nSentenceId), 0) == 1;
}

void DataManager::SetSentenceComplete(int nSentenceId) {
    Prefs().SetInt(SentenceCompleteKey(nSentenceId), 1);
    Prefs().Save();
}

// ---------------------------------------------------------------- goods and gold

int DataManager::GetGoodCount(GoodsType type) {
    const int count = Prefs().GetInt(GoodCountKey(type), type == GoodsType::Coin ? 300 : 2);
    if (type == GoodsType::Coin) {
        m_currentGoldCount = count;
    }
    return count;
}

int DataManager::GetCurrentGoldCount() {
    GetGoodCount(GoodsType::Coin);
    return m_currentGoldCount;
}

void DataManager::SetGoodCount(GoodsType type, int count) {
    Prefs().SetInt(GoodCountKey(type), count);
}

void DataManager::AddGoodNumber(GoodsType type, int num) {
    SetGoodCount(type, GetGoodCount(type) + num);
}

void DataManager::AddGoldNumber(int num) {
    m_currentGoldCount += num;
    SetGoodCount(GoodsType::Coin, m_currentGoldCount);
    if (onCurrentGoldChanged.HasSubscribers()) {
        onCurrentGoldChanged.Raise();
    }
}

void DataManager::MinusGoldNumber(int num) {
    m_currentGoldCount -= num;
    SetGoodCount(GoodsType::Coin, m_currentGoldCount);
    if (onCurrentGoldChanged.HasSubscribers()) {
        onCurrentGoldChanged.Raise();
    }
}

int DataManager::GetGoodMinusGold(GoodsType type) const {
    switch (type) {
        case GoodsType::Magic:
            return m_magicMinusGold;
        case GoodsType::Remind:
            return m_remindMinusGold;
        case GoodsType::Hint:
            return m_hintMinusGold;
        default:
            return 0;
    }
}

bool DataManager::CanPropUse(GoodsType type) {
    if (GetGoodCount(type) >= 1) {
        return true;
    }
    return GetCurrentGoldCount() >= GetGoodMinusGold(type);
}

bool DataManager::MinusGoodNumber(GoodsType type, int num) {
    const int count = GetGoodCount(type);
    if (count >= 1) {
        SetGoodCount(type, count - num);
        return true;
    }
    const int price = GetGoodMinusGold(type);
    if (GetCurrentGoldCount() < price) {
        return false;
    }
    MinusGoldNumber(price);
    return true;
}

int DataManager::GetLevelFinishGoldCount(LevelDifficulty type, int themeId, int levelId) {
    const engine::Vector2& pair = m_levelFinishAward.at(static_cast<std::size_t>(type));
    const int drawn = m_random.Range(static_cast<int>(pair.x), static_cast<int>(pair.y));
    if (m_modeType == ModeType::Theme && GetThemeProgress(type, themeId) > levelId) {
        return m_random.Range(10, 21);
    }
    return drawn;
}

std::string DataManager::GetAwardGiftInfo() {
    const int gold = m_random.Range(m_giftGoldRange[0], m_giftGoldRange[1]);
    const int draw = m_random.Range(0, 10);
    const auto entry = [](GoodsType type, int count) {
        return std::to_string(static_cast<int>(type)) + "," + std::to_string(count);
    };
    if (draw <= 1) {
        return entry(GoodsType::Coin, gold);
    }
    if (draw <= 4) {
        return entry(GoodsType::Magic, m_giftMagicNumber);
    }
    if (draw <= 7) {
        return entry(GoodsType::Hint, m_giftHintNumber);
    }
    return entry(GoodsType::Remind, m_giftRemindNumber);
}

bool DataManager::GetLevelIsGetGiftLevel(int level) const {
    return Prefs().GetInt(GiftLevelKey(level), 0) != 0;
}

void DataManager::SetLevelIsGetGiftLevel(int level, bool isget) {
    Prefs().SetInt(GiftLevelKey(level), isget ? 1 : 0);
}

std::vector<int> DataManager::GetThemesTreasureInfo(LevelDifficulty difficulty, int themeId) const {
    const int n = GetThemeLevelCount(difficulty, themeId - 1);
    if (n <= 20) {
        return {n / 2, n};
    }
    return {n / 3, 2 * (n / 3), n};
}

bool DataManager::GetThemeIsGetTreasure(LevelDifficulty difficulty, int themeId, int index) const {
    return Prefs().GetInt(TreasureKey(difficulty, themeId, index), 0) != 0;
}

void DataManager::SetThemeIsGetTreasure(LevelDifficulty difficulty, int themeId, int index,
                                        bool isget) {
    Prefs().SetInt(TreasureKey(difficulty, themeId, index), isget ? 1 : 0);
}
