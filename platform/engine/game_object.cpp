/*
 * Implements the scene-tree node: looking objects up, moving them between owning lists and
 * attaching components. The static searches take the current engine's roots in draw order and walk
 * down, while the state queries climb the parent pointers. Ownership sits in the shared pointers
 * of a parent's child list or of the engine, so a move takes the pointer out of one list before it
 * enters another. Destruction is only requested here, through the engine, and destroyed_ blocks
 * moves once teardown has begun.
 */
#include "platform/engine/game_object.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/engine/assign_changed.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/touch_area.h"

namespace engine {

namespace {

// Compares by address, not by name, and gives -1 when the object is not in the list.
std::ptrdiff_t IndexIn(const std::vector<std::shared_ptr<GameObject>>& list, const GameObject* o) {
    auto it = std::find_if(list.begin(), list.end(), [o](const auto& p) { return p.get() == o; });
    return it == list.end() ? -1 : it - list.begin();
}

// Visits a parent before its children, and an inactive object cuts off its whole subtree. The
// recursion walks the live child lists, so fn must not change them.
template <class Fn>
void ForEachActive(const GameObject& o, Fn&& fn) {
    if (!o.activeSelf()) {
        return;
    }
    fn(o);
    for (const auto& c : o.children()) {
        ForEachActive(*c, fn);
    }
}

}  // namespace

GameObject::GameObject(Key, Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

// A child is made in its parent's engine, even if another one is current; SetParent insists on the
// same match.
GameObject& GameObject::Create(std::string name, GameObject* parent) {
    Engine& e = parent != nullptr ? parent->engine() : Engine::Current();
    return e.CreateObject(std::move(name), parent);
}

// Roots may share a name: when the rest of the path fails under one, the next is tried. For
// "A/B/C" the root must be "A" and FindChild gets "B/C".
GameObject* GameObject::Find(std::string_view path) {
    Engine& e = Engine::Current();
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<GameObject*> roots;
    e.RootsInDrawOrder(roots);
    for (GameObject* root : roots) {
        if (root->activeSelf() && !root->destroyed_ && root->name() == first) {
            if (slash == std::string_view::npos) {
                return root;
            }
            if (GameObject* found = root->FindChild(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> roots;
    Engine::Current().RootsInDrawOrder(roots);
    GameObject* result = nullptr;
    for (GameObject* root : roots) {
        // The walk has no early exit, so the null test keeps the first match while the rest of
        // this root is still visited.
        ForEachActive(*root, [&](const GameObject& o) {
            if (result == nullptr && o.CompareTag(tag) && !o.destroyPending_) {
                result = const_cast<GameObject*>(&o);
            }
        });
        if (result != nullptr) {
            break;
        }
    }
    return result;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> roots;
    Engine::Current().RootsInDrawOrder(roots);
    std::vector<GameObject*> result;
    for (GameObject* root : roots) {
        ForEachActive(*root, [&](const GameObject& o) {
            if (o.CompareTag(tag) && !o.destroyPending_) {
                result.push_back(const_cast<GameObject*>(&o));
            }
        });
    }
    return result;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_) {
            return false;
        }
    }
    return true;
}

bool GameObject::isBeingDestroyed() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (o->destroyPending_) {
            return true;
        }
    }
    return false;
}

void GameObject::MarkChanged() const {
    engine_.MarkChanged();
}

void GameObject::MarkTreeChanged() const {
    engine_.MarkLayoutDirty();
}

void GameObject::SetActive(bool active) {
    if (AssignChanged(active_, active)) {
        MarkTreeChanged();
    }
}

void GameObject::SetSortingOrder(int order) {
    if (AssignChanged(sortingOrder_, order)) {
        MarkTreeChanged();
    }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    MarkTreeChanged();
    if (destroyed_) {
        // Its OnDestroy calls are running: moving it out would keep a
        // destroyed object in the tree.
        Debug::LogWarning("SetParent of \"" + Path() + "\" ignored: it is being destroyed");
        return;
    }
    // Starts at newParent itself, so an object cannot become its own parent either. This check and
    // the engine check throw before any list is touched, which leaves the object where it was.
    for (GameObject* p = newParent; p != nullptr; p = p->parent_) {
        if (p == this) {
            throw std::logic_error("SetParent: an object cannot move under itself");
        }
    }
    if (newParent != nullptr && &newParent->engine_ != &engine_) {
        throw std::logic_error("SetParent: the parent belongs to another engine");
    }
    // Read before parent_ changes, since the world position depends on the parents above.
    const Vector3 world = transform_.position();
    std::shared_ptr<GameObject> self;
    if (parent_ != nullptr) {
        auto& list = parent_->children_;
        auto i = IndexIn(list, this);
        // self keeps the object alive while it is in neither list; without it the erase would drop
        // the parent's ownership in mid-call.
        self = std::move(list[static_cast<size_t>(i)]);
        list.erase(list.begin() + i);
    } else {
        self = engine_.TakeRoot(*this);
    }
    parent_ = newParent;
    if (newParent != nullptr) {
        newParent->children_.push_back(std::move(self));
        // The mark counts only on a root, so a stale one would come back into force if this object
        // became a root again.
        survivor_ = false;
        engine_.JoinedParent(*this);
    } else {
        engine_.AddRoot(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(world);
    }
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("GetChild: index " + std::to_string(index) + " outside 0.." +
                                std::to_string(childCount() - 1));
    }
    return children_[static_cast<size_t>(index)].get();
}

// A root's index is counted in draw order, so sorting order has a say in it, whereas
// SetSiblingIndex hands a root's index to the engine.
int GameObject::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        return static_cast<int>(IndexIn(parent_->children_, this));
    }
    std::vector<GameObject*> roots;
    engine_.RootsInDrawOrder(roots);
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (destroyed_) {
        return;  // it may already have left its parent's list
    }
    if (parent_ == nullptr) {
        // Roots move within the engine's list; sorting order still applies.
        engine_.SetRootIndex(*this, index);
        MarkTreeChanged();
        return;
    }
    auto& list = parent_->children_;
    const auto from = IndexIn(list, this);
    const auto to =
        std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(list.size()) - 1);
    if (from == to) {
        return;
    }
    // The index is the final position, because insertion follows removal: in A B C D, moving A to
    // 2 first leaves B C D, then gives B C A D. The clamp to size - 1 keeps the insert position
    // within the shortened list.
    auto self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
    MarkTreeChanged();
}

