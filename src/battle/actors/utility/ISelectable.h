#pragma once
// A node of the brain tree that can pick the qualifier whose action is to run.
namespace UtilityAI {

class IContext;
class Qualifier;

class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual Qualifier* Select(IContext& context) = 0;
};

}  // namespace UtilityAI
