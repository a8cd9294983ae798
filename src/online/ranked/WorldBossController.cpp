/*
 * Draws the lobby from the parsed configuration and the profile, and keeps the selected boss in
 * step between the profile, the marker and the hero picker. PreShow fills in the season, keys and
 * day names, then SetBossDay greys the cards and selects the day's boss through the same handler
 * that OnclickSelectBoss offers to the scene. The configuration has to be set before PreShow,
 * because SetServerConfig stores it without redrawing. OnclickStart leaves the checks and the
 * spending to world_boss, and either shows the refusal or loads the scene.
 */
#include "online/ranked/WorldBossController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include "framework/events/EventManager.h"
#include "game/profile/GameManager.h"
#include "online/ranked/PickHeroWorldBoss.h"
#include "online/ranked/RankWorldBoss.h"
#include "online/ranked/WorldBossRules.h"
#include "services/Clock.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"

namespace {

// Gives null for an index outside the list, so a template with fewer cards than bosses is not read
// past its end.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].Get()
                                                               : nullptr;
}

}  // namespace

void WorldBossController::Fields(engine::FieldVisitor& f) {
    f("textKey", textKey);
    f("textBoss", textBoss);
    f("healthPercent", healthPercent);
    f("ImageBoss", ImageBoss);
    f("posBoss", posBoss);
    f("healthBars", healthBars);
    f("selectBoss", selectBoss);
    f("_progressSeason", _progressSeason);
    f("popupPoint", popupPoint);
    f("_timeEndSeason", _timeEndSeason);
    f("_pickHero", _pickHero);
}

void WorldBossController::Awake() {
    // The callback holds this and reads the live members, so it must not outlast the screen;
    // OnDestroy removes it.
    dump_.Add(gameObject()->engine(), "worldBossLobby", [this] {
        nlohmann::ordered_json out;
        out["boss"] = idBtn;
        nlohmann::ordered_json health = nlohmann::ordered_json::array();
        for (const ranked::DataBoss& b : _dataServer.dataBoss) health.push_back(b.currentHP);
        out["health"] = std::move(health);
        out["keys"] = GameManager::Get().key_worldBoss;
        out["hero"] = GameManager::Get().idHrOtherMode;
        out["refusal"] = refusal_;
        return out.dump();
    });
}

void WorldBossController::OnDestroy() {
    dump_.Remove(gameObject()->engine());
}

void WorldBossController::SetServerConfig(const std::string& reply) {
    // A reply that cannot be parsed leaves the configuration held so far in place.
    if (auto config = ranked::ParseServerWorldBoss(reply)) _dataServer = std::move(*config);
}

void WorldBossController::SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* point) {
    menu_ = menu;
    menuPoint_ = point;
}

engine::GameObject* WorldBossController::Anchor() const {
    // The menu's point comes first, then the screen's own, and the screen's object when neither is
    // set.
    return menuPoint_ ? menuPoint_ : popupPoint ? popupPoint.Get() : gameObject();
}

void WorldBossController::PreShow() {
    const world_boss::SeasonLeft left = world_boss::SeasonTime(_dataServer.timeEndSeason);
    ravude::ui::SetBar(_progressSeason.Get(), static_cast<float>(world_boss::SeasonFill(
                                                  _dataServer.timeStartSeason, _dataServer.timeEndSeason)));
    ravude::ui::SetText(_timeEndSeason.Get(),
                        services::Platform::Get().localization().Format("Notification/arenaRemaining",
                                                                        left.days, left.hours, left.minutes));
    GameManager& gm = GameManager::Get();
    for (int i = 0; i < world_boss::kBosses; ++i) {
        // A profile whose key list is shorter than the boss count shows "0/1" for the bosses it
        // lacks.
        const int key = static_cast<std::size_t>(i) < gm.key_worldBoss.size()
                            ? gm.key_worldBoss[static_cast<std::size_t>(i)]
                            : 0;
        ravude::ui::SetText(At(textKey, i), std::to_string(key) + "/1");
    }
    SetBossDay();
    // Row i names the days of boss i in the order FoughtToday tests them: i, i + 3 and 6. The two
    // have to change together, or the cards would announce days on which the boss is closed.
    static constexpr std::array<std::array<const char*, 3>, 3> kDays = {{
        {"UIText/txt_AUI_Day2", "UIText/txt_AUI_Day5", "UIText/txt_AUI_DayCN"},
        {"UIText/txt_AUI_Day3", "UIText/txt_AUI_Day6", "UIText/txt_AUI_DayCN"},
        {"UIText/txt_AUI_Day4", "UIText/txt_AUI_Day7", "UIText/txt_AUI_DayCN"},
    }};
    for (int i = 0; i < world_boss::kBosses; ++i) {
        const auto& days = kDays[static_cast<std::size_t>(i)];
        ravude::ui::SetText(At(textBoss, i), ravude::ui::Localized(days[0]) + ", " +
                                                 ravude::ui::Localized(days[1]) + ", " +
                                                 ravude::ui::Localized(days[2]));
    }
}

