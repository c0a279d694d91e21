#include "app/backend_factory.h"

#include <exception>

#include "platform/headless/headless_backend.h"

std::unique_ptr<engine::Backend> CreateBackend(const AppOptions& options, std::string& error) {
    try {
        if (options.headless) {
            return std::make_unique<engine::HeadlessBackend>();
        }
        error = "this build has no window backend; run with --headless --script FILE";
    } catch (const std::exception& e) {
        error = e.what();
    }
    return nullptr;
}
