/*
 * Holds one board request at a time in a process-wide state and passes its result back to the
 * caller. CreateRegion fills that state and starts the worker; Poll then tests for the end on each
 * call and lets OnRegionWorkerFinished empty the state and run the callback. The poller factory
 * and error log stay set from one request to the next.
 */
#include "board/board_creator.h"

#include <iostream>
#include <thread>
#include <utility>

#include "board/board_creator_worker.h"

namespace WordGame {

namespace {

struct CreatorState {
    std::shared_ptr<BoardCreatorWorker> boardCreatorWorker;
    std::unique_ptr<PollerHandle> boardCreatorBehaviour;
    BoardCreator::FinishedCallback onFinishedCallback;
    BoardCreator::PollerFactory pollerFactory;
    BoardCreator::ErrorLog errorLog;
};

// Never destroyed: a poller handle or callback released during static destruction could reach
// objects that are already gone.
CreatorState& State() {
    static CreatorState* state = new CreatorState();
    return *state;
}

}  // namespace

void BoardCreator::CreateRegion(BoardConfig boardConfig, FinishedCallback callback) {
    StopRunning();
    CreatorState& state = State();
    state.onFinishedCallback = std::move(callback);
    auto worker = std::make_shared<BoardCreatorWorker>(std::move(boardConfig));
    // The local pointer keeps the worker alive for StartWorker even if the factory below calls
    // StopRunning.
    state.boardCreatorWorker = worker;
    if (state.pollerFactory) {
        state.boardCreatorBehaviour = state.pollerFactory();
    }
    worker->StartWorker();
}

// Leaves onFinishedCallback stored, because OnRegionWorkerFinished reads it after this call.
void BoardCreator::StopRunning() {
    CreatorState& state = State();
    if (state.boardCreatorWorker) {
        state.boardCreatorWorker->StopRun();
        state.boardCreatorWorker.reset();
    }
    // Moved out first so that a handle whose release reaches back into here sees no poller.
    auto poller = std::move(state.boardCreatorBehaviour);
    poller.reset();
}

bool BoardCreator::IsRunning() {
    return State().boardCreatorWorker != nullptr;
}

// StartWork calls StopRun last, once board, error and warning are stored. With no worker this is
// false, so AwaitWorker must test IsRunning too.
bool BoardCreator::IsFinished() {
    const auto& worker = State().boardCreatorWorker;
    return worker && worker->StopRunned();
}

bool BoardCreator::AwaitWorker(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (IsRunning() && !IsFinished()) {
        // Tested after the worker's state, so a limit of 0 checks once without sleeping.
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void BoardCreator::OnRegionWorkerFinished() {
    CreatorState& state = State();
    // Shares ownership, since StopRunning drops the stored pointer. A second call finds none and
    // delivers nothing.
    const auto worker = state.boardCreatorWorker;
    if (!worker) {
        return;
    }
    std::shared_ptr<Board> board = worker->CompletedBoard;
    std::string error = worker->Error.empty() ? worker->EscapedError() : worker->Error;
    const auto log = [&state](const std::string& line) {
        if (state.errorLog) {
            state.errorLog(line);
        } else {
            std::cerr << line << '\n';
        }
    };
    if (!error.empty()) {
        log("----BoardCreator error----\n" + error);
    }
    if (!worker->Warning.empty()) {
        log("----BoardCreator warning---- " + worker->Warning);
    }
    // Must precede the callback: run afterwards, it would stop a request the callback had just
    // started.
    StopRunning();
    // A copy: the callback may start the next request, which replaces the stored one.
    const FinishedCallback callback = state.onFinishedCallback;
    if (callback) {
        callback(std::move(board));
    }
}

void BoardCreator::Poll() {
    if (IsFinished()) {
        OnRegionWorkerFinished();
    }
}

// Takes effect at the next CreateRegion; a running request keeps its handle.
void BoardCreator::SetPollerFactory(PollerFactory factory) {
    State().pollerFactory = std::move(factory);
}

// An empty function brings back standard error.
void BoardCreator::SetErrorLog(ErrorLog log) {
    State().errorLog = std::move(log);
}

}  // namespace WordGame
