#include "flow/setup/ModeResult.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"

void ModeResult::Fields(engine::FieldVisitor& f) {
    f("title", title);
    f("message", message);
}

void ModeResult::Show(bool win) {
    _titleKey = win ? kVictoryKey : kDefeatKey;
    if (auto* t = title.Get()) t->SetKey(_titleKey);
    if (auto* m = message.Get()) m->gameObject()->SetActive(false);
}

void ModeResult::ShowRefused(const std::string& reasonKey) {
    _titleKey = kDefeatKey;
    if (auto* t = title.Get()) t->SetKey(_titleKey);
    if (auto* m = message.Get()) {
        m->gameObject()->SetActive(true);
        m->SetKey(reasonKey);
    }
}

void ModeResult::OnclickMenu() {
    engine::Time::SetTimeScale(1);
    GameManager::Get().indexLoading = 0;
    if (!gameObject()->engine().scenes().LoadScene("Loading"))
        engine::Log::Error("ModeResult: the scene \"Loading\" did not load");
}

ENGINE_COMPONENT(ModeResult);
ENGINE_METHOD(ModeResult, OnclickMenu);
