/*
 * Looks a sprite up by name, rasterising it at the cache's scale on the first request and storing
 * null when no recipe exists.
 */
#include "platform/art/sprite_cache.h"

#include "platform/art/recipe_book.h"

namespace art {

const SpriteCache::Entry* SpriteCache::Get(std::string_view name) {
    if (auto it = entries_.find(name); it != entries_.end()) {
        return it->second.get();
    }
    std::unique_ptr<Entry> entry;
    if (auto recipe = RecipeBook::Find(name)) {
        Image image = Rasteriser::Rasterise(*recipe, scale_);
        ++rasterised_;
        entry = std::make_unique<Entry>(Entry{std::move(*recipe), std::move(image)});
    }
    // Read before the move empties entry; the heap object stays put, so later insertions leave
    // this pointer valid.
    const Entry* result = entry.get();
    entries_.emplace(std::string(name), std::move(entry));
    return result;
}

}  // namespace art
