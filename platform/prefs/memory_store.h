#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/prefs/key_value_store.h"

namespace engine {

// A key-value store held in memory, for code that runs without the preference
// file. It keeps apart what has been saved, which is what a crash would leave.
class MemoryStore : public KeyValueStore {
  public:
    using Value = std::variant<std::int32_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;

    const Values& values() const { return values_; }
    // The values as of the last Save().
    const Values& saved() const { return saved_; }

  protected:
    void Commit() override { saved_ = values_; }

  private:
    Values values_;
    Values saved_;
};

}  // namespace engine
