#include "ui/guide/TutorialMainController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "ui/menu/MainController.h"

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
    f("_main", _main);
    f("Board", Board);
    f("btnGuide", btnGuide);
    f("allGuide", allGuide);
    f("_spriteBtn", _spriteBtn);
    f("firstTab", firstTab);
}

void TutorialMainController::OnclickbtnGuide(int idGuide) {
    if (idGuide < 0 || idGuide >= static_cast<int>(guideGoToAll.size())) return;
    selected_ = idGuide;
    for (size_t i = 0; i < btnGuide.size(); ++i) {
        engine::Image* tab = btnGuide[i].Get();
        if (!tab) continue;
        const bool chosen = static_cast<int>(i) == idGuide;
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
    if (MainController* hub = _main.Get()) {
        switch (idGo) {
            case 0:
                hub->OnclickStart();
                break;
            case 1:
                hub->OnclickMission();
                break;
            case 2:
                hub->OnclickLuckyWheel();
                break;
            case 3:
            case 16:
                hub->OnclickDailyReward();
                break;
            case 4:
            case 5:
            case 6:
            case 7:
            case 8:
            case 9:
                hub->ShowShop(idGo - 4);
                break;
            case 10:
                hub->ShowCraft(1);
                break;
            case 11:
                hub->ShowCraft(0);
                break;
            case 12:
                hub->OnclickTalent();
                break;
            case 13:
                hub->OnclickHero();
                break;
            case 14:
                hub->OnclickAwaken();
                break;
            case 15:
                hub->OnclickSummoner();
                break;
            case 17:
                hub->OnclickArena();
                break;
            case 18:
                hub->OnclickChaoGate();
                break;
            case 19:
                hub->OpenDialogCollect();
                break;
            default:
                break;
        }
    }
    DestroyObject();
}

ENGINE_COMPONENT(TutorialMainController);
ENGINE_METHOD(TutorialMainController, OnclickbtnGuide);
ENGINE_METHOD(TutorialMainController, OnclickGoTo);
ENGINE_METHOD(TutorialMainController, OnclickClose);