void WorldBossController::SetBossDay() {
    // A negative value means that no day is set yet. The local day is read once and kept, so later
    // shows of this screen count with the same day.
    if (dayOfWeek_ < 0) {
        const services::Clock& clock = services::Platform::Get().clock();
        dayOfWeek_ = services::Clock::ToCivil(clock.LocalNow()).dayOfWeek;
    }
    GameManager& gm = GameManager::Get();
    const world_boss::Day day = world_boss::DayOf(dayOfWeek_);
    gm.idDay = day.idDay;
    idBtn = day.boss;
    for (int i = 0; i < world_boss::kBosses; ++i) {
        // On a Thursday (weekday 4) DayOf gives day 3 and boss 0, so only boss 0 is open, as 3 ==
        // 0 + 3. On a Sunday all three are open and boss 0 is preselected.
        const bool open = world_boss::FoughtToday(i, day.idDay);
        engine::Image* picture = At(ImageBoss, i);
        ravude::ui::SetGrey(picture, !open);
        // The day's limit is applied here, on the picture's tap target; OnclickSelectBoss checks
        // only the range of the id.
        if (picture) picture->SetRaycastTarget(open);
        ravude::ui::SetActive(At(healthBars, i), open);
        // A boss the configuration does not list is drawn from a default DataBoss.
        const ranked::DataBoss boss = static_cast<std::size_t>(i) < _dataServer.dataBoss.size()
                                          ? _dataServer.dataBoss[static_cast<std::size_t>(i)]
                                          : ranked::DataBoss{};
        const double fill = world_boss::HealthFill(boss);
        ravude::ui::SetBar(At(healthBars, i), static_cast<float>(fill));
        ravude::ui::SetText(At(healthPercent, i), world_boss::PercentText(fill));
    }
    // Runs on every PreShow, so showing the lobby again replaces an earlier pick with the day's
    // boss.
    OnclickSelectBoss(idBtn);
}

void WorldBossController::OnclickSelectBoss(int id) {
    // An id out of range changes nothing: the profile, marker and picker keep the previous boss.
    if (id < 0 || id >= world_boss::kBosses) return;
    GameManager& gm = GameManager::Get();
    idBtn = id;
    gm.idWorldBoss = id;
    if (engine::GameObject* marker = selectBoss.Get(); marker && At(posBoss, id))
        ravude::ui::PlaceAt(marker, At(posBoss, id));
    // After this the chosen hero is either none (-1) or one whose medal fits the boss, and only
    // then is the picker told of the new lock.
    world_boss::ClearStaleChoice(gm, id);
    if (auto* picker = _pickHero.Get()) picker->SetLockHero(id);
}

void WorldBossController::OnclickStart() {
    GameManager& gm = GameManager::Get();
    const std::string refusal = world_boss::StartRefusal(gm, idBtn, _dataServer);
    if (!refusal.empty()) return ShowRefusal(refusal);
    refusal_.clear();
    // The result can be ignored, since StartRefusal has just come back empty for the same
    // arguments. It runs before the scene is loaded so that the boss and the loading number are
    // already in the profile.
    world_boss::Start(gm, idBtn, _dataServer);
    gameObject()->engine().scenes().LoadScene("Loading");
    EventManager::TriggerEvent("MissionEvent", 12, 1);
}

void WorldBossController::OnclickRankReward() {
    RankWorldBoss::Open(Anchor());
}

void WorldBossController::ShowRefusal(const std::string& key) {
    // Keeps the text's key, not its translation, so LastRefusal and the dump do not vary with the
    // language.
    refusal_ = key;
    NotificeController::OpenText(notice_, Anchor(), ravude::ui::Localized(key), 0, 0);
}

ENGINE_COMPONENT(WorldBossController);
ENGINE_METHOD(WorldBossController, OnclickStart);
ENGINE_METHOD(WorldBossController, OnclickRankReward);
ENGINE_METHOD(WorldBossController, OnclickBack);
ENGINE_METHOD(WorldBossController, OnclickSelectBoss);
