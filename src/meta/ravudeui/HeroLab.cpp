/*
 * Switches between the camp, the hero screen and the team window, with at most one of the latter
 * two open. Each opener loads its template, puts a copy under its holder and remembers it in
 * screen_ or picker_, which both openers test first. The power text is refreshed whenever either
 * one closes, as the team may have changed in between.
 */
#include "meta/ravudeui/HeroLab.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "meta/ravudeui/PickHero.h"
#include "meta/ravudeui/SystemHeroController.h"
#include "ui/kit/ScreenParts.h"

namespace {
engine::GameObject* LoadScreen(const char* path) {
    auto& resources = engine::Engine::Current().resources();
    engine::GameObject* t = resources.LoadTemplate(BrackwynGames::Util::ResourcePath::ToContent(path));
    // The failure is logged here, so callers just return on null.
    if (!t) engine::Log::Error("{} did not load: {}", path, resources.LastError());
    return t;
}
}  // namespace

void HeroLab::Fields(engine::FieldVisitor& f) {
    f("camp", camp);
    f("teamWindow", teamWindow);
    f("teamBody", teamBody);
    f("pointMid", pointMid);
    f("btnHeroes", btnHeroes);
    f("btnTeam", btnTeam);
    f("btnCloseTeam", btnCloseTeam);
    f("textPower", textPower);
}

void HeroLab::PreShow() {
    // The records are filled before Refresh reads the team power from the profile.
    PlayerRecords::EnsureFilled();
    if (engine::Button* b = btnHeroes.Get()) b->onClick.AddListener(this, &HeroLab::OnclickHeroes);
    if (engine::Button* b = btnTeam.Get()) b->onClick.AddListener(this, &HeroLab::OnclickTeam);
    if (engine::Button* b = btnCloseTeam.Get()) b->onClick.AddListener(this, &HeroLab::CloseTeam);
    ravude::ui::SetActive(teamWindow.Get(), false);
    Refresh();
}

void HeroLab::Refresh() {
    ravude::ui::SetText(textPower.Get(), ravude::ui::Count(GameManager::Get().powerTeam));
}

void HeroLab::OnclickHeroes() {
    if (screen_ || picker_) return;
    engine::GameObject* templ = LoadScreen(SystemHeroController::kTemplate);
    engine::GameObject* mid = pointMid.Get();
    // Template and holder are both checked before anything changes, so a failed load leaves the
    // camp showing.
    if (!templ || !mid) return;
    engine::GameObject* o = engine::Instantiate(templ, mid->transform());
    if (auto* hero = o->GetComponent<SystemHeroController>()) {
        hero->pointParent = mid;
        // The camp is hidden while the hero screen is up, and this callback brings it back with
        // the current power.
        hero->onBack = [this] {
            ravude::ui::SetActive(camp.Get(), true);
            Refresh();
        };
    }
    // screen_ is not reset in this class: opening again depends on the reference reading as empty
    // once the hero screen's object is gone.
    screen_ = o;
    ravude::ui::SetActive(camp.Get(), false);
}

void HeroLab::OnclickTeam() {
    if (screen_ || picker_) return;
    engine::GameObject* templ = LoadScreen(PickHero::kTemplate);
    engine::GameObject* holder = teamBody.Get();
    if (!templ || !teamWindow || !holder) return;
    ravude::ui::SetActive(teamWindow.Get(), true);
    picker_ = engine::Instantiate(templ, holder->transform());
}

void HeroLab::CloseTeam() {
    if (picker_) engine::Destroy(picker_.Get());
    // Cleared by hand so that CanBack turns false and the openers work again at once, without
    // depending on when the destroyed object goes.
    picker_ = nullptr;
    ravude::ui::SetActive(teamWindow.Get(), false);
    Refresh();
}

ENGINE_COMPONENT(HeroLab);
ENGINE_METHOD(HeroLab, OnclickHeroes);
ENGINE_METHOD(HeroLab, OnclickTeam);
ENGINE_METHOD(HeroLab, CloseTeam);
