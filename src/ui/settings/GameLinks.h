#pragma once
// GameLinks: the addresses the game opens outside itself, read from content/config/links.json: the
// maker's social page and group, and the store page, built from its pattern and the game's package id.
// OpenLink hands an address to the link opener and shows it in a banner under the given parent; RateGame
// opens the store page and marks the game as rated.
#include <string>

#include "engine/Ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class NotificeController;

namespace ravude::ui {

struct GameLinks {
    std::string socialPage, socialGroup, storePage;

    static constexpr const char* kFile = "config/links.json";
    // The addresses of the content (a missing or unreadable file gives none, logged).
    static GameLinks Load(engine::Engine& engine);
};

// Opens the address and shows "UIText/txt_linkOpened" with it in a banner; a refused or empty address
// shows "UIText/txt_linkFailed" instead. True when the address was opened.
bool OpenLink(const std::string& url, engine::Ref<NotificeController>& banner, engine::GameObject* parent);

// Sends the player to the game's page in the store (as OpenLink) and marks the game as rated, so the rate
// prompt is not offered again. True when the page was opened.
bool RateGame(engine::Engine& engine, engine::Ref<NotificeController>& banner, engine::GameObject* parent);

}  // namespace ravude::ui
