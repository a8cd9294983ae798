#pragma once
// Lengthens the durations of the statuses a buff skill or buff task gives, by a percentage, through the
// battle's template ledger under the giver's source (so repeated calls replace, never compound).
namespace Framework::Skills {

class TemplateScaling;

class IBuffDuration {
public:
    virtual ~IBuffDuration() = default;
    virtual void BuffDuration(float percentage, TemplateScaling& scaling, const void* source) = 0;
};

}  // namespace Framework::Skills
