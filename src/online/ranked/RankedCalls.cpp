/*
 * Small helpers shared by the ranked screens: leaving for the menu, a named section in the
 * automation dump, the back end's address and user id, and the spinner, banner and opening motion.
 * A RankedCalls object holds at most one spinner and a RankedDump at most one section, so the
 * object that showed or added it must also be the one to remove it.
 */
#include "online/ranked/RankedCalls.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/ResourcePath.h"
#include "game/profile/GameManager.h"
#include "online/account/BackendSession.h"
#include "ui/notices/NotificeController.h"

namespace ranked {

namespace {
constexpr const char* kSpinnerTemplate = "Loading";
}

void LeaveForMenu(engine::GameObject* from, int lobbyIndex) {
    // Time scale is global, so a paused or sped-up battle would otherwise carry its speed into the
    // loading scene.
    engine::Time::SetTimeScale(1);
    GameManager& gm = GameManager::Get();
    gm.indexLoading = 0;
    // 0 means no particular lobby and leaves indexMain as it was.
    if (lobbyIndex != 0) gm.indexMain = lobbyIndex;
    if (from) from->engine().scenes().LoadScene("Loading");
}

void RankedDump::Add(engine::Engine& engine, const std::string& name, std::function<std::string()> section) {
    auto& driver = engine.Module<engine::AutomationDriver>();
    // If the name is already taken, id_ stays 0 and the later Remove leaves the other holder's
    // section alone.
    if (id_ == 0 && !driver.HasDumpSection(name)) id_ = driver.AddDumpSection(name, std::move(section));
}

void RankedDump::Remove(engine::Engine& engine) {
    if (id_ == 0) return;
    // The driver is looked up and tested, so removal does nothing further when it is absent.
    if (auto* driver = engine.FindModule<engine::AutomationDriver>()) driver->RemoveDumpSection(id_);
    id_ = 0;
}

std::string RankedCalls::Url() {
    return BackendSession::Url();
}

const std::string& RankedCalls::UserId() {
    return BackendSession::Get().UserId();
}

void RankedCalls::ShowSpinner(engine::GameObject* parent) {
    // Runs before the checks, so a second call never stacks spinners and a call without a parent
    // still clears the old one.
    HideSpinner();
    engine::Engine& e = engine::Engine::Current();
    const std::string path = BrackwynGames::Util::ResourcePath::ToContent(kSpinnerTemplate);
    if (!parent || !e.resources().Exists(path + ".json")) return;
    if (engine::GameObject* original = e.resources().LoadTemplate(path))
        spinner_ = e.Instantiate(original, parent->transform());
}

void RankedCalls::HideSpinner() {
    if (spinner_) engine::Destroy(spinner_.Get());
    spinner_ = nullptr;
}

void RankedCalls::Banner(engine::GameObject* parent, int number) {
    if (parent) NotificeController::Open(notice_, parent, number, NotificeController::Kind::Banner);
}

void RankedCalls::Reveal(engine::GameObject* board) {
    if (!board) return;
    constexpr float kSeconds = 0.25f;
    // Shrunk before it is activated, so the board does not flash at full size.
    board->transform()->SetLocalScale({0, 0, 1});
    board->SetActive(true);
    engine::Tweens& tweens = board->engine().Module<engine::Tweens>();
    tweens.ScaleTo(board->transform(), 1, kSeconds).Bind(board);
    // Only a RectTransform has an anchored position; any other board just scales. The slide takes
    // y to 0 and rereads x at each step, leaving it unchanged.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(board->transform()))
        tweens
            .To<float>([rt] { return rt->anchoredPosition().y; },
                       [rt](float y) {
                           rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
                       },
                       0.0f, kSeconds)
            .Bind(board);
}

// No request counts as finished, so a caller waiting on one that was never sent does not wait
// forever.
bool RankedCalls::Finished(const std::shared_ptr<services::HttpRequest>& request) {
    return !request || request->Done();
}

}  // namespace ranked
