#pragma once
// MissionDaily: the daily panel: today's daily missions as cells (claimable first, claimed last, ordered
// once when the panel is made), and the special mission: take one for a random owned hero, reach its
// target within two hours in campaign battles led by that hero, collect one of its souls.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/missions/IMissionScreen.h"
#include "ui/kit/Owner.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MissionController;

class MissionDaily : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> systemDontHaveMission, systemHaveMission, clipProgress, content;
    engine::Ref<engine::Image> ImageSoulRavude;
    engine::Ref<engine::Text> textProgress, textMissionSpecial, textTime;
    engine::Ref<engine::Button> btnGet, btnReceive;
    engine::Ref<MissionController> bgMission;
    ravude::ui::Owner<IMissionScreen> _systemMissionCon;

    int timeCD = 3600;

    void Build();
    void OnclickGet();
    void onclickCollectBonus();
    // The view of the special mission: which half shows, its texts, bar and collect button.
    void CheckMissionSpecial();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetMissionSpecial();
    bool built_ = false;
    bool collectShown_ = false;
};
