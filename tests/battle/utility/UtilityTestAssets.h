#pragma once
// Test-only brain parts: a scorer with a settable raw score and an action that writes its calls into a
// shared journal, and a context provider over a plain context.
#include <string>
#include <vector>

#include "battle/actors/utility/Action.h"
#include "battle/actors/utility/ContextualScorer.h"
#include "battle/actors/utility/IContext.h"
#include "battle/actors/utility/IContextProvider.h"
#include "battle/actors/utility/InputScorer.h"
#include "battle/actors/utility/Qualifier.h"

namespace uaitest {

class FixedScorer : public UtilityAI::ContextualScorer {
public:
    float raw = 0;
    explicit FixedScorer(float value = 0, bool identityCurve = true) : raw(value) {
        if (identityCurve) mapping = UtilityAI::ResponseCurve::Linear(0, 0, 10, 10);
    }
    float RawScore(UtilityAI::IContext&) override { return raw; }
};

// A qualifier whose score is set directly (NaN included), to test selection apart from scoring.
class FixedQualifier : public UtilityAI::Qualifier {
public:
    float score = 0;
    float Score(UtilityAI::IContext&) override { return score; }
};

class JournalAction : public UtilityAI::Action {
public:
    JournalAction(std::string name, std::vector<std::string>* journal)
        : name_(std::move(name)), journal_(journal) {}
    void Begin(UtilityAI::IContext&) override { journal_->push_back(name_ + ".begin"); }
    void Execute(UtilityAI::IContext&) override { journal_->push_back(name_ + ".execute"); }
    void Stop(UtilityAI::IContext&) override { journal_->push_back(name_ + ".stop"); }

private:
    std::string name_;
    std::vector<std::string>* journal_;
};

// Rates an int input by a table lookup (missing entries rate 0).
class TableInputScorer : public UtilityAI::InputScorer<int> {
public:
    std::vector<float> scores;
    float Score(UtilityAI::IContext&, const int& input) override {
        return input >= 0 && input < static_cast<int>(scores.size()) ? scores[input] : 0.0f;
    }
};

class PlainContext : public UtilityAI::IContext {};

class PlainProvider : public UtilityAI::IContextProvider {
public:
    PlainContext context;
    UtilityAI::IContext* GetContext() override { return &context; }
};

}  // namespace uaitest
