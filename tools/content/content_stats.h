#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "tools/content/content_builder.h"

// The counts of built content per mode and difficulty, as a Markdown table for the
// content documentation: what `wordsearch-content stats OUT` prints.
class ContentStats {
  public:
    // Reads the assets the builder wrote into the folder.
    static BuiltContent Read(const std::filesystem::path& folder);
    static std::string Table(const BuiltContent& content);
    // What the content asks of a player, as text: the letters to find per level in blocks of
    // kRampBlock levels of each Normal grid size and Infinite difficulty, the shares of the
    // letters in the free cells of the pre-built boards, and what the block-list scan reads
    // on them.
    static std::string Quality(const BuiltContent& content);

    static constexpr std::size_t kRampBlock = 10;
};
