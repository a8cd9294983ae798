/*
 * Moves one map button from its closed state to an open one, either at once or through tweens.
 * SetUp starts it closed; the map screen then calls one entry step, such as OpenMap, Lock, Unlock
 * or ShowActive. Unlock passes through a delay and a tween into the virtual UnlockDone, while
 * ShowActive finishes in its own tween callback. Those endings read id, where 1 marks the map the
 * screen has focused, and report back through _selectMap to free the scroll list and continue the
 * tutorial.
 */
#include "meta/campaign/MapController.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/GameManager.h"
#include "meta/campaign/CampaignRules.h"

namespace {
// Seconds the button rests in "idle" before the "unlock" tween starts.
constexpr float kUnlockDelay = 1.0f;
constexpr float kBannerShown = 3.0f;
}  // namespace

void MapController::Fields(engine::FieldVisitor& f) {
    f("id", id);
    f("skeletonMap", skeletonMap);
    f("skeletonCuon", skeletonCuon);
    f("NameMap", NameMap);
    f("NameMapCuon", NameMapCuon);
    f("LockMark", LockMark);
    f("pointParent", pointParent);
    f("pointTop", pointTop);
    f("NumberPosX", NumberPosX);
    f("animation", animation);
}

// Called from Awake, so a button ignores taps until OpenMap or the end of a reveal turns them on.
void MapController::SetUp() {
    HideNameMap();
    CatchTaps(false);
    if (engine::GameObject* banner = skeletonCuon.Get()) banner->SetActive(false);
}

void MapController::CatchTaps(bool on) {
    if (engine::GameObject* picture = skeletonMap.Get())
        if (auto* g = picture->GetComponent<engine::Image>()) g->SetRaycastTarget(on);
}

void MapController::HideNameMap() {
    if (engine::GameObject* o = NameMap.Get()) o->SetActive(false);
}

void MapController::ShowNameMap() {
    // A reached map's name is on its plate; the banner's copy of it would show the name twice.
    if (engine::GameObject* o = NameMapCuon.Get()) o->SetActive(false);
    if (engine::GameObject* o = NameMap.Get()) o->SetActive(true);
}

void MapController::SetMapBackPointParent() {
    if (engine::Transform* p = pointParent.Get()) transform()->SetParent(p, false);
}

// Records the name only; the callers run the tweens themselves. Without a picture the old name
// stays.
void MapController::SetAnimMap(const std::string& name) {
    if (!skeletonMap.Get() || animation == name) return;
    animation = name;
}

void MapController::Tint(bool reached) {
    if (engine::GameObject* mark = LockMark.Get()) mark->SetActive(!reached);
}

void MapController::OpenMap() {
    Tint(true);
    if (engine::GameObject* o = NameMapCuon.Get()) o->SetActive(false);
    ShowNameMap();
    CatchTaps(true);
}

// The whole reveal takes about 1.6 seconds: the delay of 1, then 0.6 for the picture to grow. A
// subclass changes the ending by overriding UnlockDone.
void MapController::Unlock() {
    SetAnimMap("idle");
    engine::Ref<engine::GameObject> self(gameObject());
    Invoke(
        [this] {
            SetAnimMap("unlock");
            engine::GameObject* picture = skeletonMap.Get();
            // With no picture there is no tween to wait for, so the ending is called directly;
            // otherwise the scroll list would stay locked.
            if (!picture) {
                UnlockDone();
                return;
            }
            picture->transform()->SetLocalScale({0.6f, 0.6f, 1});
            engine::Tweens::Current()
                .ScaleTo(picture->transform(), 1.0f, 0.6f)
                .Easing(engine::Ease::OutBack)
                .WhenDone([this] { UnlockDone(); });
        },
        kUnlockDelay);
}

// The name plate is shown while the banner is still unrolling, so BannerOpened finds the plate
// active and keeps the banner's copy hidden.
void MapController::UnlockDone() {
    SetCuonOpen();
    if (id == 1) {
        if (_selectMap) _selectMap->OpenScroll();
        SetAnimMap("idle2");
        ShowNameMap();
        CatchTaps(true);
    }
    TutorialCheck();
}

// The plate has been hidden since SetUp, so the banner carries a locked map's name.
void MapController::Lock() {
    SetAnimMap("idle");
    Tint(false);
    if (engine::GameObject* o = skeletonCuon.Get()) o->SetActive(true);
    if (engine::GameObject* o = NameMapCuon.Get()) o->SetActive(true);
}

void MapController::ShowActive() {
    HideNameMap();
    gameObject()->engine().Module<engine::Audio>().PlayEvent("StoneMap", transform()->position());
    SetAnimMap("born");
    engine::GameObject* picture = skeletonMap.Get();
    if (!picture) {
        TutorialCheck();
        return;
    }
    // The callback tests id when the punch ends, not when it starts, because the screen sets it
    // right after calling ShowActive.
    engine::Tweens::Current().PunchScale(picture->transform(), {0.08f, 0.08f, 0}, 0.5f).WhenDone([this] {
        SetAnimMap("idle2");
        ShowNameMap();
        if (id == 1 && _selectMap) _selectMap->OpenScroll();
        CatchTaps(true);
        // The map focused on this visit leads the tutorial on, as a newly revealed one does.
        if (id == 1) TutorialCheck();
    });
}

// Nothing is animated on the picture, so the scroll list is freed here and not in a callback.
void MapController::ShowMapNoSkeleton() {
    SetCuonOpen();
    if (_selectMap) _selectMap->OpenScroll();
    ShowNameMap();
}

// Unrolls the banner from a tenth of its height in 0.4 seconds. BannerOpened then holds it for 3
// seconds and folds it in 0.3, about 3.7 in all.
void MapController::SetCuonOpen() {
    engine::GameObject* banner = skeletonCuon.Get();
    if (!banner) return;
    banner->SetActive(true);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(banner->transform()))
        rt->SetAnchoredPosition({NumberPosX, rt->anchoredPosition().y});
    banner->transform()->SetLocalScale({1, 0.1f, 1});
    engine::Tweens::Current()
        .ScaleTo(banner->transform(), 1.0f, 0.4f)
        .Easing(engine::Ease::OutBack)
        .WhenDone([this] { BannerOpened(); });
}

void MapController::BannerOpened() {
    const engine::GameObject* plate = NameMap.Get();
    if (engine::GameObject* o = NameMapCuon.Get()) o->SetActive(!plate || !plate->activeSelf());
    Invoke(
        [this] {
            if (engine::GameObject* o = NameMapCuon.Get()) o->SetActive(false);
            engine::Audio& audio = gameObject()->engine().Module<engine::Audio>();
            audio.PlayEvent("ClosePaperScroll", transform()->position());
            engine::GameObject* banner = skeletonCuon.Get();
            if (!banner) return;
            // The fold's callback holds a Ref and checks it again, as the banner may be gone by
            // the time the tween ends.
            engine::Ref<engine::GameObject> ref(banner);
            engine::Tweens::Current().ScaleTo(banner->transform(), {1, 0.1f, 1}, 0.3f).WhenDone([ref] {
                if (engine::GameObject* b = ref.Get()) b->SetActive(false);
            });
        },
        kBannerShown);
}

// May be called at the end of any reveal: Tutorial1 does nothing when its guide is already open.
void MapController::TutorialCheck() {
    if (_selectMap && campaign::MapTutorialStep(GameManager::Get().Tutorial)) _selectMap->Tutorial1();
}

ENGINE_COMPONENT(MapController);
