#include "platform/prefs/memory_store.h"

#include <gtest/gtest.h>

namespace {

using engine::MemoryStore;

TEST(MemoryStoreTest, ReadsGiveTheDefaultForAbsentKeysAndTheOtherKind) {
    MemoryStore store;
    EXPECT_EQ(store.GetInt("level", 1), 1);
    EXPECT_FALSE(store.HasKey("level"));
    store.SetString("level", "three");
    EXPECT_TRUE(store.HasKey("level"));
    EXPECT_EQ(store.GetInt("level", 7), 7);
    store.SetInt("count", 4);
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetInt("count"), 4);
}

TEST(MemoryStoreTest, SavedHoldsTheValuesAsOfTheLastSave) {
    MemoryStore store;
    store.SetInt("a", 1);
    EXPECT_TRUE(store.saved().empty());
    store.Save();
    store.SetInt("a", 2);
    store.SetString("b", "x");
    EXPECT_EQ(std::get<std::int32_t>(store.saved().at("a")), 1);
    EXPECT_EQ(store.saved().count("b"), 0u);
    EXPECT_EQ(store.GetInt("a"), 2);
}

}  // namespace

namespace {

using Batch = engine::KeyValueStore::WriteBatch;

// Writes that belong together reach the saved state together: a save asked for inside a
// batch (as each durable write asks) waits for the outermost batch's end, which saves once.
TEST(WriteBatchTest, SavesInsideABatchWaitForItsEndWhichSavesEverything) {
    MemoryStore store;
    {
        Batch outer(store);
        EXPECT_TRUE(store.inBatch());
        store.SetInt("level", 2);
        store.Save();
        {
            Batch inner(store);
            store.SetInt("gold", 320);
            store.Save();
        }
        EXPECT_TRUE(store.saved().empty()) << "an inner batch's end is not the save";
        store.SetInt("owed", 0);  // a write that asked for no save of its own
    }
    EXPECT_FALSE(store.inBatch());
    EXPECT_EQ(store.saved(), store.values());
    store.SetInt("gold", 330);
    store.Save();
    EXPECT_EQ(std::get<std::int32_t>(store.saved().at("gold")), 330) << "outside a batch at once";
}

}  // namespace
