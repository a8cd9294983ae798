#pragma once
// Execute: walks the unit towards the world origin, the middle of the battlefield. Begin and Stop do
// nothing.
#include "battle/actors/utility/Action.h"

namespace Framework::UAI {

class MoveToSafePosition : public UtilityAI::Action {
public:
    void Begin(UtilityAI::IContext& context) override {}
    void Execute(UtilityAI::IContext& context) override;
    void Stop(UtilityAI::IContext& context) override {}
};

}  // namespace Framework::UAI
