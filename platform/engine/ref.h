#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

// Thrown when a null or destroyed Ref is dereferenced. The frame loop catches
// it like any other error of a callback: the current operation ends and the
// error goes to the debug log.
class NullReferenceError : public std::logic_error {
  public:
    NullReferenceError()
        : std::logic_error("null reference: the object was destroyed or never set") {}
};

// A weak handle to a GameObject or a Component. It never keeps its target
// alive: once the target is destroyed (at the end of the frame in which
// Destroy was called) the handle reads null. Every pointer kept across frames
// must be a Ref.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null handle reads naturally as `= nullptr`
    Ref(T* target) {        // NOLINT: implicit, so `Ref<Text> t = &text;` works
        if (target != nullptr) {
            ptr_ = std::static_pointer_cast<T>(target->SharedFromBase());
        }
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.weak()) {}  // NOLINT

    // The target, or nullptr once it has been destroyed.
    T* get() const { return ptr_.lock().get(); }
    explicit operator bool() const { return !ptr_.expired(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = get();
        if (p == nullptr) {
            throw NullReferenceError();
        }
        return *p;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

    const std::weak_ptr<T>& weak() const { return ptr_; }

  private:
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
