#pragma once

#include <functional>
#include <utility>
#include <vector>

// A notification without arguments. Subscribers keep the id they are given and
// unsubscribe with it when they are destroyed.
class Notification {
  public:
    using Id = int;

    Id Subscribe(std::function<void()> handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Unsubscribe(Id id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasSubscribers() const { return !handlers_.empty(); }
    // Calls every subscriber in the order they subscribed. A handler may unsubscribe
    // itself or others while it runs.
    void Raise() const {
        const auto snapshot = handlers_;
        for (const auto& [id, handler] : snapshot) {
            handler();
        }
    }

  private:
    std::vector<std::pair<Id, std::function<void()>>> handlers_;
    Id lastId_ = 0;
};
