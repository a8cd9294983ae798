/*
 * Drives the campaign map from the saved stage progress. Awake gives the buttons this screen as
 * their owner, which must precede Start, because the reveals begun there call back to OpenScroll
 * and Tutorial1. SetMap puts the maps in their resting state, except the one at key_UnlockMap;
 * then checkScroll or checkScrollFreemanIsland moves the list to the focused button and starts its
 * reveal, with scrolling locked while it plays. isClick is true from a map tap until CanClick and
 * holds back Escape, the long press and the tutorial.
 */
#include "meta/campaign/SelectMapController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/ITutorialHand.h"
#include "game/screenapi/ITutorialTip.h"
#include "meta/campaign/CampaignRules.h"
#include "meta/campaign/MapController.h"
#include "meta/campaign/ScreenPlacement.h"
#include "meta/campaign/WindowStageController.h"
#include "services/Platform.h"
#include "ui/kit/DialogEscape.h"
#include "ui/notices/NotificeController.h"

using BrackwynGames::Util::ResourcePath;

namespace {
// Seconds the pointer must be held before the map names hide.
constexpr float kLongPress = 0.3f;
// Below this tutorial step Update ignores the long press, so the names stay up.
constexpr int kNamesFromTutorial = 8;
}  // namespace

void SelectMapController::Fields(engine::FieldVisitor& f) {
    f("pointParent", pointParent);
    f("pointTut", pointTut);
    f("map", map);
    f("mapFreemanIsland", mapFreemanIsland);
    f("WindowStage", WindowStage);
    f("btnBack", btnBack);
    f("nameSoulDream", nameSoulDream);
    f("isHide", isHide);
    f("isClick", isClick);
    f("scrollMap", scrollMap);
    f("valueScroll", valueScroll);
    f("valueScrollFreemanIsland", valueScrollFreemanIsland);
    f("timeOnMouse", timeOnMouse);
    f("textTickets", textTickets);
    f("textBottles", textBottles);
}

// Null for an index outside the list, an empty slot or an object without the component, so callers
// test the result.
MapController* SelectMapController::MapAt(int m) const {
    if (m < 0 || static_cast<size_t>(m) >= map.size()) return nullptr;
    engine::GameObject* o = map[static_cast<size_t>(m)].Get();
    return o ? o->GetComponent<MapController>() : nullptr;
}

MapController* SelectMapController::Island() const {
    engine::GameObject* o = mapFreemanIsland.Get();
    return o ? o->GetInterface<MapController>() : nullptr;
}

void SelectMapController::Awake() {
    // The map reads the hero and stage records; a map opened straight from a stored profile fills them.
    PlayerRecords::EnsureFilled();
    for (int m = 0; m < static_cast<int>(map.size()); ++m)
        if (MapController* c = MapAt(m)) c->_selectMap = this;
    if (MapController* c = Island()) c->_selectMap = this;
}

void SelectMapController::Start() {
    engine::Audio& audio = engine::Engine::Current().Module<engine::Audio>();
    if (audio.currentMusic() != "SelectMap") audio.TriggerPlaylistClip("SelectMap");
    GameManager& gm = GameManager::Get();
    gm.isMS = 0;
    engine::Time::SetTimeScale(1);
    SetMap();
    // The island's reveal runs once: it needs key_stageEasy at kIslandStage or above and
    // key_mapExtension still 0, and checkScrollFreemanIsland sets that to 1. Later visits go
    // through checkScroll.
    if (gm.key_stageEasy < campaign::kIslandStage || gm.key_mapExtension != 0)
        checkScroll();
    else
        checkScrollFreemanIsland();
    SetTalentFake();
    if (auto* t = textTickets.Get()) t->SetText(std::to_string(gm.totalTicketRaid));
    if (auto* t = textBottles.Get()) t->SetText(std::to_string(gm.totalEnergy));
    if (gm.Tutorial == 1) {
        if (engine::GameObject* back = btnBack.Get()) back->SetActive(false);
        // Until the first map has been revealed the tip says where the player is.
        tutorial_.Tip(pointParent.Get(), campaign::kMapArrivalTip, -1, {50, 0});
    }
}

