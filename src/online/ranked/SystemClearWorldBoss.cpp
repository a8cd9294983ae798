/*
 * Pays for a finished fight and then tries to get its damage recorded. SetUp credits the reward
 * and makes the first post, Update polls the running request and settles it, and every failure
 * ends in Unposted, whose prompt leads back into UpdateDataWorldBoss. request_ and posted_
 * together gate that method: one request runs at a time, and none follows a success.
 */
#include "online/ranked/SystemClearWorldBoss.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include "game/profile/GameManager.h"
#include "online/account/BackendSession.h"
#include "online/persistence/SaveGameController.h"
#include "online/ranked/RankedRecords.h"
#include "online/ranked/WorldBossRules.h"
#include "services/Platform.h"

void SystemClearWorldBoss::Fields(engine::FieldVisitor& f) {
    f("Board", Board);
    f("Noti", Noti);
    f("textTime", textTime);
    f("textDamage", textDamage);
    f("textMaterial", textMaterial);
    f("imgMaterial", imgMaterial);
    f("spriteMaterial", spriteMaterial);
}

void SystemClearWorldBoss::Awake() {
    // The callback reads the members through this, so OnDestroy has to take it out again.
    dump_.Add(gameObject()->engine(), "worldBossResult", [this] {
        nlohmann::ordered_json out;
        out["damage"] = damage;
        out["posted"] = posted_;
        out["posts"] = posts_;
        out["retryShown"] = Noti && Noti->activeSelf();
        out["shownTime"] = textTime ? textTime->text() : "";
        out["shownReward"] = textMaterial ? textMaterial->text() : "";
        return out.dump();
    });
}

void SystemClearWorldBoss::OnDestroy() {
    dump_.Remove(gameObject()->engine());
}

void SystemClearWorldBoss::SetUp(const ModeOutcome& outcome) {
    // PayFight credits on each call, so a second SetUp would pay the same fight twice.
    if (setUp_) return;
    setUp_ = true;
    _time = outcome.timeLeft;
    damage = std::max<std::int64_t>(outcome.figure, 0);
    fightId_ = BackendSession::RandomHex(16);
    ranked::RankedCalls::Reveal(Board.Get());
    if (auto* t = textTime.Get()) t->SetText(world_boss::FightTime(_time));
    if (auto* t = textDamage.Get()) t->SetText(std::to_string(damage));
    GameManager& gm = GameManager::Get();
    // Paid before UpdateDataWorldBoss below, so the profile already holds the reward when its
    // upload starts.
    const world_boss::Reward reward = world_boss::PayFight(gm, gm.idWorldBoss);
    if (auto* t = textMaterial.Get()) t->SetText(reward.text);
    const auto boss = static_cast<std::size_t>(gm.idWorldBoss);
    // A boss without an entry in spriteMaterial leaves the picture as it is.
    if (auto* image = imgMaterial.Get(); image && gm.idWorldBoss >= 0 && boss < spriteMaterial.size()) {
        image->SetSprite(spriteMaterial[boss]);
        image->SetNativeSize();
    }
    if (auto* n = Noti.Get()) n->SetActive(false);
    UpdateDataWorldBoss();
}

void SystemClearWorldBoss::UpdateDataWorldBoss() {
    if (request_ || posted_) return;
    if (SaveGameController* save = SaveGameController::Instance()) save->UpdateUserData();
    calls_.ShowSpinner(gameObject());
    // Counts attempts, including one that stops at the empty address just below.
    ++posts_;
    const std::string url = ranked::RankedCalls::Url();
    GameManager& gm = GameManager::Get();
    if (url.empty()) return Unposted("no back end");
    request_ = ranked::UpdateUserDamage(services::Platform::Get().http(), url, ranked::RankedCalls::UserId(),
                                        gm.idWorldBoss, damage, fightId_);
}

void SystemClearWorldBoss::Update() {
    if (!request_ || !request_->Done()) return;
    // The move empties request_ before the reply is judged; otherwise the guard in
    // UpdateDataWorldBoss would turn the retry away.
    const std::shared_ptr<services::HttpRequest> reply = std::move(request_);
    if (reply->Ok() && reply->Body() == "1") {
        calls_.HideSpinner();
        posted_ = true;
        return;
    }
    // A completed reply with another body, such as "0", is logged by that body, a failed request
    // by its error.
    Unposted(reply->Ok() ? reply->Body() : reply->Error());
}

void SystemClearWorldBoss::Unposted(const std::string& why) {
    calls_.HideSpinner();
    engine::Log::Warning("Error {}", why);
    if (auto* n = Noti.Get()) n->SetActive(true);
}

void SystemClearWorldBoss::OnclickOk() {
    // Hidden first, because the post can fail within the call when there is no address; hiding it
    // afterwards would close the prompt that failure has just raised.
    if (auto* n = Noti.Get()) n->SetActive(false);
    UpdateDataWorldBoss();
}

void SystemClearWorldBoss::OnclickNo() {
    if (auto* n = Noti.Get()) n->SetActive(false);
}

void SystemClearWorldBoss::OnclickHome() {
    ranked::LeaveForMenu(gameObject(), 0);
}

void SystemClearWorldBoss::OnclickReplay() {
    ranked::LeaveForMenu(gameObject(), kReplayIndex);
}

ENGINE_COMPONENT(SystemClearWorldBoss);
ENGINE_METHOD(SystemClearWorldBoss, OnclickOk);
ENGINE_METHOD(SystemClearWorldBoss, OnclickNo);
ENGINE_METHOD(SystemClearWorldBoss, OnclickHome);
ENGINE_METHOD(SystemClearWorldBoss, OnclickReplay);
