#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/backend_factory.h"
#include "app/game_setup.h"
#include "app/run_loop.h"
#include "platform/automation/script_runner.h"
#include "platform/engine/engine.h"
#include "platform/files/folder_lock.h"
#include "play/board_creator_behaviour.h"

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "wordsearch: " << error << "\n\n" << UsageText();
        return 2;
    }
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }

    // A script that cannot be read is a mistake of the command line, found before anything else.
    std::ifstream scriptFile;
    if (!options.script.empty() && options.script != "-") {
        scriptFile.open(options.script);
        if (!scriptFile) {
            std::cerr << "wordsearch: cannot read the script " << options.script << "\n";
            return 2;
        }
    }
    // Before anything opens a window or reads the folder: a second copy on it would write
    // over what the first keeps in memory.
    const auto folderLock = engine::FolderLock::Take(
        options.dataDir.empty() ? engine::DefaultDataFolder() : options.dataDir, error);
    if (!folderLock) {
        std::cerr << "wordsearch: " << error << "\n";
        return 1;
    }

    auto backend = CreateBackend(options, error);
    if (!backend) {
        std::cerr << "wordsearch: " << error << "\n";
        return 2;
    }
    try {
        engine::Engine engine(*backend, {options.dataDir, options.contentDir});
        if (!SetUpGame(engine, options, error)) {
            std::cerr << "wordsearch: " << error << "\n";
            return 2;
        }
        const auto failed = [&engine] {
            if (engine.quitError().empty()) {
                return false;
            }
            std::cerr << "wordsearch: " << engine.quitError() << "\n";
            return true;
        };
        if (failed()) {
            return 1;
        }
        if (options.firstFrameOnly) {
            // Said the moment the frame is on screen, before the work that
            // waits for it, so that a timer outside stops there.
            engine.RunAfterFrame([] { std::cout << "first frame drawn" << std::endl; });
        }
        engine.Start(FirstScene(options));

        int status = 0;
        if (engine.quitRequested()) {
            // The first scene ended the run (its content could not be read).
        } else if (options.firstFrameOnly) {
            engine.Step(1.0f / 60.0f);
        } else if (!options.script.empty()) {
            // A script in the window draws each of its frames, as it always did.
            engine.SetDrawEveryFrame(true);
            engine::ScriptRunner runner(engine, std::cout, std::cerr);
            // A script counts frames; the generator counts milliseconds. Waiting for it before
            // each frame puts a generated board on the same frame of every run.
            runner.SetFrameBarrier(AwaitBoardWorker);
            status = options.script == "-" ? runner.Run(std::cin) : runner.Run(scriptFile);
        } else {
            RunRealtime(engine);
        }
        engine.Quit();
        return failed() ? 1 : status;
    } catch (const std::exception& e) {
        std::cerr << "wordsearch: " << e.what() << "\n";
        return 2;
    }
}
