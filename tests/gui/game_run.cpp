/*
 * Runs the game binary as a child process and gathers what it leaves behind: an exit status, its
 * two output streams and the JSON dumps found among the output lines. RunGame reads the output
 * files only once the child has ended, so the result is complete when it is returned. The lookups
 * read just the last dump, so a script that dumps more than once is judged by its final state.
 */
#include "tests/gui/game_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "tests/platform/temp_dir.h"

namespace guitest {

// The path must match exactly, and the first match is returned as a copy.
std::optional<nlohmann::json> GameRun::Object(const std::string& path) const {
    if (dumps.empty()) {
        return std::nullopt;
    }
    for (const auto& o : dumps.back()["objects"]) {
        if (o.value("path", "") == path) {
            return o;
        }
    }
    return std::nullopt;
}

std::vector<nlohmann::json> GameRun::ObjectsUnder(const std::string& prefix) const {
    std::vector<nlohmann::json> found;
    if (dumps.empty()) {
        return found;
    }
    for (const auto& o : dumps.back()["objects"]) {
        if (o.value("path", "").starts_with(prefix)) {
            found.push_back(o);
        }
    }
    return found;
}

GameRun RunGame(const std::vector<std::string>& args, const std::string& script,
                const std::filesystem::path& dir, int timeoutSeconds) {
    std::filesystem::create_directories(dir);
    std::filesystem::path scriptFile = dir / "script.txt";
    enginetest::WriteFile(scriptFile, script);
    std::filesystem::path outFile = dir / "stdout.txt";
    std::filesystem::path errFile = dir / "stderr.txt";

    std::vector<std::string> argv = {WS_WORDSEARCH_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.insert(argv.end(),
                {"--data-dir", (dir / "data").string(), "--script", scriptFile.string()});

    GameRun run;
    pid_t pid = fork();
    if (pid == 0) {
        int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        // The pointers lead into the strings of argv, which must stay unchanged until execv; the
        // list ends with a null pointer, as execv requires.
        std::vector<char*> cargs;
        for (std::string& a : argv) {
            cargs.push_back(a.data());
        }
        cargs.push_back(nullptr);
        execv(cargs[0], cargs.data());
        // Reached only when execv fails. _exit leaves the exit handlers and stream buffers
        // inherited from the parent alone, and the 127 arrives in run.status.
        _exit(127);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int wstatus = 0;
    while (true) {
        pid_t done = waitpid(pid, &wstatus, WNOHANG);
        if (done == pid) {
            // A death by signal becomes 128 plus its number: SIGSEGV, 11, gives 139.
            run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // This wait blocks, so the killed child is reaped before its files are read. The -1
            // cannot be mistaken for an exit code, which is never negative.
            waitpid(pid, &wstatus, 0);
            run.status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.out = enginetest::ReadFile(outFile);
    run.err = enginetest::ReadFile(errFile);
    std::stringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.front() == '{') {
            // With exceptions off, a line that only looks like JSON yields a discarded value and
            // is skipped.
            auto parsed = nlohmann::json::parse(line, nullptr, false);
            if (!parsed.is_discarded()) {
                run.dumps.push_back(std::move(parsed));
            }
        }
    }
    return run;
}

}  // namespace guitest
