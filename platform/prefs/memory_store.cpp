/*
 * Answers reads from one map that holds integers and texts together, so a key has one value of one
 * kind at a time. Writes change that map alone until a commit copies it whole.
 */
#include "platform/prefs/memory_store.h"

namespace engine {

std::int32_t MemoryStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    // Null when the key holds a text, which then reads as the default.
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return std::string(defaultValue);
    }
    const auto* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

void MemoryStore::SetInt(std::string_view key, std::int32_t value) {
    // Replaces a text under the same key too, changing its kind.
    values_.insert_or_assign(std::string(key), Value(value));
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
}

bool MemoryStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

}  // namespace engine
