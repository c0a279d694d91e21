#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

namespace engine {

class Engine;

// A named node of the scene tree. Objects are owned by the tree: a root by the
// engine, every other object by its parent. Sibling order is draw order. Keep
// a Ref<GameObject> (never a raw pointer) across frames.
//
// Rules of the tree, whatever callback changes it (Awake, Start, Update,
// OnDestroy, a tween or routine callback) and while the engine walks it:
// - no list of children or roots ever holds a null or dangling entry, and an
//   object is in exactly one list, its parent's (or the roots);
// - an object destroyed at the end of a frame leaves the tree in that frame:
//   once its OnDestroy calls have begun, SetParent and SetSiblingIndex on it
//   or on anything below it are ignored (with a warning for SetParent);
// - an object created or moved under an object whose OnDestroy calls have
//   begun, and a component added to one, is destroyed with it in the same
//   frame (its own OnDestroy runs too); so is a root created by an OnDestroy
//   while the engine shuts down;
// - the engine's own walks (updates, layout, drawing) collect what they visit
//   before calling out, so a change made from a callback takes effect for the
//   next walk. Code that walks children() itself must not change that list
//   while it walks (copy it first).
class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    // Creates an object under `parent`, or as a scene root when parent is null
    // (in the current engine). Its local position is (0, 0, 0), scale 1.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    // Static faces backed by the current engine (Engine::Current()).
    // Find by path from a scene root, "GameCanvas/TitlePartNode": the first
    // segment names an active root, the others children; null when absent.
    static GameObject* Find(std::string_view path);
    // The first active object with the tag, in draw order; null when none.
    static GameObject* FindWithTag(std::string_view tag);
    // Every active object with the tag, in draw order.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Only the engine makes objects (through Create); the key enforces it.
    class Key {
        Key() = default;
        friend class GameObject;
        friend class Engine;
    };
    GameObject(Key, Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return engine_; }
    // Something this object draws changed: the engine draws the next frame.
    // Transforms, widgets, the active flag and the tree call it themselves.
    void MarkChanged() const;
    // The tree, an active flag or a component list changed: drawn and laid out.
    void MarkTreeChanged() const;
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Destroy was called; the object goes at the end of the frame.
    bool destroyPending() const { return destroyPending_; }
    // Destroy was called on it or on an object above it: it goes at the end
    // of the frame.
    bool isBeingDestroyed() const;

    // --- hierarchy ---
    GameObject* parent() const { return parent_; }
    // Moves this object under newParent (null: a scene root), as its last
    // child. With worldPositionStays the world position is kept, otherwise the
    // local position.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Find below this object by a relative path, "Text/ImgLine"; inactive
    // children are found too. Null when absent.
    GameObject* FindChild(std::string_view path) const;
    // The path from the scene root, "GameCanvas/TitlePartNode".
    std::string Path() const;
    // This object's root (itself when it has no parent).
    GameObject& Root();

    // A root drawn in front of roots with a lower order; equal orders keep
    // their creation order. Children ignore it.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // Marks the root this object belongs to (itself when it is a root) to
    // survive scene changes; the root and everything below it live until
    // destroyed or the run ends. The object is never moved, so a builder or
    // an update walk over its parent's children is not disturbed. An object
    // later moved under a scene object, or out of its surviving root, belongs
    // to the scene again.
    void DontDestroyOnLoad();
    // Whether the root of this object survives scene changes.
    bool survivesSceneChange() const;

    // --- components ---
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (!c->destroyPending_) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    return t;
                }
            }
        }
        return nullptr;
    }

    // This object first, then its descendants in draw order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (auto* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }

    // Every T on this object and its descendants, in draw order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (includeInactive || activeInHierarchy()) {
            CollectComponents<T>(out, includeInactive);
        }
        return out;
    }

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // How many TouchArea components it carries (ray-casts skip objects without).
    int touchAreaCount() const { return touchAreas_; }
    // How many RectMask components it carries.
    int rectMaskCount() const { return rectMasks_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }

    std::shared_ptr<GameObject> SharedFromBase() { return shared_from_this(); }

  private:
    friend class Engine;
    friend class FrameRunner;

    void Attach(std::shared_ptr<Component> component);

    template <class T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !active_) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyPending_) {
                out.push_back(t);
            }
        }
        for (const auto& child : children_) {
            child->CollectComponents<T>(out, includeInactive);
        }
    }

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    bool active_ = true;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    bool survivor_ = false;
    int sortingOrder_ = 0;
    int touchAreas_ = 0;
    int rectMasks_ = 0;
    GameObject* parent_ = nullptr;  // non-owning: the parent owns this object
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

// Destroys an object with all its children, or one component, at the end of
// the current frame. Null and already destroyed targets are ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
template <class T>
void Destroy(const Ref<T>& ref) {
    Destroy(ref.get());
}

}  // namespace engine
