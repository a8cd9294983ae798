#pragma once
// ArshaTower: the tower lobby (template "SelectMap/ArshaTower", opened by the main menu from team level
// 12). It shows the floor to fight next with the two above it (their numbers, enemies and clouds), the
// floor's rule and its three rewards, and the closed gate once all 26 floors are cleared. The first Start
// of a visit slides the team picker in; a later one starts the floor (free, no mission event) unless the
// tower is complete (nothing happens) or the bag is full (a banner). The floor rises only on the result.
#include <vector>

#include "meta/modes/SideModeLobby.h"

namespace engine {
class Image;
}
class SetBonusArshaTower;

class ArshaTower : public SideModeLobby {
public:
    static constexpr const char* kTemplate = "SelectMap/ArshaTower";
    static constexpr const char* kFullBagText = "UIText/txt_dialog_noti_fullBag2";
    static constexpr const char* kSoonKey = "UIText/txt_AUI_FloorSoon";

    ArshaTower() : SideModeLobby(side_lobby::Lobby::Tower) {}

    std::vector<engine::Ref<engine::GameObject>> _allCloud;  // over floor pictures 0, 1, 2
    engine::Ref<engine::GameObject> bg1, bg2, Gate, EffOpenGate;
    std::vector<engine::Ref<engine::Text>> _textStage;  // the floor numbers painted on the tower
    engine::Ref<engine::Text> _textFloorNow, _textRuleFloor;
    std::vector<engine::Ref<engine::Image>> skeletonElite;  // the enemies of the floor and the next two
    engine::Ref<SetBonusArshaTower> _setBonus;
    engine::Ref<engine::RectTransform> pickerPanel;
    engine::Ref<engine::Button> btnClosePicker;
    int numberStart = 0;  // 1 once the team picker was slid in this visit

    void ClickStartFirstTime();
    void OnclickClosePickHero();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PreShowMode() override;
    bool PreStart() override;

private:
    void SlidePicker(bool in);
    int floor_ = 1;
};
