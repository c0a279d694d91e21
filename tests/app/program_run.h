#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/temp_dir.h"

namespace apptest {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Replaces the calling (child) process with the game binary and these arguments, without a
// shell; exits with 127 when it cannot.
[[noreturn]] inline void ExecProgram(std::vector<std::string> args) {
    args.insert(args.begin(), WS_WORDSEARCH_BIN);
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// Runs the game binary with these arguments in `dir`, without a shell, and
// collects its exit status and what it wrote.
inline RunResult RunProgram(const std::filesystem::path& dir, std::vector<std::string> args) {
    const auto outFile = dir / "out.txt";
    const auto errFile = dir / "err.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(o, 1);
        dup2(e, 2);
        if (chdir(dir.c_str()) != 0) {
            _exit(126);
        }
        ExecProgram(std::move(args));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    RunResult r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = enginetest::ReadFile(outFile);
    r.err = enginetest::ReadFile(errFile);
    return r;
}

// The scene dumps a run printed, in order.
inline std::vector<nlohmann::json> Dumps(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '{') {
            dumps.push_back(nlohmann::json::parse(line));
        }
    }
    return dumps;
}

inline const nlohmann::json* DumpedObject(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"]) {
        if (o["path"] == path) {
            return &o;
        }
    }
    return nullptr;
}

}  // namespace apptest
