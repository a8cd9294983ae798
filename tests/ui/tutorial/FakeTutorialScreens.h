#pragma once
// Stand-ins for the tutorial's screens of the layers above, under their own class names: each records
// the operations it was asked to run.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/screenapi/ITutorialScreen.h"

namespace fake {

// Screens of the layers above, standing in under their own class names: each records what it was asked.
struct Calls {
    std::vector<std::string> log;
};

template <class Self>
class Screen : public engine::Behaviour, public ITutorialScreen {
public:
    Calls* calls = nullptr;
    void OnTutorialOperation(TutorialOperation op, int arg) override {
        if (calls)
            calls->log.push_back(TypeName() + "." + std::string(TutorialOperationName(op)) + "(" +
                                 std::to_string(arg) + ")");
    }
};

class SystemInventoryController : public Screen<SystemInventoryController> {};
class SystemHeroController : public Screen<SystemHeroController> {};
class SystemSkillTreeController : public Screen<SystemSkillTreeController> {};
class SummonController : public Screen<SummonController> {};
class SelectMapController : public Screen<SelectMapController> {};
class WindowStageController : public Screen<WindowStageController> {};

}  // namespace fake
