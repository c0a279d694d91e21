#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Integers and texts by key: what the game's progress is kept in. A read of an
// absent key, or of a key that holds the other kind of value, gives the
// caller's default. Save() makes every earlier write durable.
//
// A save that fails (a full disk) never throws: it is logged once, the writes
// stay in memory, where every read sees them, and the next save writes them all
// again; play goes on.
//
// Writes that belong together (a level's progress and the gold it pays, a
// price and what it bought) go in a WriteBatch: a Save() asked for inside it
// waits for the batch's end, which saves once, so a crash keeps all of them or
// none.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    // Makes every write so far durable; inside a batch, at the batch's end.
    void Save();
    bool inBatch() const { return batchDepth_ > 0; }
    // Whether the last save failed, so that changes since wait in memory.
    bool saveFailing() const { return saveFailing_; }

    // Groups the writes made while it lives into the one save of its end (the
    // outermost batch's, when batches nest).
    class WriteBatch {
      public:
        explicit WriteBatch(KeyValueStore& store);
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;

      private:
        KeyValueStore& store_;
    };

  protected:
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = default;
    KeyValueStore& operator=(const KeyValueStore&) = default;

    // Writes every pending change and returns when it is durable; throws, keeping
    // them pending, when it cannot.
    virtual void Commit() = 0;

  private:
    void CommitOrKeep();

    int batchDepth_ = 0;
    bool saveFailing_ = false;
};

}  // namespace engine
