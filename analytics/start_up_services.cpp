/*
 * Builds the object that carries the three service managers, reading the settings once so that
 * they all get the same values and giving each local service the same data folder.
 */
#include "analytics/start_up_services.h"

#include <memory>

#include "analytics/analytics_manager.h"
#include "analytics/attribution_manager.h"
#include "analytics/local_analytics_service.h"
#include "analytics/local_attribution_service.h"
#include "analytics/local_social_sdk.h"
#include "analytics/social_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

engine::GameObject& StartUpServices::Create(engine::Engine& engine) {
    const ServiceSettings settings = ServiceSettings::Load(engine.dataFolder());
    const auto& folder = engine.dataFolder();
    engine::GameObject& root = engine::GameObject::Create(kObjectName);
    // Without this the object would go with the first scene change, and the managers with it.
    root.DontDestroyOnLoad();
    root.AddComponent<AnalyticsManager>(std::make_unique<LocalAnalyticsService>(folder), settings);
    root.AddComponent<AttributionManager>(std::make_unique<LocalAttributionService>(folder),
                                          settings);
    root.AddComponent<SocialManager>(std::make_shared<LocalSocialSdk>(folder), settings);
    return root;
}
