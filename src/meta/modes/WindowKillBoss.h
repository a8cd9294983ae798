#pragma once
// WindowKillBoss: the boss-event lobby (template "SelectMap/WindowKillBoss"), opened by the boss tab of
// the events hub for the boss chosen there (typeBossEvent). It shows the boss's portrait at its level, the
// health it has left at that level (kept between tries) as a bar and a percentage, and what beating it
// pays. Start spends one event key and enters mode 8; no mission event is raised.
#include "meta/modes/SideModeLobby.h"

namespace engine {
class Image;
}

class WindowKillBoss : public SideModeLobby {
public:
    static constexpr const char* kTemplate = "SelectMap/WindowKillBoss";

    WindowKillBoss() : SideModeLobby(side_lobby::Lobby::BossEvent) {}

    engine::Ref<engine::GameObject> _posRewards, clipHpBoss;
    engine::Ref<engine::Text> textPercentHPBoss;
    engine::Ref<engine::Image> IconBoss;
    int idHr = 0;  // the portrait shown

    void ShowBonusBoss();
    void SetAvatarHero();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PreShowMode() override {
        ShowBonusBoss();
        SetAvatarHero();
    }
};
