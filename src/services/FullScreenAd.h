#pragma once
// FullScreenAd: the full-screen advertisement of the two advertising providers, shown between battles. No
// provider is linked into this build, so the stand-in never has one loaded: Ready() is false, Show() shows
// nothing, and Request() (which asks for the next one) loads none.
namespace services {

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    // A full-screen advertisement is loaded by the first provider or ready at the second's placement.
    virtual bool Ready() const { return false; }
    // Shows it; false when none could be shown.
    virtual bool Show() { return false; }
    // Asks the first provider for a fresh one, replacing the one it had.
    virtual void Request() {}
};

}  // namespace services