void SelectMapController::SetMap() {
    const int key = GameManager::Get().key_stageEasy;
    for (int m = 0; m < campaign::kMapCount; ++m) {
        MapController* c = MapAt(m);
        if (!c) continue;
        auto* button = c->GetComponent<engine::Button>();
        if (!campaign::MapOpen(key, m)) {
            if (button) button->SetInteractable(false);
            c->Lock();
        } else {
            if (button) button->SetInteractable(true);
            // The map at key_UnlockMap is left for checkScroll to reveal. With the key at 2,
            // reached maps 0 and 1 open here, while map 2 only becomes interactable.
            if (m != GameManager::Get().key_UnlockMap) c->OpenMap();
        }
    }
    if (MapController* island = Island()) {
        auto* button = island->GetComponent<engine::Button>();
        if (campaign::IslandOpen(key)) {
            // On the island's first visit Unlock follows in the same Start: it hides the name
            // shown here, and UnlockDone brings it back.
            island->OpenMap();
        } else {
            if (button) button->SetInteractable(false);
            island->Lock();
        }
    }
}

void SelectMapController::LockScroll() {
    if (auto* s = scrollMap.Get()) s->vertical = false;
}

void SelectMapController::OpenScroll() {
    if (auto* s = scrollMap.Get()) s->vertical = true;
}

void SelectMapController::checkScroll() {
    GameManager& gm = GameManager::Get();
    // The plan reads the previous key_UnlockMap, so the new value is stored only afterwards. It is
    // stored before the null check, so progress is kept even when the map has no button.
    const campaign::Reveal r =
        campaign::PlanReveal(gm.key_stageEasy, gm.key_UnlockMap, gm.key_mapExtension, gm.indexPickStage);
    if (auto* s = scrollMap.Get(); s && static_cast<size_t>(r.map) < valueScroll.size())
        s->SetVerticalNormalizedPosition(valueScroll[static_cast<size_t>(r.map)]);
    MapController* c = MapAt(r.map);
    gm.key_UnlockMap = r.keyUnlockMap;
    if (!c) return;
    // ShowMapNoSkeleton has already freed the list, so this path must return before LockScroll; no
    // later callback would free it again.
    if (r.show == campaign::MapShow::NoAnimation) {
        c->ShowMapNoSkeleton();
        return;
    }
    if (r.show == campaign::MapShow::Unlock)
        c->Unlock();
    else
        c->ShowActive();
    // Marks the focused button. Its reveal reads id when the animation ends, and only with 1 does
    // it free the list that is locked on the next line.
    c->id = 1;
    LockScroll();
}

void SelectMapController::checkScrollFreemanIsland() {
    GameManager::Get().key_mapExtension = 1;
    MapController* island = Island();
    if (!island) return;
    island->Unlock();
    island->id = 1;
    if (auto* s = scrollMap.Get()) s->SetVerticalNormalizedPosition(valueScrollFreemanIsland);
    LockScroll();
}

// Each visit overwrites the Fake levels with the real ones, dropping whatever they held before.
void SelectMapController::SetTalentFake() {
    GameManager& gm = GameManager::Get();
    gm.levelTalentAtkFake = gm.levelTalentAtk;
    gm.levelTalentDefFake = gm.levelTalentDef;
    gm.levelTalentSupportFake = gm.levelTalentSupport;
}

// Touches reached maps only; a locked map has its name on the banner, which Lock shows.
void SelectMapController::ShowNames(bool on) {
    const int key = GameManager::Get().key_stageEasy;
    for (int m = 0; m < campaign::kMapCount; ++m)
        if (MapController* c = MapAt(m); c && campaign::MapOpen(key, m))
            on ? c->ShowNameMap() : c->HideNameMap();
    if (engine::GameObject* o = nameSoulDream.Get()) o->SetActive(on);
    if (MapController* island = Island(); island && campaign::IslandOpen(key))
        on ? island->ShowNameMap() : island->HideNameMap();
}

void SelectMapController::Update() {
    const engine::Input& in = engine::Input::Get();
    // Escape leaves the map only when no dialog is open to take it.
    if (!isClick && in.GetKeyDown("escape") && !gameObject()->engine().Module<DialogEscape>().Top()) {
        OnclickBack();
        return;
    }
    if (GameManager::Get().Tutorial < kNamesFromTutorial) return;
    if (!isClick && in.pointerHeld()) {
        // Held time adds up per frame: at 0.125 seconds a frame the third brings 0.375, past the
        // limit, and the names hide. isHide keeps this from repeating while the pointer stays
        // down.
        timeOnMouse += engine::Time::deltaTime();
        if (timeOnMouse > kLongPress && !isHide) {
            isHide = true;
            ShowNames(false);
        }
    } else if (in.pointerUp() || (!in.pointerHeld() && isHide)) {
        // Reached on release, and also when the names are hidden but the pointer is no longer
        // held, so a release that was not seen cannot leave them hidden.
        timeOnMouse = 0;
        if (isHide) {
            isHide = false;
            ShowNames(true);
        }
    }
}

