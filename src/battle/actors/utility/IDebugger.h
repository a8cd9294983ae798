#pragma once
// Watches one choice of a brain: told when the choice starts, which qualifier each selector picked and
// the mapped score of every scorer.
namespace UtilityAI {

class ContextualScorer;
class Qualifier;
class Selector;

class IDebugger {
public:
    virtual ~IDebugger() = default;
    virtual void FrameReset() = 0;
    virtual void BestQualifier(Qualifier* qualifier, Selector* parentSelector) = 0;
    virtual void ContextualScorer(UtilityAI::ContextualScorer* scorer, float score) = 0;
};

}  // namespace UtilityAI
