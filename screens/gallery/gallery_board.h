#pragma once

#include <string>
#include <vector>

namespace gallery {

// A sample letter grid for the gallery: sample words laid out in straight
// lines (crossing only where letters agree), the rest filled with letters,
// all from a fixed seed so every run shows the same grid.
class GalleryBoard {
  public:
    struct Placement {
        std::string word;
        int row = 0;
        int col = 0;
        int rowStep = 0;  // rows grow downwards
        int colStep = 0;
        int endRow() const { return row + rowStep * (static_cast<int>(word.size()) - 1); }
        int endCol() const { return col + colStep * (static_cast<int>(word.size()) - 1); }
    };

    // Places as many of words as fit, in order, up to maxWords.
    GalleryBoard(int rows, int cols, const std::vector<std::string>& words, std::size_t maxWords,
                 unsigned seed);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    char At(int row, int col) const {
        return letters_[static_cast<std::size_t>(row * cols_ + col)];
    }
    const std::vector<Placement>& placements() const { return placements_; }

  private:
    bool TryPlace(const std::string& word, int row, int col, int rowStep, int colStep);

    int rows_;
    int cols_;
    std::vector<char> letters_;  // '\0' while free
    std::vector<Placement> placements_;
};

}  // namespace gallery
