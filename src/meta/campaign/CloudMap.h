#pragma once
// CloudMap: one cloud drifting over the campaign map. Type 0 falls a fixed step a frame and jumps back
// to the top below -8400; type 1 or more drifts across on a tween with a picture and speed drawn anew
// after every pass.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class CloudMap : public engine::Behaviour {
public:
    int type = 0;
    int speed = 0;
    std::vector<std::string> spriteCloud;  // at most five, one per entry of the speed table
    std::vector<int> speedCloudAll = {100, 130, 150, 160, 90};
    engine::Vector3 pos3{};

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Drift();
};
