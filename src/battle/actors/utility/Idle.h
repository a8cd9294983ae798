#pragma once
// Begin: asks the unit's machine for its idle state. Execute and Stop do nothing.
#include "battle/actors/utility/Action.h"

namespace Framework::UAI {

class Idle : public UtilityAI::Action {
public:
    void Begin(UtilityAI::IContext& context) override;
    void Execute(UtilityAI::IContext& context) override {}
    void Stop(UtilityAI::IContext& context) override {}
};

}  // namespace Framework::UAI
