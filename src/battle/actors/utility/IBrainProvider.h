#pragma once
// Something that names the utility brain it runs.
namespace UtilityAI {

class Brain;

class IBrainProvider {
public:
    virtual ~IBrainProvider() = default;
    virtual Brain* GetBrain() const = 0;
};

}  // namespace UtilityAI
