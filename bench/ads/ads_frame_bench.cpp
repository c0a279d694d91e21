// What the advert policy and the house-advert service add to a headless frame
// of a game-sized scene: the same frame without them (0), with them started
// and the interstitial cool-down running (1), and with the banner up too (2).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/ad_manager.h"
#include "ads/house/house_ad_sdk.h"
#include "platform/art/engine_art.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/touch_area.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/platform/temp_dir.h"

namespace {

using engine::GameObject;

// A letter grid of 13 x 11 cells with their tiles, like the largest board.
void BuildScene() {
    GameObject& canvas = GameObject::Create("GameCanvas");
    for (int r = 0; r < 13; ++r) {
        for (int c = 0; c < 11; ++c) {
            GameObject& tile = GameObject::Create("Tile", &canvas);
            tile.AddComponent<engine::Image>().SetSprite("cell/letter");
            GameObject& cell = GameObject::Create("CharNode", &canvas);
            cell.transform().SetLocalPosition({c * 60.0f - 300, 360 - r * 60.0f, 0});
            cell.AddComponent<engine::TouchArea>();
            GameObject::Create("Text", &cell).AddComponent<engine::Text>().SetText("A");
        }
    }
}

void BM_FrameWithAdverts(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    const enginetest::TempDir dir;
    engine::HeadlessBackend backend;
    engine::Engine eng(backend, {dir.path() / "data", dir.path() / "content"});
    art::EngineArt::RegisterSprites(eng.sprites());
    BuildScene();
    if (state.range(0) >= 1) {
        GameObject& holder = GameObject::Create("AdManager");
        holder.DontDestroyOnLoad();
        AdManager& ads =
            holder.AddComponent<AdManager>(std::make_unique<HouseAdSdk>(HouseAdMode::House));
        for (int i = 0; i < 120; ++i) {
            eng.Step(1.0f / 60);
        }
        if (state.range(0) == 2) {
            ads.ShowBannerAds();
        }
        ads.InterTimeCD = true;
    }
    eng.Step(1.0f / 60);
    for (auto _ : state) {
        eng.Step(1.0f / 60);
        if (AdManager* ads = AdManager::instance.get()) {
            ads->TimeFram = 0;  // keeps the cool-down running for every frame measured
        }
    }
}
BENCHMARK(BM_FrameWithAdverts)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
