/*
 * Runs the commands of the board program over the three streams it was built with: boards and
 * reports go to the output, complaints to the error stream. Run picks the command from the first
 * argument. Generating parses its options fully before any work starts, then makes boards one
 * after another through BoardCreator, waiting for each by polling. The other commands share
 * ReadBoard, which takes one JSON document from the input, and differ only in what they do with
 * the board. Each command returns the process's exit status.
 */
#include "tools/board/board_tool.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <thread>

#include "board/board.h"
#include "board/board_check.h"
#include "board/board_creator.h"
#include "board/board_creator_worker.h"
#include "board/board_json_error.h"
#include "board/text_codec.h"
#include "platform/json/bounded_json.h"

namespace WordGame {

namespace {

// Accepts the text only if all of it is the number: "12x" stops early, "" has no digits and a
// value too large for T sets an error, and each gives nullopt. A leading plus sign or blank is
// refused too.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::u16string> SplitWords(const std::string& list) {
    std::vector<std::u16string> words;
    // An empty list means no words, whereas an empty part inside a list is kept as an empty word:
    // "A,,B" gives three.
    if (list.empty()) {
        return words;
    }
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        // At the last word comma is npos; npos - start is still larger than what remains, so
        // substr takes the rest.
        words.push_back(TextCodec::FromUtf8(list.substr(start, comma - start)));
        if (comma == std::string::npos) {
            return words;
        }
        start = comma + 1;
    }
}

struct GenerateOptions {
    // Zero rows or columns stand for "not given", which works because the parser refuses 0 as a
    // value.
    int32_t rows = 0;
    int32_t cols = 0;
    // Optional, so that --words with an empty list can be told from no --words at all.
    std::optional<std::vector<std::u16string>> words;
    int64_t count = 1;
    int64_t timeoutMs = 2000;
    int32_t samples = 0;
    std::optional<uint64_t> seed;
    // Starts from the creator's own filler letters, upper-cased, unless --letters replaces them.
    std::u16string letters = TextCodec::ToUpper(BoardCreator::BoardConfig().randomAllChars);
    bool stats = false;
};

// Takes a copy, so sorting leaves the caller's timings in order. The list must not be empty. For
// 4, 1, 3, 2 the sorted middle pair is 2 and 3, giving 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

const char* BoardTool::Usage() {
    return "usage: wordsearch-board generate --rows R --cols C --words W1,W2,... [--count N] "
           "[--timeout-ms T] [--samples S] [--seed X] [--letters L] [--stats]\n"
           "       wordsearch-board normalize|show|check < board.json";
}

int BoardTool::Run(const std::vector<std::string>& args) {
    if (args.empty()) {
        return BadArguments("no command given");
    }
    const std::string& command = args[0];
    if (command == "generate") {
        return Generate(args);
    }
    if (command == "normalize" || command == "show" || command == "check") {
        // args[0] is the command itself, so a second entry is already one too many.
        if (args.size() > 1) {
            return BadArguments(command + " takes no arguments; the board comes on standard input");
        }
        return command == "normalize" ? Normalize() : command == "show" ? Show() : Check();
    }
    return BadArguments("unknown command \"" + command + "\"");
}

int BoardTool::BadArguments(const std::string& problem) {
    err << "wordsearch-board: " << problem << "\n" << Usage() << "\n";
    return 2;
}

bool BoardTool::ReadBoard(Board& board) {
    std::string text;
    char chunk[4096];
    // The last chunk usually falls short, which makes read report failure although bytes arrived;
    // gcount catches them. An input of 5000 bytes comes as 4096, then 904 with a failed read, then
    // 0, which ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
    }
    std::string problem;
    const auto document = engine::BoundedJson::Parse(text, &problem);
    // A parse error comes back as a discarded document with its reason in problem, not as an
    // exception; the catch below is only for valid JSON that is no valid board.
    if (document.is_discarded()) {
        err << "wordsearch-board: the input is not JSON: " << problem << "\n";
        return false;
    }
    try {
        board.FromJson(document);
        return true;
    } catch (const BoardJsonError& error) {
        err << "wordsearch-board: " << error.what() << "\n";
    }
    return false;
}

