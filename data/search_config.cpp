/*
 * Picks the list of a difficulty out of the Infinite or theme content. Two tables of member
 * pointers, indexed by the difficulty's numeric value, serve one template that the four overloads
 * share. The result points into the caller's own record, so it must not outlive that record.
 */
#include "data/search_config.h"

#include <array>

namespace SearchConfig {

namespace {

// The lists in LevelDifficulty order.
constexpr std::array kInfiniteLists = {&InfiniteData::EasyList, &InfiniteData::MediumList,
                                       &InfiniteData::HardList, &InfiniteData::ProList};
constexpr std::array kThemeLists = {&ThemeConfig::EasyTheme, &ThemeConfig::MediumTheme,
                                    &ThemeConfig::HardTheme, &ThemeConfig::ProTheme};

// Record is deduced as const for a const argument, so one body yields both kinds of pointer. The
// check guards the table access, which has no bounds check itself.
template <typename Record, typename Lists>
auto* ListAt(Record& record, const Lists& lists, LevelDifficulty difficulty) {
    return IsKnownDifficulty(difficulty) ? &(record.*lists[static_cast<std::size_t>(difficulty)])
                                         : nullptr;
}

}  // namespace

std::vector<DataItem>* ListOf(InfiniteData& data, LevelDifficulty difficulty) {
    return ListAt(data, kInfiniteLists, difficulty);
}

const std::vector<DataItem>* ListOf(const InfiniteData& data, LevelDifficulty difficulty) {
    return ListAt(data, kInfiniteLists, difficulty);
}

std::vector<ThemeItem>* ListOf(ThemeConfig& config, LevelDifficulty difficulty) {
    return ListAt(config, kThemeLists, difficulty);
}

const std::vector<ThemeItem>* ListOf(const ThemeConfig& config, LevelDifficulty difficulty) {
    return ListAt(config, kThemeLists, difficulty);
}

}  // namespace SearchConfig
