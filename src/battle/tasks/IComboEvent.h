#pragma once
// A combo node that tells listeners after each of its combo hits.
#include "engine/ui/UiEvent.h"

namespace Framework::Tasks {

class IComboEvent {
public:
    virtual ~IComboEvent() = default;
    virtual engine::UiEvent<>& EndPerComboHitEvent() = 0;
};

}  // namespace Framework::Tasks
