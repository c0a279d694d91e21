#pragma once

#include <functional>

// What the game needs from the social SDK: its start-up, the report of an app
// start, and the callback by which it hides and shows the game behind its own
// view. Callbacks arrive on the main thread.
class SocialSdk {
  public:
    using InitFinished = std::function<void()>;
    // True when the game is shown again, false while the SDK's view hides it.
    using Visibility = std::function<void(bool isGameShown)>;

    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(InitFinished onInitFinished, Visibility onVisibilityChange) = 0;
    virtual void ActivateApp() = 0;
};
