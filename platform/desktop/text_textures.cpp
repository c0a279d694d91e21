/*
 * Renders each line of text to pixels and keeps it on a shared texture page, so that asking again
 * costs only a lookup. Get looks the line up or has Render draw it, Place finds it room, and the
 * pixels are uploaded there. Pages fill in shelves from the top, and the open page grows in height
 * before it is closed as full. EndFrame belongs at the end of each frame: it advances the clock by
 * which unused lines age, frees closed pages left without lines, and releases textures that Grow
 * replaced.
 */
#include "platform/desktop/text_textures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/font_metrics.h"

namespace desktop {

namespace {

// Splits UTF-8 into code points with their byte ranges; invalid bytes become
// U+FFFD and are kept, so nothing is silently dropped.
struct CodePoint {
    char32_t value;
    // Half-open byte range in the source; Render passes on these original bytes, and uses the
    // value only to choose a face.
    std::size_t begin;
    std::size_t end;
};

std::vector<CodePoint> Decode(std::string_view s) {
    std::vector<CodePoint> out;
    std::size_t i = 0;
    while (i < s.size()) {
        auto byte = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        int len = byte < 0x80           ? 1
                  : (byte >> 5) == 0x6  ? 2
                  : (byte >> 4) == 0xE  ? 3
                  : (byte >> 3) == 0x1E ? 4
                                        : 0;
        char32_t cp = 0xFFFD;
        // A sequence running past the end of the text counts as one bad byte, and decoding resumes
        // at the next.
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
            len = 1;
        } else {
            // The mask keeps the lead byte's payload bits. For C3 A9, C3 & 1F is 3, then 3 << 6
            // with 29 added gives E9.
            cp = len == 1 ? byte : byte & (0x7F >> len);
            for (int k = 1; k < len; ++k) {
                auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
                if ((next & 0xC0) != 0x80) {
                    cp = 0xFFFD;
                    // Ends the bad sequence before the byte that broke it, so that byte is decoded
                    // afresh. As k starts at 1, the loop still moves on.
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

// Returns null for text that cannot be drawn, and remembers that too, so a failure is not retried
// until its entry ages out. The pointer leads into the cache and must not be kept past the
// EndFrame that drops the entry.
const TextTextures::Entry* TextTextures::Get(std::string_view utf8, int pixelSize) {
    if (utf8.empty() || pixelSize <= 0) {
        return nullptr;
    }
    // The size comes first and is all digits, so the first separator ends it even if the text
    // contains the same character. Grow relies on this to take the key apart again.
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
        SDL_Rect at{};
        int page = Place(surface->w, surface->h, at);
        if (page >= 0) {
            // Looked up only after Place, which may add to pages_ or give the page a new texture
            // and height.
            Page& p = pages_[static_cast<std::size_t>(page)];
            SDL_UpdateTexture(p.texture.get(), &at, surface->pixels, surface->pitch);
            // Counts the cached lines on the page; EndFrame takes one off for each line it drops.
            ++p.live;
            entry.texture = p.texture.get();
            entry.page = page;
            entry.width = surface->w;
            entry.height = surface->h;
            entry.x = at.x;
            entry.y = at.y;
            float pw = static_cast<float>(p.width);
            float ph = static_cast<float>(p.height);
            entry.uv = {static_cast<float>(at.x) / pw, static_cast<float>(at.y) / ph,
                        static_cast<float>(at.w) / pw, static_cast<float>(at.h) / ph};
        }
    }
    // Stored only now, so a Grow triggered by Place above does not see this line; its coordinates
    // already use the new height.
    auto [it, inserted] = entries_.emplace(std::move(key), entry);
    return it->second.texture ? &it->second : nullptr;
}

void TextTextures::EndFrame(int keepFrames) {
    // Pointers handed out by Get earlier in the frame may still name a texture that Grow has since
    // replaced, so those textures last until here.
    retired_.clear();
    ++frame_;
    std::erase_if(entries_, [&](const auto& kv) {
        const Entry& e = kv.second;
        // The clock has already moved on, so a line used in the frame just ended has age 1. With
        // keepFrames at 2, it survives two calls and goes in the third.
        if (frame_ - e.lastUsed <= keepFrames) {
            return false;
        }
        if (e.page >= 0) {
            Page& page = pages_[static_cast<std::size_t>(e.page)];
            // The open page stays even when empty, since Place goes on filling it. A closed page
            // is reset and not erased, because entries and openPage_ refer to pages by index.
            if (--page.live == 0 && e.page != openPage_) {
                page = Page{};  // the texture goes; the slot is reused
            }
        }
        return true;
    });
}

std::size_t TextTextures::pageCount() const {
    return static_cast<std::size_t>(std::count_if(
        pages_.begin(), pages_.end(), [](const Page& p) { return p.texture != nullptr; }));
}

std::size_t TextTextures::textureBytes() const {
    std::size_t bytes = 0;
    for (const Page& p : pages_) {
        if (p.texture) {
            bytes += static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4;
        }
    }
    return bytes;
}

int TextTextures::NewPage(int w, int h) {
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!texture) {
        return -1;
    }
    // Clear to transparent white, so that filtering at a line's edge stays white.
    std::vector<Uint32> clear(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                              0x00FFFFFFu);
    SDL_UpdateTexture(texture.get(), nullptr, clear.data(), w * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    ++created_;
    Page page;
    page.texture = std::move(texture);
    page.width = w;
    page.height = h;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // A null texture marks a free slot; filling it leaves the other pages' indices as they
        // are.
        if (!pages_[i].texture) {
            pages_[i] = std::move(page);
            return static_cast<int>(i);
        }
    }
    pages_.push_back(std::move(page));
    return static_cast<int>(pages_.size()) - 1;
}

// Replaces the page's texture with a taller one of the same width, keeping every line's pixel
// position. If the texture cannot be made, the page is left as it was and Place treats it as full.
bool TextTextures::Grow(int index, int height) {
    Page& page = pages_[static_cast<std::size_t>(index)];
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, page.width, height));
    if (!texture) {
        return false;
    }
    std::vector<Uint32> clear(
        static_cast<std::size_t>(page.width) * static_cast<std::size_t>(height), 0x00FFFFFFu);
    SDL_UpdateTexture(texture.get(), nullptr, clear.data(), page.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    ++created_;
    // A texture cannot be read back, so its lines are rendered again, each
    // in its place; their coordinates change with the page's height.
    for (auto& [key, entry] : entries_) {
        if (entry.page != index || !entry.texture) {
            continue;
        }
        const auto split = key.find('\x1f');
        const int pixelSize = std::stoi(key.substr(0, split));
        if (SurfacePtr surface = Render(std::string_view(key).substr(split + 1), pixelSize)) {
            const SDL_Rect at{entry.x, entry.y, surface->w, surface->h};
            SDL_UpdateTexture(texture.get(), &at, surface->pixels, surface->pitch);
        }
        entry.texture = texture.get();
        // A line at y 64 on a page 256 high has v 0.25; at height 512 it becomes 0.125. The
        // horizontal coordinates stand, as the width is unchanged.
        entry.uv.y = static_cast<float>(entry.y) / static_cast<float>(height);
        entry.uv.h = static_cast<float>(entry.height) / static_cast<float>(height);
    }
    retired_.push_back(std::move(page.texture));
    page.texture = std::move(texture);
    page.height = height;
    ++grown_;
    return true;
}

int TextTextures::Place(int w, int h, SDL_Rect& at) {
    // One pixel of clear space around each line keeps filtering from
    // borrowing a neighbour's ink.
    int pw = w + 2;
    int ph = h + 2;
    // A line too big for a normal page gets one of its own size. It never becomes the open page,
    // so it is freed when its line is dropped.
    if (pw > kPageSize || ph > kPageSize) {
        int page = NewPage(pw, ph);
        at = {1, 1, w, h};
        return page;
    }
    // The first pass may find no open page, or close a full one, and then opens a new one; the
    // second places the line there, as a new page is made at least as high as the line needs.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (openPage_ >= 0) {
            Page& p = pages_[static_cast<std::size_t>(openPage_)];
            // The shelf has no width left: the next one starts below the tallest line of this one.
            if (p.cursorX + pw > p.width) {
                p.shelfY += p.shelfHeight;
                p.shelfHeight = 0;
                p.cursorX = 0;
            }
            if (p.shelfY + ph > p.height && p.height < kPageSize) {
                int height = p.height;
                // Doubling keeps the number of costly redraws low: a page 128 high that needs 300
                // goes to 256, then 512, within the limit of kPageSize.
                while (height < p.shelfY + ph && height < kPageSize) {
                    height *= 2;
                }
                // The result needs no check: the height changes only on success, and the test
                // below reads it again.
                Grow(openPage_, std::min(height, kPageSize));
            }
            if (p.shelfY + ph <= p.height) {
                at = {p.cursorX + 1, p.shelfY + 1, w, h};
                p.cursorX += pw;
                p.shelfHeight = std::max(p.shelfHeight, ph);
                return openPage_;
            }
            // The open page is full: it closes, and goes once its lines do.
            int full = openPage_;
            openPage_ = -1;
            // EndFrame frees a page only as its last line is dropped. For a page that emptied
            // while open that moment has passed, so it is freed here.
            if (pages_[static_cast<std::size_t>(full)].live == 0) {
                pages_[static_cast<std::size_t>(full)] = Page{};
            }
        }
        openPage_ = NewPage(kPageSize, std::min(kPageSize, std::max(kFirstPageHeight, ph)));
        if (openPage_ < 0) {
            return -1;
        }
    }
    return -1;
}

// Draws a line as one surface, splitting it into runs by face and setting their images side by
// side. Null means no main face, nothing drawable, or no surface for the line.
SurfacePtr TextTextures::Render(std::string_view utf8, int pixelSize) {
    TTF_Font* main = fonts_.Face(pixelSize, false);
    if (!main) {
        return nullptr;
    }
    // The fallback face is opened only for a character the main face lacks.
    TTF_Font* fallback = nullptr;
    bool fallbackOpened = false;
    // Runs of characters that one face draws.
    struct Run {
        TTF_Font* face;
        std::string text;
    };
    std::vector<Run> runs;
    for (const CodePoint& cp : Decode(utf8)) {
        TTF_Font* face = main;
        if (!TTF_GlyphIsProvided32(main, cp.value)) {
            if (!fallbackOpened) {
                fallback = fonts_.Face(pixelSize, true);
                fallbackOpened = true;
            }
            // A character that neither face has stays with the main one.
            if (fallback && TTF_GlyphIsProvided32(fallback, cp.value)) {
                face = fallback;
            }
        }
        if (runs.empty() || runs.back().face != face) {
            runs.push_back({face, {}});
        }
        runs.back().text.append(utf8.substr(cp.begin, cp.end - cp.begin));
    }
    // The cache key holds no colour, so every line is rendered in white.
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
        // A run that fails to render is left out, and the rest of the line is still drawn.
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
        // With ascents of 20 and 26, the first part starts 6 rows down so that the baselines meet;
        // if it is 25 high, the line needs 31 rows.
        height = std::max(height, ascent - TTF_FontAscent(part.face) + part.surface->h);
    }
    // The same pixel format as the pages, because SDL_UpdateTexture copies the pixels without
    // converting them.
    SurfacePtr line(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!line) {
        return nullptr;
    }
    SDL_FillRect(line.get(), nullptr, SDL_MapRGBA(line->format, 255, 255, 255, 0));
    int x = 0;
    for (const Part& part : parts) {
        // Copies colour and alpha as they are; blending onto the transparent line would not keep
        // the glyphs' soft edges exactly.
        SDL_SetSurfaceBlendMode(part.surface.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{x, ascent - TTF_FontAscent(part.face), part.surface->w, part.surface->h};
        SDL_BlitSurface(part.surface.get(), nullptr, line.get(), &at);
        x += part.surface->w;
    }
    return line;
}

}  // namespace desktop