void SelectMapController::OnclickMap(int idM) {
    engine::GameObject* original = WindowStage.Get();
    if (!original)
        original = gameObject()->engine().resources().LoadTemplate(
            ResourcePath::ToContent(WindowStageController::kTemplate));
    if (!original) {
        engine::Log::Warning("campaign map: no stage window template");
        return;
    }
    // Set only once a template is found, so a failed tap leaves the map usable.
    isClick = true;
    engine::GameObject* made = engine::Instantiate(original);
    // The window gets its map, anchor and owner before PlaceChild attaches and shows it.
    if (auto* w = made->GetComponent<WindowStageController>()) {
        w->idMap = idM;
        w->pointParent = pointParent.Get();
        w->_selectMap = this;
    }
    campaign::PlaceChild(made, pointParent.Get());
    window = made;
}

void SelectMapController::OnclickBack() {
    GameManager::Get().indexLoading = 0;
    if (!gameObject()->engine().scenes().LoadScene("Loading"))
        engine::Log::Error("campaign map: the loading scene could not be loaded");
}

void SelectMapController::OnclickFreemanIsland() {
    NotificeController::OpenText(
        notice_, pointParent.Get(),
        services::Platform::Get().localization().Get("UIText/txt_dialog_nextVersion"), 0, 0);
}

void SelectMapController::OnclickPointStart() {
    ShowNotifice(2);
}

void SelectMapController::ShowNotifice(int type) {
    NotificeController::Open(notice_, pointParent.Get(), type, NotificeController::Kind::Dialog);
}

void SelectMapController::CanClick() {
    // Cleared before the tutorial call, because Tutorial1 returns at once while isClick is true.
    isClick = false;
    if (campaign::MapTutorialStep(GameManager::Get().Tutorial)) Tutorial1();
}

void SelectMapController::Tutorial1() {
    GameManager& gm = GameManager::Get();
    MapController* first = MapAt(0);
    // These guards let every reveal and CanClick call this freely: it does nothing outside the
    // map's steps, with the guide already open or with a stage window up.
    if (!campaign::MapTutorialStep(gm.Tutorial) || !first || tutorial_.open() || isClick) return;
    // The list moves to map 0 first, so the hand is then placed at the button's final position.
    if (auto* s = scrollMap.Get(); s && !valueScroll.empty())
        s->SetVerticalNormalizedPosition(valueScroll[0]);
    engine::GameObject* button = first->gameObject();
    if (!tutorial_.Open(pointTut ? pointTut.Get() : pointParent.Get(), gameObject(), "campaign map")) return;
    // The map's tap is the step's, however the player came to the map.
    gm.TutorialNoSave = campaign::kMapTutorialSubStep;
    tutorial_.PlaceAt(button);
    tutorial_.Lift(button);
    const bool first_visit = gm.Tutorial == 1;
    // On the first visit the tip comes with a picture and the hand is hidden; on later steps the
    // hand stays and the tip has no picture.
    if (first_visit) tutorial_.hand()->HideHand();
    ITutorialTip* tip = tutorial_.Tip(pointParent.Get(), campaign::kMapTutorialTip,
                                      first_visit ? campaign::kMapTutorialPicture : -1, {50, 0});
    if (!tip) return;
    if (first_visit)
        tutorial_.TipPartsInto(ravude::ui::TutorialGuide::kHideTextIndex, 2);
    else
        tutorial_.TipInto(2);
    tip->HideImageBGCondition();
}

// Undoes the Lift done in Tutorial1, returning map 0's button to its place.
void SelectMapController::SetMapBack() {
    if (MapController* c = MapAt(0)) tutorial_.PutBack(c->gameObject());
}

// SetMapBack is the one operation handled here; any other is logged as an error and changes
// nothing.
void SelectMapController::OnTutorialOperation(TutorialOperation op, int) {
    if (op == TutorialOperation::SetMapBack) return SetMapBack();
    engine::Log::Error("campaign map: no tutorial step {}", TutorialOperationName(op));
}

ENGINE_COMPONENT(SelectMapController);
ENGINE_METHOD(SelectMapController, OnclickMap);
ENGINE_METHOD(SelectMapController, OnclickBack);
ENGINE_METHOD(SelectMapController, OnclickFreemanIsland);
ENGINE_METHOD(SelectMapController, OnclickPointStart);
