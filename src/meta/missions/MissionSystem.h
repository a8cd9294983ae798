#pragma once
// MissionSystem: the system missions panel: six tabs by the table's type2 column, each listing its
// missions as cells (reached ones first), built the first time the tab is chosen and only refreshed after;
// each tab button carries a red dot with the number of reached tiers.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/missions/IMissionScreen.h"
#include "ui/kit/Owner.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class MissionController;

class MissionSystem : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Button>> btnTypeMission;   // the six tab buttons
    std::vector<engine::Ref<engine::GameObject>> typeMission;  // the chosen tab's mark, per tab
    std::vector<engine::Ref<engine::GameObject>> content;      // each tab's list (its cells' parent)
    std::vector<engine::Ref<engine::GameObject>> panels;       // each tab's list, shown for the chosen tab
    std::vector<engine::Ref<engine::GameObject>> pointRed;     // red dots
    std::vector<engine::Ref<engine::Text>> textPointRed;
    engine::Ref<MissionController> bgMission;  // the cell template
    ravude::ui::Owner<IMissionScreen> _systemMissionCon;

    int idBtnMission = 0;

    void OnclickBtnMissionSystem(int idBtn);
    void SetPointRed();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    void InstanceMission();
    std::vector<std::vector<engine::Ref<MissionController>>> cells_;
};
