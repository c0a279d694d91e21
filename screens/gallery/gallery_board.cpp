/*
 * Fills a letter grid from a word list and a seed. The constructor tries random starts and
 * directions for each word, TryPlace writes those that fit, and the cells still free get filler
 * letters. Every choice comes from one generator, so adding, removing or reordering draws changes
 * the whole grid.
 */
#include "screens/gallery/gallery_board.h"

#include <array>
#include <cstdint>

namespace gallery {

namespace {

// A small linear congruential source: the gallery needs repeatable, not good,
// randomness.
class Lcg {
  public:
    explicit Lcg(unsigned seed) : state_(seed * 2654435761u + 1) {}
    int Next(int bound) {
        // Unsigned arithmetic wraps on purpose. The low eight bits are dropped because they repeat
        // soonest in such a generator. Seed 0 starts at state 1; the first Next(8) makes it
        // 1015568748, shifted to 3967065, remainder 1. The bound must be above zero.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(bound));
    }

  private:
    std::uint32_t state_;
};

constexpr std::array<std::array<int, 2>, 8> kSteps = {
    {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}}};

}  // namespace

GalleryBoard::GalleryBoard(int rows, int cols, const std::vector<std::string>& words,
                           std::size_t maxWords, unsigned seed)
    : rows_(rows), cols_(cols), letters_(static_cast<std::size_t>(rows * cols), '\0') {
    Lcg random(seed);
    for (const std::string& word : words) {
        if (placements_.size() >= maxWords) {
            break;
        }
        int n = static_cast<int>(word.size());
        if (n > rows_ && n > cols_) {
            continue;
        }
        // A word that finds no place in 400 tries is left out, and the next word still gets its
        // turn.
        for (int attempt = 0; attempt < 400; ++attempt) {
            const auto& step = kSteps[static_cast<std::size_t>(random.Next(8))];
            int row = random.Next(rows_);
            int col = random.Next(cols_);
            if (TryPlace(word, row, col, step[0], step[1])) {
                break;
            }
        }
    }
    constexpr std::string_view kFiller = "AEIOURSTLNMDCHPGBKWY";
    for (char& c : letters_) {
        if (c == '\0') {
            c = kFiller[static_cast<std::size_t>(random.Next(static_cast<int>(kFiller.size())))];
        }
    }
}

bool GalleryBoard::TryPlace(const std::string& word, int row, int col, int rowStep, int colStep) {
    int n = static_cast<int>(word.size());
    int endRow = row + rowStep * (n - 1);
    int endCol = col + colStep * (n - 1);
    // The line is straight, so checking its end is enough when the start is inside. Four letters
    // from row 3, column 2 with step (-1, 1) end at row 0, column 5.
    if (endRow < 0 || endRow >= rows_ || endCol < 0 || endCol >= cols_) {
        return false;
    }
    // All cells are checked before any is written, so a refused word leaves no stray letters
    // behind.
    for (int i = 0; i < n; ++i) {
        char c =
            letters_[static_cast<std::size_t>((row + rowStep * i) * cols_ + col + colStep * i)];
        if (c != '\0' && c != word[static_cast<std::size_t>(i)]) {
            return false;
        }
    }
    for (int i = 0; i < n; ++i) {
        letters_[static_cast<std::size_t>((row + rowStep * i) * cols_ + col + colStep * i)] =
            word[static_cast<std::size_t>(i)];
    }
    placements_.push_back({word, row, col, rowStep, colStep});
    return true;
}

}  // namespace gallery
