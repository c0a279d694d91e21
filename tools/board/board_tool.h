#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace WordGame {

// The wordsearch-board program: generate boards, and normalize, show or check a board document.
// Exit status: 0 done, 1 a malformed board or a failed generation, 2 bad arguments.
class BoardTool {
  public:
    BoardTool(std::istream& input, std::ostream& output, std::ostream& errors)
        : in(input), out(output), err(errors) {}

    int Run(const std::vector<std::string>& args);

    static const char* Usage();

  private:
    int Generate(const std::vector<std::string>& args);
    int Normalize();
    int Show();
    int Check();
    int BadArguments(const std::string& problem);
    // Reads one board document from the input; false after printing what is wrong.
    bool ReadBoard(class Board& board);

    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

}  // namespace WordGame
