#pragma once
// GoldDungeon: the gold-dungeon lobby (template "SelectMap/GoldDungeon", opened by the main menu from team
// level 7): one key a day, three difficulties (Hard from team level 24, Hell from 41, refused by a dialog),
// and the mode's own information dialog. Start spends the key, raises ("MissionEvent", 9) and
// ("MissionSystem", 1011), and enters mode 5.
#include "meta/modes/SideModeLobby.h"

class GoldDungeon : public SideModeLobby {
public:
    static constexpr const char* kTemplate = "SelectMap/GoldDungeon";
    static constexpr const char* kHardText = "UIText/txt_dialog_noti_hardGoldDungeon";
    static constexpr const char* kHellText = "UIText/txt_dialog_noti_hellGoldDungeon";
    static constexpr const char* kInfoTitle = "UIText/txt_menu_goldDungeon";
    static constexpr const char* kInfoText = "DailyDungeon/Des_GoldDungeon";

    GoldDungeon() : SideModeLobby(side_lobby::Lobby::GoldDungeon) {}

    // The material information dialog of a reward code, under the lobby.
    void ShowInfoItem(int id);

protected:
    void DifficultyRefused(int id) override;
    void ShowInfoMode() override;
};
