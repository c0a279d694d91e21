#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/poller_handle.h"
#include "board/random_source.h"

namespace WordGame {

class BoardCreatorWorker;

// Starts one board generation at a time on a worker thread and hands the finished board to the
// callback on the main thread, from the per-frame poll. Every function here is for the main
// thread only.
//
// The poll hook: when a request starts, CreateRegion asks the poller factory for a PollerHandle
// and keeps it until the request ends (StopRunning releases it). The engine's factory creates
// the scene object "board_creator_behaviour" whose per-frame component calls Poll(), and its
// handle destroys that object when released; if the scene goes first, the poll stops and the
// board is never delivered. With no factory set no poller exists, and the caller calls Poll()
// once per frame itself (as the tests and the command-line tool do).
class BoardCreator {
  public:
    // One generation request.
    struct BoardConfig {
        int32_t rowCount = 0;
        int32_t colCount = 0;
        // Sorted and trimmed in place by the worker.
        std::vector<std::u16string> wordList;
        // The letters blank cells are filled from.
        std::u16string randomAllChars = u"abcdefghijklmnopqrstuvwxyz";
        // How often each letter of randomAllChars is drawn, parallel to it; empty for each
        // equally often.
        std::vector<int32_t> letterWeights;
        // Time limit of the sampling mode, which ends sooner when more attempts stop placing
        // more words; 0 together with no samples asks for the exhaustive search.
        int64_t algoTimeoutInMilliseconds = 2000;
        // Minimum number of attempts of the sampling mode.
        int32_t numberSamplesToGenerate = 0;
        // The request's own random source, used only on its worker thread. Seeded from the clock;
        // call randomNum.Seed(x) for a reproducible board.
        RandomSource randomNum = RandomSource::FromClock();
        // Words (upper case) the board must not spell in any of the eight directions, except
        // inside one of its words along that word's line. A request holding one of them as a
        // word fails; a board spelling one has its filler drawn again, or, when the letters of
        // its words spell it, its words laid out again.
        std::vector<std::string> blockedWords;
    };

    using FinishedCallback = std::function<void(std::shared_ptr<Board>)>;
    using PollerFactory = std::function<std::unique_ptr<PollerHandle>()>;
    using ErrorLog = std::function<void(const std::string&)>;

    BoardCreator() = delete;

    // Stops any running request, then starts this one. The callback receives the board, or null
    // when the generation failed.
    static void CreateRegion(BoardConfig boardConfig, FinishedCallback callback);
    // Asks the current worker to stop, forgets it and releases the poller. Its board is never
    // delivered.
    static void StopRunning();
    static bool IsRunning();
    static bool IsFinished();
    // Blocks until no worker is at work (none runs, or it has finished and waits for the poll),
    // at most for `limit`; false when the worker was still at work then. For runs that must come
    // out the same whatever the machine's speed: the board then arrives at the next poll.
    static bool AwaitWorker(std::chrono::milliseconds limit);
    // Takes the finished worker's board, logs its error, ends the request and calls the callback.
    static void OnRegionWorkerFinished();
    // What the poller does each frame: delivers the board once the worker has finished.
    static void Poll();

    static void SetPollerFactory(PollerFactory factory);
    // Where a failed generation's error text goes; standard error until set.
    static void SetErrorLog(ErrorLog log);
};

}  // namespace WordGame
