/*
 * Fills the end panel from the values SetUp is handed, skipping any text left unbound, and leaves
 * through the "Loading" scene.
 */
#include "flow/modes/SideModeResultPanel.h"

#include <algorithm>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"

void SideModeResultPanel::Fields(engine::FieldVisitor& f) {
    f("title", title);
    f("textTime", textTime);
    f("textFigure", textFigure);
}

void SideModeResultPanel::SetUp(bool win, int seconds, const std::string& figure) {
    _win = win;
    if (auto* t = title.Get()) t->SetKey(win ? "UIText/txt_AUI_Victory" : "UIText/txt_AUI_Defeat");
    // A negative time shows as 00:00; 125 s gives 02:05, and 100 minutes widens to 100:00.
    const int s = std::max(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    if (auto* t = textTime.Get()) t->SetText(text);
    if (auto* t = textFigure.Get()) t->SetText(figure);
}

void SideModeResultPanel::OnclickHome() {
    // The time scale is global, so a paused or slowed battle would otherwise carry over into the
    // next scene.
    engine::Time::SetTimeScale(1);
    GameManager::Get().indexLoading = 0;
    gameObject()->engine().scenes().LoadScene("Loading");
}

ENGINE_COMPONENT(SideModeResultPanel);
ENGINE_METHOD(SideModeResultPanel, OnclickHome);