int BoardTool::Generate(const std::vector<std::string>& args) {
    GenerateOptions options;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& name = args[i];
        // The one option without a value, so it has to be handled before the next argument is
        // taken as one.
        if (name == "--stats") {
            options.stats = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            // rfind with position 0 tests for a leading "--", to tell an option missing its value
            // from a stray word.
            return BadArguments(name.rfind("--", 0) == 0 ? name + " needs a value"
                                                         : "unexpected argument \"" + name + "\"");
        }
        // Moves past the value, so that the loop's own step lands on the next option. The value is
        // taken as it stands, even if it starts with "--".
        const std::string& value = args[++i];
        const auto bad = [&] { return BadArguments("bad value \"" + value + "\" for " + name); };
        if (name == "--rows" || name == "--cols") {
            const auto number = ParseNumber<int32_t>(value);
            if (!number || *number < 1 || *number > Board::kMaxSide) {
                return BadArguments("bad value \"" + value + "\" for " + name +
                                    ": a board has 1 to " + std::to_string(Board::kMaxSide));
            }
            (name == "--rows" ? options.rows : options.cols) = *number;
        } else if (name == "--words") {
            options.words = SplitWords(value);
            for (const auto& word : *options.words) {
                // A board cell holds one 16-bit unit, so a character that needs two could not be
                // placed as one letter.
                if (!TextCodec::IsSixteenBit(word)) {
                    return BadArguments("the word \"" + TextCodec::ToUtf8(word) +
                                        "\" holds a character beyond the 16-bit letters a board "
                                        "holds");
                }
            }
        } else if (name == "--count" || name == "--timeout-ms") {
            const auto number = ParseNumber<int64_t>(value);
            // Zero is allowed: --count 0 makes no boards and reports zeros with --stats.
            if (!number || *number < 0) {
                return bad();
            }
            (name == "--count" ? options.count : options.timeoutMs) = *number;
        } else if (name == "--samples") {
            const auto number = ParseNumber<int32_t>(value);
            if (!number || *number < 0) {
                return bad();
            }
            options.samples = *number;
        } else if (name == "--seed") {
            options.seed = ParseNumber<uint64_t>(value);
            if (!options.seed) {
                return bad();
            }
        } else if (name == "--letters") {
            options.letters = TextCodec::FromUtf8(value);
            if (options.letters.empty() || !TextCodec::IsSixteenBit(options.letters)) {
                return bad();
            }
        } else {
            return BadArguments("unknown option \"" + name + "\"");
        }
    }
    if (options.rows == 0 || options.cols == 0 || !options.words) {
        return BadArguments("generate needs --rows, --cols and --words");
    }

    // The log function refers to this tool, so it is taken out again after the loop.
    BoardCreator::SetErrorLog([this](const std::string& line) { err << line << "\n"; });
    // Two sources are seeded: the one shared by the workers here, once, and each board's own in
    // the loop below.
    if (options.seed) {
        BoardCreatorWorker::SeedSharedRandom(*options.seed);
    }
    std::vector<double> micros;
    size_t placedTotal = 0;
    int64_t fullBoards = 0;
    bool anyFailed = false;
    for (int64_t n = 0; n < options.count; ++n) {
        BoardCreator::BoardConfig config;
        config.rowCount = options.rows;
        config.colCount = options.cols;
        config.wordList = *options.words;
        config.randomAllChars = options.letters;
        config.algoTimeoutInMilliseconds = options.timeoutMs;
        config.numberSamplesToGenerate = options.samples;
        if (options.seed) {
            // Board n gets seed + n, so that the boards of one run differ: with --seed 7 the third
            // board (n = 2) is seeded with 9.
            config.randomNum.Seed(*options.seed + static_cast<uint64_t>(n));
        }
        std::shared_ptr<Board> board;
        bool delivered = false;
        const auto start = std::chrono::steady_clock::now();
        auto finish = start;
        // The callback writes to this pass's local variables by reference, so the pass must not
        // end before it has run; the waiting loop sees to that. The config is moved away, which is
        // why each pass fills a new one.
        BoardCreator::CreateRegion(std::move(config), [&](std::shared_ptr<Board> result) {
            // The clock is read first, so the time ends with delivery and leaves out the rest of
            // the loop.
            finish = std::chrono::steady_clock::now();
            board = std::move(result);
            delivered = true;
        });
        // Ends only once the callback has run, with a board or with null. The flag is a plain
        // bool, so this relies on the callback running on this thread, as it does when called from
        // Poll.
        while (!delivered) {
            BoardCreator::Poll();
            std::this_thread::yield();
        }
        micros.push_back(std::chrono::duration<double, std::micro>(finish - start).count());
        if (!board) {
            // One failed board does not stop the run; it shows in the exit status. Its time has
            // already been counted above.
            anyFailed = true;
            continue;
        }
        placedTotal += board->wordList.size();
        // Full means that every requested word was placed; a board may come back with fewer.
        fullBoards += board->wordList.size() == options.words->size() ? 1 : 0;
        if (!options.stats) {
            out << board->ToJson().dump() << "\n";
        }
    }
    BoardCreator::SetErrorLog(nullptr);

    if (options.stats) {
        nlohmann::ordered_json stats;
        stats["boards"] = options.count;
        stats["words_requested"] = options.words->size();
        // Divides by the boards asked for, so a failed one counts as zero words: 5, 5 and a
        // failure give 10 / 3.
        stats["placed_mean"] =
            options.count == 0 ? 0.0 : static_cast<double>(placedTotal) / options.count;
        stats["full_boards"] = fullBoards;
        stats["us_per_board_p50"] = micros.empty() ? 0.0 : Median(micros);
        stats["us_per_board_mean"] =
            micros.empty() ? 0.0
                           : std::accumulate(micros.begin(), micros.end(), 0.0) / micros.size();
        stats["us_per_board_max"] =
            micros.empty() ? 0.0 : *std::max_element(micros.begin(), micros.end());
        out << stats.dump() << "\n";
    }
    return anyFailed ? 1 : 0;
}

