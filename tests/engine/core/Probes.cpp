/*
 * Holds the journal Probe's hooks append to, and registers the test components.
 */
#include "engine/core/Probes.h"

namespace coretest {

std::vector<std::string>& Journal() {
    // Built on first call; entries outlive each test, so tests clear it themselves.
    static std::vector<std::string> journal;
    return journal;
}

}  // namespace coretest

ENGINE_COMPONENT(coretest::Probe);
ENGINE_METHOD(coretest::Probe, Bump);
ENGINE_COMPONENT(coretest::OtherProbe);
ENGINE_COMPONENT(coretest::Marked);
ENGINE_COMPONENT(coretest::FinderProbe);
