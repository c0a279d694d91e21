#include "app/backend_factory.h"

#include <exception>

#include "platform/headless/headless_backend.h"
#ifdef WS_HAVE_DESKTOP
#include "platform/desktop/desktop_backend.h"
#endif

std::unique_ptr<engine::Backend> CreateBackend(const AppOptions& options, std::string& error) {
    try {
        if (options.headless) {
            return std::make_unique<engine::HeadlessBackend>();
        }
#ifdef WS_HAVE_DESKTOP
        return std::make_unique<desktop::DesktopBackend>();
#else
        error = "this build has no window backend; run with --headless --script FILE";
#endif
    } catch (const std::exception& e) {
        error = e.what();
#ifdef WS_HAVE_DESKTOP
        error += " (without a display, run with --headless, or under Xvfb: xvfb-run wordsearch)";
#endif
    }
    return nullptr;
}
