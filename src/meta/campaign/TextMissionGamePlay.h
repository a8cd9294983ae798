#pragma once
// TextMissionGamePlay: writes a campaign stage's three mission lines and its hard and hell challenge
// lines into a screen, the challenge lines coloured for the current difficulty.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TextMissionGamePlay : public engine::Behaviour {
public:
    int curStage = 0;
    std::vector<engine::Ref<engine::Text>> textMission;  // [3]
    engine::Ref<engine::Text> textChallengeHard, textChallengeHell;
    engine::Ref<engine::Image> ImageIconHard, ImageIconHell;
    std::string _text;

    void SetNameMission(int curStg);
    void SetNamePerMission(int curStg, int id);
    void HideText();
    void SetText(int id);
    void SetTextChallenge(int curstage, int isGP);
    std::string TextChallenge(int stg, int HH);

    void Fields(engine::FieldVisitor& f) override;
};
