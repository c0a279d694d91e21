/*
 * Looks up text below the content folder and passes sprite requests on to the registry.
 */
#include "platform/engine/resources.h"

#include "platform/engine/sprite_registry.h"
#include "platform/files/read_file.h"

namespace engine {

namespace {

// A resource path stays inside the content folder: relative, without "..".
bool IsContainedPath(const std::filesystem::path& p) {
    // A root name is refused too, since joining such a path could replace the content folder.
    if (p.empty() || p.is_absolute() || p.has_root_name()) {
        return false;
    }
    for (const auto& part : p) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    const std::filesystem::path rel(path);
    if (!IsContainedPath(rel)) {
        return std::nullopt;
    }
    for (const char* ext : {"", ".json", ".txt"}) {
        std::filesystem::path file = contentDir_ / rel;
        // Appends rather than replaces, so "a.b" is tried as "a.b.json".
        file += ext;
        // With an error code, a failed lookup moves on to the next extension instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            continue;
        }
        if (auto text = ReadWholeFile(file)) {
            return text;
        }
    }
    return std::nullopt;
}

std::optional<Sprite> Resources::LoadSprite(std::string_view name) const {
    return sprites_.Get(name);
}

}  // namespace engine
