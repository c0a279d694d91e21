#pragma once

#include "platform/engine/component.h"
#include "platform/engine/template.h"

// The base of every scene controller. Creating a controller makes sure the
// long-lived managers exist (the first controller of a run instantiates the
// managers template); its first frame logs the scene and hides the banner
// outside the game scene. A derived controller that overrides Awake or Start
// calls the base's first.
class SceneBase : public engine::Component {
  public:
    explicit SceneBase(engine::Template managersTemplate)
        : m_managersTemplate(std::move(managersTemplate)) {}

    const engine::Template& managersTemplate() const { return m_managersTemplate; }
    // The root of the scene tree this controller stands in, where the views it
    // opens go.
    engine::GameObject& SceneCanvas() const;

    static constexpr const char* kGameScene = "GameScene";

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Template m_managersTemplate;
};
