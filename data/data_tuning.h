#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "board/difficulty_info.h"
#include "data/level_difficulty.h"
#include "platform/engine/math.h"

// The balancing values DataManager carries: board parameters, view sizes, line
// colours and the economy. They are content, read from the tuning asset; field
// names are the asset's keys. Per-difficulty arrays are indexed by LevelDifficulty.
struct DataTuning {
    std::array<WordGame::DifficultyInfo, 4> m_difficultyInfoList{};
    std::array<int, 4> m_nCharFontSize{};
    std::array<int, 4> m_lineWidth{};
    std::vector<std::string> m_colorLine;    // sprite names, used in turn
    std::vector<std::string> m_colorWordBg;  // parallel to m_colorLine
    std::array<engine::Vector2, 4> m_levelFinishAward{};
    int m_hintMinusGold = 0;
    int m_magicMinusGold = 0;
    int m_remindMinusGold = 0;
    std::array<int, 2> m_giftGoldRange{};
    int m_giftHintNumber = 0;
    int m_giftMagicNumber = 0;
    int m_giftRemindNumber = 0;
    // The letters free cells of a board are drawn from, and how often each, parallel; read
    // from the asset's object of letter to weight. Empty when the asset has none: the
    // generator's own letters, each equally often.
    std::u16string m_fillerLetters;
    std::vector<int32_t> m_fillerWeights;

    // Board sizes by which a Normal board's difficulty is recognised; the tuning
    // must agree with them because the grid is centred with the tuned counts.
    static constexpr std::array<std::array<int, 2>, 4> kBoardSizes = {
        {{6, 5}, {9, 7}, {11, 9}, {13, 11}}};
    // The difficulty whose boards have that size, or nullopt.
    static std::optional<LevelDifficulty> DifficultyOfBoardSize(int rows, int cols);

    nlohmann::ordered_json ToJson() const;
    // Reads and checks every field (four entries per difficulty, parallel non-empty
    // colour arrays, the fixed board sizes, a non-empty gift range, every number
    // within its range: letter sizes 8 to 200, line widths 2 to 200, up to 64 words a
    // board, prices, gift gold and finish awards 0 to 1000000, gift goods 0 to 1000;
    // filler weights whole, not negative and not all zero, each key one letter).
    // Unknown keys, such as a "comment", are ignored. Throws ContentError.
    static DataTuning FromJson(const nlohmann::json& json, const std::string& where);
};
