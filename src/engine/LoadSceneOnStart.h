#pragma once
// Loads another scene once its own scene has started: a boot scene sets up the services that live
// across scenes, then hands over.
#include <string>

#include "engine/Component.h"

namespace engine {

class LoadSceneOnStart : public Behaviour {
public:
    std::string scene;
    void Fields(FieldVisitor& f) override;
    void Start() override;
};

}  // namespace engine
