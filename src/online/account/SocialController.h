#pragma once
// SocialController: sets up the outside services the rest of the game calls, once each time its object
// (on the title scene) is made: the social network (initialised with its handlers, or, initialised
// already, told of another app activation), the games service's client (its default configuration, debug
// logging on, made the active sign-in provider) and the analytics service (its dependency check, whose
// handler switches data collection on when the dependencies are there). It keeps nothing the rest of the
// game reads. The handlers touch no game state: the analytics one may run off the game loop on a device.
#include "engine/Component.h"

class SocialController : public engine::Behaviour {
public:
    static constexpr const char* kSceneEvent = "Scene_Login";

    // The social network's initialisation ended.
    static void InitCallback();
    // The social network's screens cover the game (shown false) or leave it: the game goes on as it is.
    static void OnHideUnity(bool shown) {}
    // The analytics dependency check ended with its status (0: the dependencies are available).
    static void AnalyticsReady(int status);

protected:
    void Awake() override;
};