int BoardTool::Normalize() {
    Board board;
    if (!ReadBoard(board)) {
        return 1;
    }
    out << board.ToJson().dump() << "\n";
    return 0;
}

int BoardTool::Show() {
    Board board;
    if (!ReadBoard(board)) {
        return 1;
    }
    // A removed letter shows as '.', an empty cell as '_'.
    for (size_t r = 0; r < board.boardChars.size(); ++r) {
        std::string line;
        for (size_t c = 0; c < board.boardChars[r].size(); ++c) {
            // The status grid may be smaller than the letters; a cell it does not cover counts as
            // shown. Status 0 marks a removed letter and wins over the blank test below.
            const bool shown = r >= board.boardStatus.size() || c >= board.boardStatus[r].size() ||
                               board.boardStatus[r][c] != 0;
            const char16_t letter = board.boardChars[r][c];
            line += c == 0 ? "" : " ";
            line += !shown                       ? std::string(".")
                    : letter == Board::BlankChar ? std::string("_")
                                                 : TextCodec::ToUtf8(letter);
        }
        out << line << "\n";
    }
    out << "words:";
    for (const auto& word : board.wordList) {
        out << " " << TextCodec::ToUtf8(word);
    }
    out << "\nfound:";
    for (const auto& word : board.foundedWords) {
        out << " " << TextCodec::ToUtf8(word);
    }
    out << "\n";
    return 0;
}

int BoardTool::Check() {
    Board board;
    if (!ReadBoard(board)) {
        return 1;
    }
    const auto problems = BoardCheck::Problems(board);
    for (const auto& problem : problems) {
        out << problem << "\n";
    }
    if (problems.empty()) {
        out << "ok: " << board.wordList.size() << " words on " << board.rowCount << " x "
            << board.colCount << "\n";
    }
    // A board with problems ends with the same status as one that could not be read; the printed
    // lines tell them apart.
    return problems.empty() ? 0 : 1;
}

}  // namespace WordGame
