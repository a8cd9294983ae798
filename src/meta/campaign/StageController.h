#pragma once
// StageController: one stage button of the stage window (template "SelectMap/Stage"): its lock, label,
// star row and cup mark at the window's difficulty, and its tap, which selects the stage.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/Owner.h"

namespace engine {
class GameObject;
class Panel;
class Text;
}  // namespace engine

// What a stage button asks of the stage window that holds it: select its stage.
class IStageButtonOwner {
public:
    virtual ~IStageButtonOwner() = default;
    virtual void changeStage(int idStage) = 0;
};

class StageController : public engine::Behaviour {
public:
    int idMap = 0, idStage = 0;
    int keyStage = 0;
    // Panel styles of the button: normal, locked, selected; an unearned star and an earned one per
    // difficulty.
    std::string sprite = "card", spriteLock = "tab", spriteLight = "tabOn";
    std::string starGray = "starEmpty", starLightEasy = "star", starLightHard = "starHard",
                starLightHell = "starHell";
    engine::Ref<engine::GameObject> Lock, Stars, textStage, NotiCup;
    engine::Ref<engine::Panel> background;
    std::vector<engine::Ref<engine::Panel>> starStages;
    ravude::ui::Owner<IStageButtonOwner> _window;

    int StageNumber() const { return idStage + 12 * idMap; }
    void SetStage();
    void change();
    void checkStars();
    void SetNotiCup();
    void OnclickMySelf();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;

private:
    void ShowLabel();
    void SetTaps(bool on);
};
