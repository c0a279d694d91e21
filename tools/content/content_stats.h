#pragma once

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
};