// For a child, the clamp in SetSiblingIndex turns this huge index into the last place; a root's
// goes to the engine as it is.
void GameObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// An empty path gives this object itself. The first child that matches a segment is final: a
// sibling of the same name is not tried when a deeper segment fails.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_) {
            if (!c->destroyed_ && c->name_ == part) {
                next = c.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
        path = p->name_ + "/" + path;
    }
    return path;
}

GameObject& GameObject::Root() {
    GameObject* o = this;
    while (o->parent_ != nullptr) {
        o = o->parent_;
    }
    return *o;
}

void GameObject::DontDestroyOnLoad() {
    // Never moves the object: a template builder or an Update may be walking
    // its parent's children right now.
    Root().survivor_ = true;
}

bool GameObject::survivesSceneChange() const {
    const GameObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return root->survivor_;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    component->owner_ = this;
    MarkTreeChanged();
    if (component->IsRectMask()) {
        ++rectMasks_;
    }
    if (component->AsTouchArea() != nullptr) {
        ++touchAreas_;
    }
    // The reference outlives the move of the pointer, since the component itself stays put on the
    // heap, even if Awake adds more components and the list grows.
    Component& c = *component;
    components_.push_back(std::move(component));
    engine_.QueueStart(c);
    // The component is already listed and counted, so Awake can find it through GetComponent. If
    // Awake throws a standard exception, it is logged and the component stays attached.
    try {
        c.Awake();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Awake of a component on \"") + Path() +
                        "\" failed: " + e.what());
    }
    if (destroyed_) {
        // Added from an OnDestroy of this object's tree: it goes with it.
        engine_.MarkDestroyed(c);
    }
}

// An object already pending is not handed to the engine again.
void Destroy(GameObject* object) {
    if (object != nullptr && !object->destroyPending()) {
        object->engine().MarkDestroyed(*object);
    }
}

void Destroy(Component* component) {
    if (component != nullptr) {
        component->engine().MarkDestroyed(*component);
    }
}

}  // namespace engine
