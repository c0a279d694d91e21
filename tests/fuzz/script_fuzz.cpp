// Automation script lines as the runner reads them: each is a command within its bounds or a
// script error with a message, never a count or a coordinate that does not fit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/automation/script_parser.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::ScriptCommand;
    using engine::ScriptParser;
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(script, line)) {
        ScriptCommand command;
        std::string error;
        if (!ScriptParser::ParseLine(line, command, error)) {
            FUZZ_CHECK(!error.empty());
            continue;
        }
        FUZZ_CHECK(command.frames >= 0 && command.frames <= ScriptParser::kMaxFrames);
        for (const float v : command.xy) {
            FUZZ_CHECK(std::isfinite(v) && std::fabs(v) <= ScriptParser::kMaxCoordinate);
        }
        if (command.kind == ScriptCommand::Kind::Drag) {
            FUZZ_CHECK(command.frames >= 1);
        }
    }
    return 0;
}
