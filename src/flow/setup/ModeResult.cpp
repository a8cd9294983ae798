/*
 * Fills the end panel of a battle, either with an outcome or with a refusal, and leaves for the
 * loading scene. Show and ShowRefused each set the visibility of the message, time and figure, so
 * neither leaves the other's texts on screen. Every text reference may be empty and is then
 * skipped.
 */
#include "flow/setup/ModeResult.h"

#include <algorithm>
#include <cstdio>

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
    f("textTime", textTime);
    f("textFigure", textFigure);
}

void ModeResult::Show(bool win, int seconds, std::optional<std::int64_t> figure) {
    _win = win;
    _titleKey = win ? kVictoryKey : kDefeatKey;
    if (auto* t = title.Get()) t->SetKey(_titleKey);
    if (auto* m = message.Get()) m->gameObject()->SetActive(false);
    // A negative time shows as 00:00. Minutes are not wrapped into hours: 125 s gives 02:05 and
    // 3725 s gives 62:05.
    const int s = std::max(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    if (auto* t = textTime.Get()) {
        t->gameObject()->SetActive(true);
        t->SetText(text);
    }
    if (auto* t = textFigure.Get()) {
        // Presence decides, not the value, so a figure of 0 is still shown.
        t->gameObject()->SetActive(figure.has_value());
        t->SetText(figure ? std::to_string(*figure) : std::string());
    }
}

void ModeResult::ShowRefused(const std::string& reasonKey) {
    _win = false;
    _titleKey = kDefeatKey;
    if (auto* t = title.Get()) t->SetKey(_titleKey);
    if (auto* m = message.Get()) {
        m->gameObject()->SetActive(true);
        m->SetKey(reasonKey);
    }
    for (auto* t : {textTime.Get(), textFigure.Get()})
        if (t) t->gameObject()->SetActive(false);
}

void ModeResult::OnclickMenu() {
    // The time scale and the loading index are set before the scene is asked for, so they stay
    // changed even if the load fails, which is only logged.
    engine::Time::SetTimeScale(1);
    GameManager::Get().indexLoading = 0;
    if (!gameObject()->engine().scenes().LoadScene("Loading"))
        engine::Log::Error("ModeResult: the scene \"Loading\" did not load");
}

ENGINE_COMPONENT(ModeResult);
ENGINE_METHOD(ModeResult, OnclickMenu);
