#pragma once
// RankedCalls: what the chaos gate's and the world boss's screens share around a back-end call: the
// spinner shown while a call is out (the newest only), the numbered banner of a failure (notice 21 for a
// refusal, 22 for no connection) and the back end's address and player.
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "services/HttpRequest.h"

namespace engine {
class Engine;
}  // namespace engine
class NotificeController;

namespace ranked {

inline constexpr int kNoticeRefused = 21, kNoticeNoConnection = 22, kNoticeNoKey = 24, kNoticeTaken = 26;

// Leaves a result for the main menu through "Loading" (which saves); the menu then reopens the lobby of
// lobbyIndex (GameManager::indexMain), none for 0.
void LeaveForMenu(engine::GameObject* from, int lobbyIndex);

// A screen's section of the automation dump (its state as a JSON object), for as long as the screen lives.
class RankedDump {
public:
    void Add(engine::Engine& engine, const std::string& name, std::function<std::string()> section);
    void Remove(engine::Engine& engine);

private:
    int id_ = 0;
};

class RankedCalls {
public:
    // The back end's address, empty when the game plays offline (every call then fails as unconnected).
    static std::string Url();
    static const std::string& UserId();

    void ShowSpinner(engine::GameObject* parent);
    void HideSpinner();
    bool SpinnerShown() const { return static_cast<bool>(spinner_); }
    // The numbered notice as a banner under parent, replacing the last one this screen showed.
    void Banner(engine::GameObject* parent, int number);
    // Shows a result board and grows it to scale 1 while it moves to anchored y 0, 0.25 s each, linear.
    static void Reveal(engine::GameObject* board);
    // A request that is finished (or none, which counts as failed).
    static bool Finished(const std::shared_ptr<services::HttpRequest>& request);

private:
    engine::Ref<engine::GameObject> spinner_;
    engine::Ref<NotificeController> notice_;
};

}  // namespace ranked
