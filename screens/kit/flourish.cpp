/*
 * Builds short effects out of pictures and tweens. Each function creates its objects, starts the
 * tweens and returns at once; the effect then runs by itself, and the completion of a tween
 * lasting the full duration destroys what was created. The completion callbacks hold an
 * engine::Ref instead of a raw pointer, so an object already destroyed by then is skipped.
 */
#include "screens/kit/flourish.h"

#include <cmath>
#include <numbers>

#include "platform/art/engine_art.h"
#include "platform/engine/ease.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_tweens.h"

namespace kit {

using engine::GameObject;

GameObject& Flourish::Flare(GameObject& parent, std::string name, std::string_view sprite,
                            engine::Vector2 size, art::Colour tint, float from, float to,
                            float seconds) {
    GameObject& flare = GameObject::Create(std::move(name), &parent);
    flare.transform().SetSize(size);
    flare.transform().SetLocalScale(from);
    auto& image = flare.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(art::EngineArt::ToColor(tint));
    // Halfway through, OutQuad has done 75% of the scaling while InQuad has taken only 25% of the
    // alpha, so the picture is seen near its final size before it goes.
    engine::DoScale(flare.transform(), to, seconds).SetEase(engine::Ease::OutQuad);
    engine::Ref<GameObject> self = &flare;
    engine::DoFade(image, 0, seconds).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (GameObject* o = self.get()) {
            engine::Destroy(o);
        }
    });
    return flare;
}

GameObject& Flourish::CoinBurst(GameObject& parent, std::string name, int coins, float radius,
                                float seconds) {
    GameObject& group = GameObject::Create(std::move(name), &parent);
    group.transform().SetSize({0, 0});
    for (int i = 0; i < coins; ++i) {
        // Evenly round the ring, turned a little so that none flies straight up.
        const float angle = (static_cast<float>(i) + 0.25f) * 2 * std::numbers::pi_v<float> /
                            static_cast<float>(coins);
        GameObject& coin = GameObject::Create("Coin" + std::to_string(i), &group);
        coin.transform().SetSize({44, 44});
        coin.transform().SetLocalScale(0.6f);
        auto& image = coin.AddComponent<engine::Image>();
        image.SetSprite("icon/coin");
        engine::DoLocalMove(coin.transform(),
                            {radius * std::cos(angle), radius * std::sin(angle), 0}, seconds)
            .SetEase(engine::Ease::OutCubic);
        // With `seconds` at 1, a coin reaches full size at 0.4, starts to fade at 0.5 and is gone
        // at 1, as it arrives on the ring.
        engine::DoScale(coin.transform(), 1.0f, seconds * 0.4f).SetEase(engine::Ease::OutBack);
        engine::DoFade(image, 0, seconds * 0.5f).SetDelay(seconds * 0.5f);
    }
    engine::Ref<GameObject> self = &group;
    // This tween changes nothing and serves as the group's timer.
    engine::DoFloat(group, 0, 1, seconds, [](float) {}).OnComplete([self] {
        if (GameObject* o = self.get()) {
            engine::Destroy(o);
        }
    });
    return group;
}

}  // namespace kit
