/*
 * Starts the social network, the games service and the analytics check from Awake, without waiting
 * for one before starting the next; the outcomes arrive in static handlers, which need no live
 * component.
 */
#include "online/account/SocialController.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "services/Analytics.h"
#include "services/Platform.h"
#include "services/SocialPlatform.h"

void SocialController::Awake() {
    services::SocialPlatform& social = services::SocialPlatform::Get();
    // A second Awake finds the network initialised and only reports the activation; InitCallback,
    // with its scene event, belongs to the first initialisation.
    if (social.SocialInitialized()) {
        social.ActivateApp();
    } else {
        social.InitSocial(&SocialController::InitCallback, &SocialController::OnHideUnity);
    }
    // The games service whatever became of the social network.
    social.InitGamesService();
    social.SetGamesServiceDebugLog(true);
    social.ActivateGamesService();
    social.CheckAnalyticsDependencies(&SocialController::AnalyticsReady);
}

void SocialController::InitCallback() {
    services::SocialPlatform& social = services::SocialPlatform::Get();
    if (!social.SocialInitialized()) {
        engine::Log::Warning("Failed to Initialize the Facebook SDK");
        return;
    }
    engine::Log::Info("Success to Initialize the Facebook SDK");
    social.ActivateApp();
    social.LogAppEvent(kSceneEvent);
}

void SocialController::AnalyticsReady(int status) {
    // Collection is switched on for status 0 alone; another status is logged and leaves the
    // setting untouched.
    if (status == 0) {
        services::Platform::Get().analytics().SetCollectionEnabled(true);
        return;
    }
    engine::Log::Error("Could not resolve all analytics dependencies: status {}", status);
}

ENGINE_COMPONENT(SocialController);
