/*
 * Fills the text labels of a screen with a stage's missions and challenges, taking the sentences
 * and colours from stage_mission_text. SetNameMission writes all three mission lines at once;
 * HideText and SetNamePerMission let a screen bring them up one at a time. Labels and icons that
 * are not set are skipped.
 */
#include "meta/campaign/TextMissionGamePlay.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/campaign/StageMissionText.h"
#include "services/Platform.h"

void TextMissionGamePlay::Fields(engine::FieldVisitor& f) {
    f("curStage", curStage);
    f("textMission", textMission);
    f("textChallengeHard", textChallengeHard);
    f("textChallengeHell", textChallengeHell);
    f("ImageIconHard", ImageIconHard);
    f("ImageIconHell", ImageIconHell);
}

void TextMissionGamePlay::SetNameMission(int curStg) {
    curStage = curStg;
    for (int id = 0; id < 3; ++id) SetText(id);
}

void TextMissionGamePlay::SetNamePerMission(int curStg, int id) {
    curStage = curStg;
    if (id >= 0 && static_cast<size_t>(id) < textMission.size())
        if (auto* t = textMission[static_cast<size_t>(id)].Get()) t->gameObject()->SetActive(true);
    SetText(id);
}

void TextMissionGamePlay::HideText() {
    for (auto& ref : textMission)
        if (auto* t = ref.Get()) t->gameObject()->SetActive(false);
}

void TextMissionGamePlay::SetText(int id) {
    if (id < 0 || static_cast<size_t>(id) >= textMission.size()) return;
    const std::string line =
        stage_mission_text::MissionLine(services::Platform::Get().localization(), curStage, id);
    // An empty line means a stage, slot or mission kind out of range; the label then keeps its
    // former text. The challenge labels differ, as SetTextChallenge writes an empty line too.
    if (line.empty()) return;
    if (auto* t = textMission[static_cast<size_t>(id)].Get()) t->SetText(line);
}

std::string TextMissionGamePlay::TextChallenge(int stg, int HH) {
    _text = stage_mission_text::ChallengeLine(services::Platform::Get().localization(), stg, HH);
    return _text;
}

void TextMissionGamePlay::SetTextChallenge(int curstage, int isGP) {
    if (auto* t = textChallengeHard.Get()) t->SetText(TextChallenge(curstage, 0));
    if (auto* t = textChallengeHell.Get()) t->SetText(TextChallenge(curstage, 1));
    const int difficulty = GameManager::Get().key_EasyHardHelll;
    engine::Color c;
    // The colour is written only when the call returns true, so for a difficulty outside 0 to 2
    // the labels and icons keep the colours they had.
    if (stage_mission_text::ChallengeColor(difficulty, 0, c))
        if (auto* t = textChallengeHard.Get()) t->SetColor(c);
    if (stage_mission_text::ChallengeColor(difficulty, 1, c))
        if (auto* t = textChallengeHell.Get()) t->SetColor(c);
    // The icons are coloured only for isGP 1; the stage window passes 0.
    if (isGP != 1) return;
    if (stage_mission_text::ChallengeIconColor(difficulty, 0, c))
        if (auto* i = ImageIconHard.Get()) i->SetColor(c);
    if (stage_mission_text::ChallengeIconColor(difficulty, 1, c))
        if (auto* i = ImageIconHell.Get()) i->SetColor(c);
}

ENGINE_COMPONENT(TextMissionGamePlay);
