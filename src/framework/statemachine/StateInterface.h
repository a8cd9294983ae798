#pragma once
// The hooks a state machine calls on its states.
namespace engine {
class Collider2D;
}

namespace BrackwynGames::StateMachine {

class MachineInterface;

class StateInterface {
public:
    virtual ~StateInterface() = default;
    virtual void Initialize() = 0;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void PhysicsExecute() = 0;
    virtual void PostExecute() = 0;
    virtual void Exit() = 0;
    virtual void Reset() = 0;
    virtual void TriggerEnterEvent2D(engine::Collider2D* other) = 0;
    virtual void TriggerExitEvent2D(engine::Collider2D* other) = 0;
    virtual void TriggerStayEvent2D(engine::Collider2D* other) = 0;
    // Whether TriggerEnterEvent2D or TriggerExitEvent2D does anything (a state that overrides either says
    // so): a machine none of whose states does wants no trigger notices.
    virtual bool HearsTriggerEvents() const = 0;
    virtual bool isActive() const = 0;
    // The owning machine (State<>::machine() and the typed State<T>::machine() read it).
    virtual MachineInterface* machineInterface() const = 0;
};

}  // namespace BrackwynGames::StateMachine
