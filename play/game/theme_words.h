#pragma once

#include <string>
#include <vector>

// The words a theme level asks the generator to place: the level's words dealt
// out in turns over their lengths (one of each length per turn, lengths in the
// order they first occur), those longer than maxLength skipped, at most cap of
// them, in upper case.
class ThemeWords {
  public:
    static std::vector<std::u16string> Select(const std::vector<std::string>& wordList, int cap,
                                              int maxLength);
};
