#pragma once
// ShowCotTruyen: the story intro. It types the first story text out letter by letter, holds it, fades it
// out, fades the second and third texts in and out the same way, and then starts the campaign battle
// through the loading gate.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

class ShowCotTruyen : public engine::Behaviour {
public:
    static constexpr float kHold = 2.5f, kFade = 1.5f, kFadeInDelay = 0.2f;
    static constexpr int kTexts = 3;

    int countTut = 0;
    engine::Ref<engine::Text> textHT;

    void Fields(engine::FieldVisitor& f) override;
    void Start() override { ShowTextTut(); }

    void ShowTextTut();
    void FinishText();
    void AfterFinishText();
    void CompleteFade();

    const std::string& curText() const { return curText_; }

private:
    engine::Routine ShowTextTuTu();
    void FadeTo(float alpha, float delay, void (ShowCotTruyen::*then)());

    engine::RoutineId typing_{};
    bool typingRuns_ = false;
    std::string curText_, FullText_;
    int afterFinish_ = 0;
};
