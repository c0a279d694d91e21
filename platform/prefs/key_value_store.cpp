/*
 * Turns save requests into calls of the store's Commit, holding them back while a batch is open
 * and turning a failure into a log line and a flag.
 */
#include "platform/prefs/key_value_store.h"

#include <exception>

#include "platform/engine/debug_log.h"

namespace engine {

void KeyValueStore::Save() {
    if (batchDepth_ == 0) {
        CommitOrKeep();
    }
}

void KeyValueStore::CommitOrKeep() {
    // The catch also keeps a failed commit from throwing out of ~WriteBatch, which would end the
    // process.
    try {
        Commit();
    } catch (const std::exception& e) {
        // A full disk fails every save until space comes back: said once, not at every change.
        if (!saveFailing_) {
            Debug::LogError(std::string("saving the preferences failed: ") + e.what() +
                            "; the changes are kept in memory and saved with the next change");
        }
        saveFailing_ = true;
        return;
    }
    if (saveFailing_) {
        saveFailing_ = false;
        Debug::Log("----the preferences were saved again, with every change kept meanwhile----");
    }
}

KeyValueStore::WriteBatch::WriteBatch(KeyValueStore& store) : store_(store) {
    ++store_.batchDepth_;
}

KeyValueStore::WriteBatch::~WriteBatch() {
    // Nested batches count down 2, 1, 0; only the step to 0 saves, even if Save() was not called
    // inside.
    if (--store_.batchDepth_ == 0) {
        store_.CommitOrKeep();
    }
}

}  // namespace engine
