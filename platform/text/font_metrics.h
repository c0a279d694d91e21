#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text measurement with SDL_ttf and the game's font (DejaVu Sans), with a
// fallback face for characters the main font lacks. It needs no window, so
// the headless and the desktop backend measure alike. Not thread-safe: use it
// on the main thread.
class FontMetrics {
  public:
    // Finds the fonts in the standard system font folders (or through
    // fontconfig); a std::runtime_error when the main font is missing.
    FontMetrics();
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    float MeasureWidth(std::string_view utf8, int fontSize);
    float LineHeight(int fontSize);

    // The font files in use.
    const std::filesystem::path& mainFontFile() const { return mainFile_; }
    const std::filesystem::path& fallbackFontFile() const { return fallbackFile_; }

    // Where the main and fallback faces are, or nothing.
    static std::optional<std::filesystem::path> FindMainFont();
    static std::optional<std::filesystem::path> FindFallbackFont();

    // The font handle to draw with (the desktop backend renders through it).
    TTF_Font* Face(int fontSize, bool fallback = false);

  private:
    std::filesystem::path mainFile_;
    std::filesystem::path fallbackFile_;
    std::map<int, TTF_Font*> main_;  // owned, closed in the destructor
    std::map<int, TTF_Font*> fallback_;
};

}  // namespace engine
