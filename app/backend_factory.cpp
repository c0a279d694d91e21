/*
 * Makes the backend that the options ask for, headless or windowed, and turns a standard exception
 * from its construction into an error text and a null result.
 */
#include "app/backend_factory.h"

#include <exception>

#include "platform/headless/headless_backend.h"
#ifdef WS_HAVE_DESKTOP
#include "platform/desktop/desktop_backend.h"
#endif

std::unique_ptr<engine::Backend> CreateBackend(const AppOptions& options, std::string& error) {
    try {
        if (options.headless) {
            // Comes before the conditional part, so it works in builds without the desktop
            // backend.
            return std::make_unique<engine::HeadlessBackend>();
        }
#ifdef WS_HAVE_DESKTOP
        desktop::DesktopOptions window;
        // A person playing gets a steady 60 frames a second; a script in the
        // window runs its frames as fast as they draw.
        if (options.script.empty()) {
            window.minFrameSeconds = 1.0 / 60.0;
        }
        // "auto" matches neither branch and leaves the choice at the default of DesktopOptions.
        if (options.renderer == "software") {
            window.renderer = desktop::DesktopOptions::Renderer::Software;
        } else if (options.renderer == "gpu") {
            window.renderer = desktop::DesktopOptions::Renderer::Gpu;
        }
        return std::make_unique<desktop::DesktopBackend>(window);
#else
        // Nothing is thrown here; control leaves the try block and reaches the null return.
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
