#pragma once
// DeadCityController: the dead-city lobby (template "SelectMap/DeadCity", opened by the main menu from
// team level 5): two keys a day, three difficulties (Hard from team level 25, Hell from 38, numbered
// notices 30 and 31), and the preview of what a win pays on a weekday (one material, all three on
// Sunday). The weekday buttons only preview: the result pays by the weekday when it shows. Start spends a
// key, raises ("MissionEvent", 7) and ("MissionSystem", 1010), and enters mode 3.
#include <vector>

#include "meta/modes/SideModeLobby.h"

namespace engine {
class Image;
}

class DeadCityController : public SideModeLobby {
public:
    static constexpr const char* kTemplate = "SelectMap/DeadCity";
    static constexpr int kHardNotice = 30, kHellNotice = 31;

    DeadCityController() : SideModeLobby(side_lobby::Lobby::DeadCity) {}

    std::vector<engine::Ref<engine::Button>> imageBgDay;         // Monday ... Saturday, Sunday
    std::vector<engine::Ref<engine::GameObject>> markDay;        // the shown day's mark, same order
    std::vector<engine::Ref<engine::GameObject>> bonusMaterial;  // the three preview slots
    std::vector<engine::Ref<engine::Image>> imageMaterial;
    std::vector<engine::Ref<engine::Text>> _textNumberMaterial;
    int dayofWeek = 0;  // the weekday shown, 0 Sunday to 6 Saturday
    int total = 1, number = 4, idmaterial = 0, idDay = 0;

    void SetBonusFollowDay(int day);
    void SetBonus() { SetBonusFollowDay(dayofWeek); }
    void OnclickBtnAllDay(int day);
    // The material information dialog of preview slot id at the chosen difficulty.
    void OnclickInfo(int id);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PreShowMode() override;
    void NoKey() override;
    void DifficultyRefused(int id) override;
    void DifficultyChanged() override { SetBonus(); }
    void ShowInfoMode() override;
};
