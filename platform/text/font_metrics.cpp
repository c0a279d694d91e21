/*
 * Finds the font files, opens faces on demand by size and adds up the pixel widths of texts. The
 * constructor settles both paths and starts SDL_ttf, so Face() can count on a main path while the
 * fallback path may be empty. MeasureWidth() picks a face for each character and measures whole
 * runs; it and LineHeight() take their handles from Face(), whose maps keep each opened face until
 * the destructor closes it.
 */
#include "platform/text/font_metrics.h"

#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <array>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Standard system font folders, Debian's first.
constexpr std::array kMainFonts{
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};
constexpr std::array kFallbackFonts{
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/droid/DroidSansFallbackFull.ttf",
};

std::optional<std::filesystem::path> FirstExisting(const auto& list) {
    for (const char* p : list) {
        std::error_code ec;
        // With an error_code, a path that cannot be examined counts as absent instead of throwing,
        // and the search goes on.
        if (std::filesystem::is_regular_file(p, ec)) {
            return std::filesystem::path(p);
        }
    }
    return std::nullopt;
}

// Asks fontconfig for a family; only an exact family match counts, so a
// substitute face never changes the metrics silently. The page's file system
// holds the fonts at the first standard paths, without a font configuration.
std::optional<std::filesystem::path> FromFontconfig([[maybe_unused]] const char* family) {
#ifdef __EMSCRIPTEN__
    return std::nullopt;
#else
    if (FcInit() == FcFalse) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> result;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (pattern == nullptr) {
        return std::nullopt;
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res = FcResultNoMatch;
    // FcFontMatch gives the nearest font when the family is missing, hence the comparison of
    // family names below.
    FcPattern* match = FcFontMatch(nullptr, pattern, &res);
    if (match != nullptr) {
        FcChar8* file = nullptr;
        FcChar8* fam = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(fam)) == family) {
            // The path is copied while match is alive, since file points into it.
            result = std::filesystem::path(reinterpret_cast<const char*>(file));
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return result;
#endif
}

// Decodes one UTF-8 code point at `i`, moving i past it; bad bytes read as
// U+FFFD one byte at a time.
std::uint32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    std::uint32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // The lead byte's high bits give the number of bytes that follow, its low bits the top of the
    // code point. For E2 82 AC, extra is 2 and cp goes from 0x2 to 0x82 to 0x20AC.
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // i + extra is the index of the sequence's last byte, so this catches a sequence cut off by
    // the end of the text.
    if (i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is skipped: the byte that broke the sequence may itself start a
            // valid character.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace

std::optional<std::filesystem::path> FontMetrics::FindMainFont() {
    if (auto p = FirstExisting(kMainFonts)) {
        return p;
    }
    return FromFontconfig("DejaVu Sans");
}

std::optional<std::filesystem::path> FontMetrics::FindFallbackFont() {
    if (auto p = FirstExisting(kFallbackFonts)) {
        return p;
    }
    return FromFontconfig("Droid Sans Fallback");
}

FontMetrics::FontMetrics() {
    auto main = FindMainFont();
    if (!main) {
        throw std::runtime_error(
            "the DejaVu Sans font is not installed (Debian package fonts-dejavu-core)");
    }
    mainFile_ = *main;
    // A missing fallback is no error: the path stays empty and Face() returns null for it.
    fallbackFile_ = FindFallbackFont().value_or(std::filesystem::path{});
    // SDL_ttf is started once per process and left running: shutting it
    // down and starting it again crashes inside FreeType.
    static const bool started = TTF_Init() == 0;
    // The result of the single start is remembered, so after a failure every later construction
    // throws too.
    if (!started) {
        throw std::runtime_error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    }
}

FontMetrics::~FontMetrics() {
    for (auto* faces : {&main_, &fallback_}) {
        for (auto& [size, font] : *faces) {
            TTF_CloseFont(font);
        }
    }
}

// Returns a cached face or opens one. The map keeps ownership, so callers must not close the
// handle. Sizes below 1 share the face of size 1. A main face that cannot be opened throws; a
// fallback face gives null, which is not cached, so the next call tries again.
TTF_Font* FontMetrics::Face(int fontSize, bool fallback) {
    if (fontSize < 1) {
        fontSize = 1;
    }
    auto& faces = fallback ? fallback_ : main_;
    if (auto it = faces.find(fontSize); it != faces.end()) {
        return it->second;
    }
    const auto& file = fallback ? fallbackFile_ : mainFile_;
    if (file.empty()) {
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), fontSize);
    if (font == nullptr) {
        if (!fallback) {
            throw std::runtime_error("cannot open " + file.string() + ": " + TTF_GetError());
        }
        return nullptr;
    }
    faces.emplace(fontSize, font);
    return font;
}

float FontMetrics::MeasureWidth(std::string_view utf8, int fontSize) {
    if (utf8.empty()) {
        return 0;
    }
    TTF_Font* main = Face(fontSize, false);
    // The fallback face is opened only for a character the main face lacks:
    // it is a large file, and most texts never need it.
    TTF_Font* fallback = nullptr;
    bool fallbackOpened = false;
    auto needsFallback = [&](std::uint32_t cp) {
        if (TTF_GlyphIsProvided32(main, cp) != 0) {
            return false;
        }
        // The flag is separate from the pointer so that a fallback that failed to open is not
        // tried again for each character of this text.
        if (!fallbackOpened) {
            fallback = Face(fontSize, true);
            fallbackOpened = true;
        }
        // A character that neither face has stays with the main face.
        return fallback != nullptr && TTF_GlyphIsProvided32(fallback, cp) != 0;
    };
    // Measure runs of text by the face that has their glyphs.
    float total = 0;
    size_t runStart = 0;
    bool runFallback = false;
    auto measure = [&](size_t from, size_t to, bool useFallback) {
        if (to <= from) {
            return;
        }
        const std::string run(utf8.substr(from, to - from));
        int w = 0;
        int h = 0;
        TTF_Font* f = useFallback && fallback != nullptr ? fallback : main;
        if (TTF_SizeUTF8(f, run.c_str(), &w, &h) == 0) {
            total += static_cast<float>(w);
        }
    };
    size_t i = 0;
    while (i < utf8.size()) {
        const size_t at = i;
        const std::uint32_t cp = NextCodePoint(utf8, i);
        const bool needFallback = needsFallback(cp);
        if (at == 0) {
            runFallback = needFallback;
        } else if (needFallback != runFallback) {
            // The run ends before the character that changes face. If only the second of three
            // characters, at bytes 2 to 4 of 6, needs the fallback, the runs are 0-2 main, 2-5
            // fallback and 5-6 main, the last measured after the loop.
            measure(runStart, at, runFallback);
            runStart = at;
            runFallback = needFallback;
        }
    }
    measure(runStart, utf8.size(), runFallback);
    return total;
}

float FontMetrics::LineHeight(int fontSize) {
    return static_cast<float>(TTF_FontHeight(Face(fontSize, false)));
}

}  // namespace engine
