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
    if (!t) engine::Log::Error("{} did not load: {}", path, resources.LastError());
    return t;
}
}  // namespace

void HeroLab::PreShow() {
    PlayerRecords::EnsureFilled();
    if (auto* b = ravude::ui::Part<engine::Button>(gameObject(), "Camp/BtnHeroes"))
        b->onClick.AddListener(this, &HeroLab::OnclickHeroes);
    if (auto* b = ravude::ui::Part<engine::Button>(gameObject(), "Camp/BtnTeam"))
        b->onClick.AddListener(this, &HeroLab::OnclickTeam);
    if (auto* b = ravude::ui::Part<engine::Button>(gameObject(), "TeamWindow/Window/BtnClose"))
        b->onClick.AddListener(this, &HeroLab::CloseTeam);
    ravude::ui::SetActive(ravude::ui::Child(gameObject(), "TeamWindow"), false);
    Refresh();
}

void HeroLab::Refresh() {
    ravude::ui::SetText(ravude::ui::Part<engine::Text>(gameObject(), "Camp/Power/Value"),
                        ravude::ui::Count(GameManager::Get().powerTeam));
}

void HeroLab::OnclickHeroes() {
    if (screen_ || picker_) return;
    engine::GameObject* templ = LoadScreen(SystemHeroController::kTemplate);
    engine::GameObject* mid = ravude::ui::Child(gameObject(), "PointMid");
    if (!templ || !mid) return;
    engine::GameObject* o = engine::Instantiate(templ, mid->transform());
    if (auto* hero = o->GetComponent<SystemHeroController>()) {
        hero->pointParent = mid;
        hero->onBack = [this] {
            ravude::ui::SetActive(ravude::ui::Child(gameObject(), "Camp"), true);
            Refresh();
        };
    }
    screen_ = o;
    ravude::ui::SetActive(ravude::ui::Child(gameObject(), "Camp"), false);
}

void HeroLab::OnclickTeam() {
    if (screen_ || picker_) return;
    engine::GameObject* templ = LoadScreen(PickHero::kTemplate);
    engine::GameObject* window = ravude::ui::Child(gameObject(), "TeamWindow");
    engine::GameObject* holder = ravude::ui::Child(gameObject(), "TeamWindow/Window/Body");
    if (!templ || !window || !holder) return;
    ravude::ui::SetActive(window, true);
    picker_ = engine::Instantiate(templ, holder->transform());
}

void HeroLab::CloseTeam() {
    if (picker_) engine::Destroy(picker_.Get());
    picker_ = nullptr;
    ravude::ui::SetActive(ravude::ui::Child(gameObject(), "TeamWindow"), false);
    Refresh();
}

ENGINE_COMPONENT(HeroLab);
ENGINE_METHOD(HeroLab, OnclickHeroes);
ENGINE_METHOD(HeroLab, OnclickTeam);
ENGINE_METHOD(HeroLab, CloseTeam);
