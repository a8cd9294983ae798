#pragma once
// SystemLoseController: the campaign defeat panel. Until the result screens are built it only names the
// outcome; the campaign controller fills its fields before its first frame.
#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

class StageInfo;
class UIGamePlayTest;

class SystemLoseController : public engine::Behaviour {
public:
    int curStage = 0;
    engine::Ref<UIGamePlayTest> _UIGamePlay;

    std::array<int, 3> isCompleteMission{};
    void Fields(engine::FieldVisitor& f) override { f("curStage", curStage); }
};
