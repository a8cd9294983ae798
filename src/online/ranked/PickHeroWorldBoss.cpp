/*
 * Builds one tappable box per owned hero and keeps the marks, the power text and the figure in
 * step with the profile's idHrOtherMode, which alone records the choice. The boxes are made once,
 * by Awake or by the first SetLockHero, whichever comes first. A tap writes the profile, then
 * SetPowerTeam and CheckSkeleton redraw from it; both read it afresh, so a change made elsewhere
 * appears as soon as they are called. Lock state lives in the boxes' lock objects, and Locked
 * reads it back from there.
 */
#include "online/ranked/PickHeroWorldBoss.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/HeroSkins.h"
#include "game/profile/GameManager.h"
#include "meta/ravude/SetDataRavude.h"
#include "meta/ravudeui/HeroFigure.h"
#include "online/ranked/RankedParts.h"
#include "online/ranked/WorldBossRules.h"
#include "ui/kit/ScreenParts.h"

void PickHeroWorldBoss::Fields(engine::FieldVisitor& f) {
    f("boxParent", boxParent);
    f("boxTemplate", boxTemplate);
    f("textPowerTeam", textPowerTeam);
    f("textChosen", textChosen);
    f("skeletonHr", skeletonHr);
}

void PickHeroWorldBoss::Awake() {
    MakeBoxes();
}

// One box per owned hero, in id order.
void PickHeroWorldBoss::MakeBoxes() {
    engine::GameObject* parent = boxParent.Get();
    engine::GameObject* original = boxTemplate.Get();
    // A filled list means the boxes exist and are left alone; if no hero was owned the list is
    // still empty and a later call tries again.
    if (!parent || !original || !boxes_.empty()) return;
    original->SetActive(false);
    const GameManager& gm = GameManager::Get();
    for (int hero = 0; hero < static_cast<int>(gm.levelHero.size()); ++hero) {
        // The index is the hero id. With levels 3, 0, 1 only heroes 0 and 2 get boxes, so a box's
        // position is not its hero id and lookups must compare box.hero.
        if (gm.levelHero[static_cast<std::size_t>(hero)] < 1) continue;
        engine::GameObject* made = gameObject()->engine().Instantiate(original, parent->transform());
        if (!made) continue;
        made->SetName("Hero" + std::to_string(hero));
        made->SetActive(true);
        Box box;
        box.hero = hero;
        box.box = made;
        if (const ranked::HeroPickBox* parts = made->GetComponent<ranked::HeroPickBox>()) {
            box.lock = parts->lock;
            box.picked = parts->picked;
            if (engine::Image* icon = parts->icon.Get())
                icon->SetSprite("IconHero/iconHero-" + std::to_string(hero));
            if (static_cast<std::size_t>(hero) < GameManager::nameAllheroes.size())
                ravude::ui::SetText(parts->name.Get(),
                                    GameManager::nameAllheroes[static_cast<std::size_t>(hero)]);
        }
        // The id is captured by value because the loop variable is gone by the time of a tap.
        if (auto* button = made->GetComponent<engine::Button>())
            button->onClick.AddListener(this, [this, hero] { OnclickHero(hero); });
        boxes_.push_back(std::move(box));
    }
    SetPowerTeam();
    CheckSkeleton();
}

void PickHeroWorldBoss::SetLockHero(int idBoss) {
    // Covers a call that arrives before Awake; otherwise it returns at once.
    MakeBoxes();
    boss_ = idBoss;
    for (Box& box : boxes_) {
        const bool free = world_boss::FreeFor(box.hero, idBoss);
        ravude::ui::SetActive(box.lock.Get(), !free);
        if (auto* button = box.box ? box.box->GetComponent<engine::Button>() : nullptr)
            button->SetInteractable(free);
    }
    SetPowerTeam();
    CheckSkeleton();
}

void PickHeroWorldBoss::OnclickHero(int idHero) {
    // Guards direct callers as well as taps: a locked hero, or one without a box, leaves the
    // choice unchanged.
    if (Locked(idHero) || !Shown(idHero)) return;
    GameManager::Get().idHrOtherMode = idHero;
    SetPowerTeam();
    CheckSkeleton();
}

void PickHeroWorldBoss::CheckSkeleton() {
    // A negative id means no choice, and the skin lookup below is skipped for it.
    const int chosen = GameManager::Get().idHrOtherMode;
    // No hero chosen hides the figure.
    ShowHeroFigure(
        skeletonHr.Get(), chosen,
        chosen < 0 ? std::string() : hero_skin::Name(hero_skin::Shown(DataController::Get(), chosen)));
}

void PickHeroWorldBoss::SetPowerTeam() {
    const int chosen = GameManager::Get().idHrOtherMode;
    for (Box& box : boxes_) ravude::ui::SetActive(box.picked.Get(), box.hero == chosen);
    power_ = 0;
    if (chosen >= 0) {
        SetDataRavude data;
        power_ = data.HeroPower(chosen);
    }
    ravude::ui::SetText(textPowerTeam.Get(), std::to_string(power_));
    // A chosen id past the end of the name list shows "-" too, though its power is still computed.
    ravude::ui::SetText(textChosen.Get(),
                        chosen >= 0 && static_cast<std::size_t>(chosen) < GameManager::nameAllheroes.size()
                            ? GameManager::nameAllheroes[static_cast<std::size_t>(chosen)]
                            : "-");
}

bool PickHeroWorldBoss::Shown(int id) const {
    for (const Box& box : boxes_)
        if (box.hero == id) return true;
    return false;
}

// An id without a box gives false, as does a box without a lock object, so false alone does not
// mean the hero can be picked; OnclickHero asks Shown as well.
bool PickHeroWorldBoss::Locked(int id) const {
    for (const Box& box : boxes_)
        if (box.hero == id) return box.lock && box.lock->activeSelf();
    return false;
}

ENGINE_COMPONENT(PickHeroWorldBoss);
