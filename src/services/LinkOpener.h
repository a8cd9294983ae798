#pragma once
// LinkOpener: opens an address outside the game (the maker's social page, the store's rating page). This
// build has no browser or store to hand it to: an address that passes the check is recorded, and the caller
// shows it to the player. One per engine (a module), so every test starts with none opened. Only http and
// https addresses without blanks or control characters are opened.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "services/Status.h"

namespace services {

class LinkOpener : public engine::EngineModule {
public:
    explicit LinkOpener(engine::Engine&) {}
    // The opener of the current engine.
    static LinkOpener& Get() { return engine::Engine::Current().Module<LinkOpener>(); }

    // Records the address; a failure names why an address is refused (nothing is recorded then).
    Status Open(const std::string& url);
    // The addresses opened in this run, oldest first.
    const std::vector<std::string>& opened() const { return opened_; }

    static bool IsOpenable(const std::string& url);

private:
    std::vector<std::string> opened_;
};

}  // namespace services
