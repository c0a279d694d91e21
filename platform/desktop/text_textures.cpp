#include "platform/desktop/text_textures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/text/font_metrics.h"

namespace desktop {

namespace {

// Splits UTF-8 into code points with their byte ranges; invalid bytes become
// U+FFFD and are kept, so nothing is silently dropped.
struct CodePoint {
    char32_t value;
    std::size_t begin;
    std::size_t end;
};

std::vector<CodePoint> Decode(std::string_view s) {
    std::vector<CodePoint> out;
    std::size_t i = 0;
    while (i < s.size()) {
        auto byte = static_cast<unsigned char>(s[i]);
        int len = byte < 0x80           ? 1
                  : (byte >> 5) == 0x6  ? 2
                  : (byte >> 4) == 0xE  ? 3
                  : (byte >> 3) == 0x1E ? 4
                                        : 0;
        char32_t cp = 0xFFFD;
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
            len = 1;
        } else {
            cp = len == 1 ? byte : byte & (0x7F >> len);
            for (int k = 1; k < len; ++k) {
                auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
                if ((next & 0xC0) != 0x80) {
                    cp = 0xFFFD;
                    len = k;
                    break;
                }
                cp = (cp << 6) | (next & 0x3F);
            }
        }
        out.push_back({cp, i, i + static_cast<std::size_t>(len)});
        i += static_cast<std::size_t>(len);
    }
    return out;
}

}  // namespace

const TextTextures::Entry* TextTextures::Get(std::string_view utf8, int pixelSize) {
    if (utf8.empty() || pixelSize <= 0) {
        return nullptr;
    }
    std::string key = std::to_string(pixelSize);
    key += '\x1f';
    key += utf8;
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Entry entry;
    entry.lastUsed = frame_;
    if (SurfacePtr surface = Render(utf8, pixelSize)) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            entry.width = surface->w;
            entry.height = surface->h;
            ++created_;
        }
    }
    auto [it, inserted] = entries_.emplace(std::move(key), std::move(entry));
    return it->second.texture ? &it->second : nullptr;
}

void TextTextures::EndFrame(int keepFrames) {
    ++frame_;
    std::erase_if(entries_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > keepFrames; });
}

SurfacePtr TextTextures::Render(std::string_view utf8, int pixelSize) {
    TTF_Font* main = fonts_.Face(pixelSize, false);
    TTF_Font* fallback = fonts_.Face(pixelSize, true);
    if (!main) {
        return nullptr;
    }
    // Runs of characters that one face draws.
    struct Run {
        TTF_Font* face;
        std::string text;
    };
    std::vector<Run> runs;
    for (const CodePoint& cp : Decode(utf8)) {
        TTF_Font* face = main;
        if (fallback && !TTF_GlyphIsProvided32(main, cp.value) &&
            TTF_GlyphIsProvided32(fallback, cp.value)) {
            face = fallback;
        }
        if (runs.empty() || runs.back().face != face) {
            runs.push_back({face, {}});
        }
        runs.back().text.append(utf8.substr(cp.begin, cp.end - cp.begin));
    }
    const SDL_Color white{255, 255, 255, 255};
    struct Part {
        TTF_Font* face;
        SurfacePtr surface;
    };
    std::vector<Part> parts;
    int width = 0;
    int ascent = TTF_FontAscent(main);
    for (const Run& run : runs) {
        SurfacePtr surface(TTF_RenderUTF8_Blended(run.face, run.text.c_str(), white));
        if (!surface) {
            continue;
        }
        width += surface->w;
        ascent = std::max(ascent, TTF_FontAscent(run.face));
        parts.push_back({run.face, std::move(surface)});
    }
    if (parts.empty() || width <= 0) {
        return nullptr;
    }
    // Runs share one baseline.
    int height = TTF_FontHeight(main);
    for (const Part& part : parts) {
        height = std::max(height, ascent - TTF_FontAscent(part.face) + part.surface->h);
    }
    SurfacePtr line(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!line) {
        return nullptr;
    }
    SDL_FillRect(line.get(), nullptr, SDL_MapRGBA(line->format, 255, 255, 255, 0));
    int x = 0;
    for (const Part& part : parts) {
        SDL_SetSurfaceBlendMode(part.surface.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{x, ascent - TTF_FontAscent(part.face), part.surface->w, part.surface->h};
        SDL_BlitSurface(part.surface.get(), nullptr, line.get(), &at);
        x += part.surface->w;
    }
    return line;
}

}  // namespace desktop
