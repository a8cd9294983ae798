#pragma once
// MissionController: the cell of one system mission (tiered) or daily mission: name, description, icon,
// progress bar and text, the current tier's reward and the receive button. Claiming pays through
// MissionRules and tells the missions screen.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/data/DataMission.h"
#include "meta/missions/IMissionScreen.h"
#include "ui/kit/Owner.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MissionMain;

class MissionController : public engine::Behaviour {
public:
    // Set by the panel that makes the cell.
    int typeMission = 0;  // 0 system, 1 daily
    std::shared_ptr<MissionMain> _Mission;
    std::vector<DataMission> _ListDataMission;
    ravude::ui::Owner<IMissionScreen> _systemMission;

    // Bound in the template.
    engine::Ref<engine::Button> btnReceive;
    engine::Ref<engine::GameObject> btnNotReceive, doneMark, clipProgress;
    engine::Ref<engine::Image> IconMission, ImageBonus;
    engine::Ref<engine::GameObject> posCoin;  // where the reward fly starts; the reward's picture when unset
    engine::Ref<engine::Text> textNameMission, textDesMission, textBonus, textProgress;

    // Texts, icon and the tier's state; the panels call it again to refresh a cell.
    void Fill();
    void SetBtnAndBonus();
    void OnclickReceive();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    void SetTexts();
};
