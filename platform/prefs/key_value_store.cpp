/*
 * Commits at once outside a batch; inside one, Save() does nothing and the outermost batch's
 * destructor commits, whether or not Save() was called.
 */
#include "platform/prefs/key_value_store.h"

#include <exception>

#include "platform/engine/debug_log.h"

namespace engine {

void KeyValueStore::Save() {
    if (batchDepth_ == 0) {
        Commit();
    }
}

KeyValueStore::WriteBatch::WriteBatch(KeyValueStore& store) : store_(store) {
    ++store_.batchDepth_;
}

KeyValueStore::WriteBatch::~WriteBatch() {
    if (--store_.batchDepth_ > 0) {
        return;
    }
    // An exception leaving a destructor would end the program.
    try {
        store_.Commit();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("saving the preferences failed: ") + e.what());
    }
}

}  // namespace engine
