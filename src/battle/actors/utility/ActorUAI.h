#pragma once
// Runs one utility brain for the actor on its object: every frame while the actor's AI is on, one step
// of its own runner (manual control switches the AI off). The runner and the context belong to this
// unit; the brain asset is shared. The runner is made once, so a unit spawned again from the pool keeps
// its current action and next choice time.
#include <memory>

#include "battle/actors/utility/AI.h"
#include "battle/actors/utility/ActorContext.h"
#include "battle/actors/utility/IBrainProvider.h"
#include "battle/actors/utility/IContextProvider.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::UAI {

class ActorUAI : public engine::Behaviour,
                 public UtilityAI::IContextProvider,
                 public UtilityAI::IBrainProvider {
public:
    UtilityAI::IContext* GetContext() override { return _context.get(); }
    UtilityAI::Brain* GetBrain() const override { return _brain.Get(); }
    UtilityAI::AI* Runner() const { return _ai.get(); }
    ActorContext* Context() const { return _context.get(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<UtilityAI::Brain> _brain;
    std::unique_ptr<UtilityAI::AI> _ai;
    std::unique_ptr<ActorContext> _context;
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::UAI
