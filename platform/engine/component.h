#pragma once

#include <functional>
#include <memory>

#include "platform/engine/routine.h"

namespace engine {

struct DrawItem;
struct KeyEvent;
class Engine;
class GameObject;
class TouchArea;
class Transform;

// Base of everything attached to a GameObject.
//
// Lifecycle, in this order:
// - Awake(): at once, inside AddComponent (the object's other fields, set by a
//   template after AddComponent returns, are not there yet).
// - Start(): once, at the beginning of the first frame in which the component
//   is active and enabled, before any Update of that frame. A component added
//   during a frame starts in the next frame.
// - Update(dt): every frame while its object is active in the hierarchy and it
//   is enabled; dt is the scaled frame duration. Objects are visited in draw
//   order (scene roots in order, parents before children, siblings in order),
//   and the components of one object in the order they were added. The Start
//   calls of a frame all run before its first Update, in the order the
//   components were added.
// - OnDestroy(): at the end of the frame in which the object or component was
//   destroyed (or the scene was left), before the memory goes and every Ref to
//   it reads null.
// - OnLayout(): after the tweens of a frame in which something a layout reads
//   changed (Engine::MarkLayoutDirty: the tree, an active flag, a component
//   enabled, a size, scale or pivot, a text, a layout's settings), on each
//   component of an active object (enabled or not: a layout decides what it
//   does when disabled), children before their parents; a component sizes or
//   places objects here. A component whose layout reads anything else marks
//   it itself.
// An error thrown from any of these ends that call only; it goes to the log.
class Component : public std::enable_shared_from_this<Component> {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    // Destroy was called on it or its object; it goes at the end of the frame.
    bool destroyPending() const { return destroyPending_; }
    // Destroy was called on it, its object or an object above that.
    bool isBeingDestroyed() const;

    // Calls fn after `delay` seconds of scaled time, unless this component is
    // destroyed first.
    void Invoke(float delay, std::function<void()> fn);
    // Starts a routine owned by this component: it stops when the component
    // or its object is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    std::shared_ptr<Component> SharedFromBase() { return shared_from_this(); }

    // This component as a touch area, or null; lets ray-casts skip a cast.
    virtual TouchArea* AsTouchArea() { return nullptr; }
    // Whether this component is a RectMask; lets the drawing and ray-cast
    // walks skip the mask lookup on objects without one.
    virtual bool IsRectMask() const { return false; }
    // Whether a click on its object goes to this component (a button): the
    // engine hands a click to the first such component of the front-most
    // object that has one, through OnClick.
    virtual bool TakesClicks() const { return false; }
    virtual void OnClick() {}
    // A key pressed this frame, offered before any Update runs to the active components
    // front to back; true takes it (an Escape taken is no return key then).
    virtual bool OnKey(const KeyEvent& /*key*/) { return false; }
    // Names what this component draws in its object's draw item (a widget
    // sets its field there), for the backends.
    virtual void DescribeDrawing(DrawItem& /*item*/) const {}

  protected:
    Component() = default;

    // What this component draws changed: the engine draws the next frame.
    void MarkChanged() const;
    // Something a layout reads changed (a text, a layout's settings): the
    // next frame lays out and draws.
    void MarkLayoutChanged() const;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDestroy() {}
    virtual void OnLayout() {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class FrameRunner;

    GameObject* owner_ = nullptr;  // the owner outlives its components
    bool enabled_ = true;
    bool started_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
