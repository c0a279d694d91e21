#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A view template: a builder that creates a view tree under a parent (null: a
// scene root), wires its components' fields and returns the tree's root.
class Template {
  public:
    using Builder = std::function<GameObject&(GameObject* parent)>;

    Template() = default;
    Template(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(builder_); }

  private:
    friend GameObject& Instantiate(const Template& tmpl, GameObject* parent);
    std::string name_;
    Builder builder_;
};

// Builds a copy of the template under parent. An empty template is an error
// (std::logic_error).
GameObject& Instantiate(const Template& tmpl, GameObject* parent = nullptr);

}  // namespace engine
