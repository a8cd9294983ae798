#pragma once
// The owner of a context: the runner asks it for the context at every step.
namespace UtilityAI {

class IContext;

class IContextProvider {
public:
    virtual ~IContextProvider() = default;
    virtual IContext* GetContext() = 0;
};

}  // namespace UtilityAI
