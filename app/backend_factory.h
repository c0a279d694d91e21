#pragma once

#include <memory>
#include <string>

#include "app/app_options.h"
#include "platform/engine/backend.h"

// The one place that knows which backends exist: the headless one for
// --headless, otherwise a windowed one where the build has it. Returns null
// with `error` set when none can run.
std::unique_ptr<engine::Backend> CreateBackend(const AppOptions& options, std::string& error);
