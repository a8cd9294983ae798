#pragma once
// A data asset: a shared, mutable object loaded from content/ by Resources (brains, decisions,
// skeleton data, sprites, configuration). Subclasses register with ENGINE_ASSET and list their Fields.
#include <string>

#include "engine/Object.h"

namespace engine {

class Asset : public Object {
public:
    const std::string& path() const { return path_; }
    // Called once after its fields are read (check or derive values here).
    virtual void OnLoaded() {}

private:
    friend class Resources;
    std::string path_;
};

}  // namespace engine
