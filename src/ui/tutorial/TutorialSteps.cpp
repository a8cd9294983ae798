/*
 * Keeps the guided course as a constant table and answers questions about it. A caller finds the
 * row of its saved pair with FindTutorialStep, passes the row's screen name to FindTutorialScreen
 * to reach the component that takes the operation, and turns the row's markers into real counters
 * with StepAfter and SubStepAfter. Nothing here stores the counters, so saving them is left to the
 * caller.
 */
#include "ui/tutorial/TutorialSteps.h"

#include <array>

#include "engine/GameObject.h"

namespace ravude::ui {

namespace {

using Op = TutorialOperation;

constexpr TutorialStepRow Row(int step, int sub, int stepAfter, int subAfter, std::optional<Op> op,
                              std::string_view screen, int arg, bool keep) {
    return {step, sub, stepAfter, subAfter, op, screen, arg, keep};
}

constexpr bool kStays = true, kRemove = false;
// A row without an operation has an empty screen name too; it decides only the counters and the
// overlay.
constexpr std::optional<Op> kNone = std::nullopt;

// The whole guided course: the first battle, the campaign, inventory, hero screen, cups, talents, summon.
constexpr std::array kRows{
    Row(0, 1, kSame, kSame, Op::BtnAttackComeBack, "UIGamePlayTest", 0, kRemove),
    Row(1, 0, kSame, kPlusOne, kNone, "", 0, kRemove),
    Row(1, 1, kSame, kPlusOne, Op::SetMapBack, "SelectMapController", 0, kRemove),
    Row(1, 2, kSame, kPlusOne, Op::BtnStartComback, "WindowStageController", 0, kRemove),
    Row(2, 10, kSame, kPlusOne, Op::BtnHomeComback, "SystemWinController", 0, kStays),
    Row(2, 0, kSame, kPlusOne, Op::BtnBack, "MainController", 3, kRemove),
    Row(2, 1, kSame, kPlusOne, Op::TutorialUpgrade, "SystemInventoryController", 0, kStays),
    Row(2, 2, kSame, kPlusOne, Op::TutorialUpgradeCoin, "SystemInventoryController", 0, kStays),
    Row(2, 3, 3, 9, Op::TutorialEquip, "SystemInventoryController", 0, kStays),
    Row(3, 9, kSame, kPlusOne, Op::TutorialQuit, "SystemInventoryController", 0, kStays),
    Row(3, 10, kSame, 0, kNone, "", 0, kRemove),
    Row(3, 0, kSame, kPlusOne, Op::BtnBack, "MainController", 0, kRemove),
    Row(3, 1, kSame, kPlusOne, Op::TutorialViewSkill, "SystemHeroController", 0, kStays),
    Row(3, 2, kSame, kPlusOne, Op::TutorialUpSkill, "SystemHeroController", 0, kStays),
    Row(3, 3, 4, 10, Op::TutorialQuit, "SystemHeroController", 0, kStays),
    Row(4, 10, kSame, 0, kNone, "", 0, kRemove),
    Row(4, 0, kSame, kPlusOne, Op::OnclickStart, "MainController", 0, kRemove),
    Row(4, 1, kSame, kPlusOne, Op::SetMapBack, "SelectMapController", 0, kRemove),
    Row(4, 2, kSame, kPlusOne, Op::BtnCollectAndCupBack, "WindowStageController", 0, kRemove),
    Row(5, 10, kSame, kPlusOne, Op::BtnStartComback, "WindowStageController", 0, kRemove),
    Row(5, 0, kSame, kPlusOne, kNone, "", 0, kRemove),
    Row(5, 1, kSame, kPlusOne, Op::SetMapBack, "SelectMapController", 0, kRemove),
    Row(6, 2, kSame, kPlusOne, Op::BtnStartComback, "WindowStageController", 0, kRemove),
    Row(6, 10, kSame, 0, kNone, "", 0, kRemove),
    Row(6, 0, kSame, kPlusOne, kNone, "", 0, kRemove),
    Row(6, 1, kSame, kPlusOne, Op::SetMapBack, "SelectMapController", 0, kRemove),
    Row(7, 0, kSame, kPlusOne, Op::BtnBack, "MainController", 1, kRemove),
    Row(7, 1, kSame, kPlusOne, Op::TutorialUpgrade, "SystemSkillTreeController", 0, kStays),
    Row(7, 2, 20, 10, Op::TutorialQuit, "SystemSkillTreeController", 0, kStays),
    Row(20, 0, kSame, kPlusOne, Op::BtnBack, "MainController", 6, kRemove),
    Row(20, 1, 21, 10, Op::TutorialOneTimeBack, "SummonController", 0, kRemove),
    Row(23, kAnySubStep, kSame, kSame, kNone, "", 0, kRemove),
};

}  // namespace

// The first match in table order wins, so a kAnySubStep row placed above exact rows of the same
// step would hide them. The pointer leads into the constant table and never dangles, but it can be
// null: (2, 4), for example, has no row.
const TutorialStepRow* FindTutorialStep(int step, int subStep) {
    for (const TutorialStepRow& row : kRows)
        if (row.step == step && (row.subStep == subStep || row.subStep == kAnySubStep)) return &row;
    return nullptr;
}

// The match is on the component's TypeName, so a screen class renamed without its rows is no
// longer found. An implementer that is not a Component has no such name and is skipped.
ITutorialScreen* FindTutorialScreen(engine::GameObject* guided, std::string_view screen) {
    if (!guided) return nullptr;
    for (ITutorialScreen* s : guided->GetInterfaces<ITutorialScreen>())
        if (auto* c = dynamic_cast<engine::Component*>(s); c && c->TypeName() == screen) return s;
    return nullptr;
}

int StepAfter(const TutorialStepRow& row, int step) {
    return row.stepAfter == kSame ? step : row.stepAfter;
}

// The markers are tested first because they are plain ints too. From (2, 3) the sub-step becomes 9
// in step 3, the row (3, 9) raises it to 10, and the row (3, 10) sets it to 0.
int SubStepAfter(const TutorialStepRow& row, int subStep) {
    if (row.subStepAfter == kSame) return subStep;
    if (row.subStepAfter == kPlusOne) return subStep + 1;
    return row.subStepAfter;
}

}  // namespace ravude::ui
