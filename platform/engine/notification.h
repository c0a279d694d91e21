#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A notification without arguments.
//
// Raise calls the handlers in the order they subscribed. A handler may
// subscribe or unsubscribe anyone while it runs: a handler removed during a
// raise is not called afterwards in that raise (its owner may be gone), and a
// handler added during a raise is first called by the next one.
//
// Subscribe(handler) returns an id to unsubscribe with. Subscribe(owner,
// handler) ties the handler to a scene object or component instead: it is
// skipped once the owner is being destroyed and dropped once it is gone, so
// the owner needs no unsubscribe of its own.
class Notification {
  public:
    using Id = int;

    Notification() = default;
    // Copying would share ids between two lists; a notification stays put.
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    Id Subscribe(std::function<void()> handler) { return Add(std::move(handler), {}); }

    // Owner: anything with SharedFromBase() and isBeingDestroyed(), such as an
    // engine GameObject or Component.
    template <class Owner>
    Id Subscribe(Owner& owner, std::function<void()> handler) {
        std::weak_ptr<Owner> life = std::static_pointer_cast<Owner>(owner.SharedFromBase());
        return Add(std::move(handler), [life] {
            const auto alive = life.lock();
            return alive != nullptr && !alive->isBeingDestroyed();
        });
    }

    void Unsubscribe(Id id) {
        for (auto& entry : handlers_) {
            if (entry.id == id) {
                entry.removed = true;
            }
        }
        Compact();
    }

    bool HasSubscribers() const {
        for (const auto& entry : handlers_) {
            if (!entry.removed && (!entry.alive || entry.alive())) {
                return true;
            }
        }
        return false;
    }

    void Raise() {
        const RaiseScope scope(*this);
        // Entries appended from here on wait for the next raise; the list is
        // walked by index because a handler may append to it.
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers_[i].removed) {
                continue;
            }
            if (handlers_[i].alive && !handlers_[i].alive()) {
                handlers_[i].removed = true;
                continue;
            }
            // A copy: the handler may append, which moves the list.
            const auto handler = handlers_[i].handler;
            handler();
        }
    }

  private:
    struct Entry {
        Id id;
        std::function<void()> handler;
        std::function<bool()> alive;  // empty: lives until unsubscribed
        bool removed = false;
    };

    // Removed entries leave the list only when no raise is walking it.
    class RaiseScope {
      public:
        explicit RaiseScope(Notification& n) : n_(n) { ++n_.raising_; }
        ~RaiseScope() {
            --n_.raising_;
            n_.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

      private:
        Notification& n_;
    };

    Id Add(std::function<void()> handler, std::function<bool()> alive) {
        handlers_.push_back(Entry{++lastId_, std::move(handler), std::move(alive)});
        return lastId_;
    }

    void Compact() {
        if (raising_ == 0) {
            std::erase_if(handlers_, [](const Entry& entry) {
                return entry.removed || (entry.alive && !entry.alive());
            });
        }
    }

    std::vector<Entry> handlers_;
    Id lastId_ = 0;
    int raising_ = 0;
};

}  // namespace engine
