/*
 * Holds the one journal that the state machine probes write to, in the order their hooks run, and
 * registers those probes with the engine's reflection.
 */
#include "framework/MachineProbes.h"

#include "engine/Reflection.h"

namespace fwtest {

// Shared by the whole program, so entries stay until a test clears them.
std::vector<std::string>& MachineJournal() {
    static std::vector<std::string> journal;
    return journal;
}

}  // namespace fwtest

ENGINE_COMPONENT(fwtest::TestMachine);
ENGINE_COMPONENT(fwtest::OtherMachine);
ENGINE_COMPONENT(fwtest::StateA);
ENGINE_COMPONENT(fwtest::StateB);
ENGINE_COMPONENT(fwtest::StateC);
ENGINE_COMPONENT(fwtest::StateA2);
ENGINE_COMPONENT(fwtest::EnterRequestsB);
ENGINE_COMPONENT(fwtest::ExitRequestsC);
ENGINE_COMPONENT(fwtest::OtherState);
ENGINE_ASSET(fwtest::ScriptedDecision);
