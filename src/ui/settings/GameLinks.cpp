/*
 * Turns the link file into addresses and sends one of them to the link opener, reporting the
 * outcome in a banner. Every failure while loading ends as an empty address, not an error, so
 * callers pass the field on unchecked and OpenLink shows the failure text. RateGame chains the two
 * steps and then marks the profile.
 */
#include "ui/settings/GameLinks.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/profile/GameManager.h"
#include "services/LinkOpener.h"
#include "services/Platform.h"
#include "ui/notices/NotificeController.h"

namespace ravude::ui {

GameLinks GameLinks::Load(engine::Engine& engine) {
    GameLinks links;
    std::optional<std::string> text = engine.resources().ReadText(kFile);
    if (!text) {
        engine::Log::Warning("{}: missing, the game opens no links", kFile);
        return links;
    }
    // The false argument turns exceptions off: malformed text gives a discarded value, which
    // is_object() rejects along with arrays and plain values.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        engine::Log::Warning("{}: not a JSON object, the game opens no links", kFile);
        return links;
    }
    // A missing key and a non-string value both become an empty string, so one bad entry leaves
    // the other links usable.
    auto field = [&j](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    links.socialPage = field("socialPage");
    links.socialGroup = field("socialGroup");
    const std::string pattern = field("storePage"), package = field("packageId");
    // With the pattern "shop/{0}/view" and the package "a.b", at is 5 and at + 3 skips the marker,
    // giving "shop/a.b/view". Only the first marker is replaced; without a marker or a package id
    // storePage stays empty.
    if (const size_t at = pattern.find("{0}"); at != std::string::npos && !package.empty())
        links.storePage = pattern.substr(0, at) + package + pattern.substr(at + 3);
    return links;
}

bool OpenLink(const std::string& url, engine::Ref<NotificeController>& banner, engine::GameObject* parent) {
    services::Localization& texts = services::Platform::Get().localization();
    services::Status opened = services::LinkOpener::Get().Open(url);
    if (!opened) engine::Log::Warning("link not opened: {}", opened.Message());
    const std::string shown =
        opened ? texts.Format("UIText/txt_linkOpened", url) : texts.Get("UIText/txt_linkFailed");
    NotificeController::OpenText(banner, parent, shown, 0, 0);
    return static_cast<bool>(opened);
}

bool RateGame(engine::Engine& engine, engine::Ref<NotificeController>& banner, engine::GameObject* parent) {
    const bool opened = OpenLink(GameLinks::Load(engine).storePage, banner, parent);
    // The mark does not depend on the result, which only goes back to the caller.
    GameManager::Get().isRate = 1;
    return opened;
}

}  // namespace ravude::ui
