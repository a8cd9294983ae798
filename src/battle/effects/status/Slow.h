#pragma once
// Slow: the attribute status whose modifier always acts on "add_speed", whatever the template names.
#include "battle/effects/AttributeStatus.h"

namespace Framework::Status {

class Slow : public AttributeStatus {
public:
    void StartStatus() override;
};

}  // namespace Framework::Status
