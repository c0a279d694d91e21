#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Integers and texts by key: what the game's progress is kept in. A read of an
// absent key, or of a key that holds the other kind of value, gives the
// caller's default. Save() makes every earlier write durable.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void Save() = 0;

  protected:
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = default;
    KeyValueStore& operator=(const KeyValueStore&) = default;
};

}  // namespace engine
