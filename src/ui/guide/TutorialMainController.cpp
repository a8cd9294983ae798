/*
 * Runs a guide board whose tabs each show a chosen subset of one shared list of entries. Picking a
 * tab restyles the tab buttons and switches every entry on or off by the tab's row of indices.
 * Following an entry's link hands its id to the owner and closes the board.
 */
#include "ui/guide/TutorialMainController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"

// Row i belongs to tab i and holds indices into allGuide: tab 3 shows entries 0, 5 and 10. An
// entry may stand in several rows, as 0 does.
std::vector<std::vector<int>> TutorialMainController::DefaultTabs() {
    return {{10, 11, 12, 13, 14, 15},
            {15, 17, 18},
            {0, 1, 2, 3, 4, 9, 19},
            {0, 5, 10},
            {0, 1, 2, 3, 8, 9, 19},
            {2, 7, 18},
            {0, 2, 6, 17, 18, 19},
            {0, 1, 2, 3, 4, 9, 19},
            {0, 4},
            {8, 19}};
}

void TutorialMainController::Fields(engine::FieldVisitor& f) {
    f("Board", Board);
    f("btnGuide", btnGuide);
    f("allGuide", allGuide);
    f("_spriteBtn", _spriteBtn);
    f("firstTab", firstTab);
}

void TutorialMainController::OnclickbtnGuide(int idGuide) {
    // An id without a row is ignored, leaving the current tab and its entries as they were.
    if (idGuide < 0 || idGuide >= static_cast<int>(guideGoToAll.size())) return;
    selected_ = idGuide;
    for (size_t i = 0; i < btnGuide.size(); ++i) {
        engine::Image* tab = btnGuide[i].Get();
        if (!tab) continue;
        const bool chosen = static_cast<int>(i) == idGuide;
        // The first sprite marks the chosen tab and the second the rest; with fewer than two, the
        // images stay as they are.
        if (_spriteBtn.size() >= 2) tab->SetSprite(_spriteBtn[chosen ? 0 : 1]);
        if (auto* button = tab->gameObject()->GetComponent<engine::Button>())
            button->SetInteractable(!chosen);
    }
    const std::vector<int>& shown = guideGoToAll[idGuide];
    for (size_t i = 0; i < allGuide.size(); ++i)
        if (engine::GameObject* entry = allGuide[i].Get())
            entry->SetActive(std::find(shown.begin(), shown.end(), static_cast<int>(i)) != shown.end());
}

void TutorialMainController::OnclickGoTo(int idGo) {
    // The owner is told before the board is destroyed; with no owner the board just closes.
    if (IGuideOwner* hub = _main.Get()) hub->GoToFromGuide(idGo);
    DestroyObject();
}

ENGINE_COMPONENT(TutorialMainController);
ENGINE_METHOD(TutorialMainController, OnclickbtnGuide);
ENGINE_METHOD(TutorialMainController, OnclickGoTo);
ENGINE_METHOD(TutorialMainController, OnclickClose);
