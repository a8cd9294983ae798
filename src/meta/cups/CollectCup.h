#pragma once
// CollectCup: the cup-card screen of a five-star stage (template "SelectMap/CollectCup"), opened by the
// stage window's chest button. The cup flies in and breaks, three face-down cards are dealt, and two of them
// turn for free; the third turns after a rewarded video when one is ready, else it is greyed. Each turned
// card draws one entry of the stage's cup text for the difficulty and credits it at once; the first turned
// card marks the chest collected. OK closes the screen and tells the stage window.
#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/data/CupData.h"
#include "ui/kit/Screen.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace services {
class RewardedVideo;
}
class StageInfo;

class CollectCup : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/CollectCup";

    CollectCup();
    ~CollectCup() override;

    int curstage = 0;
    std::vector<engine::Ref<engine::GameObject>> card;         // the card buttons
    engine::Ref<engine::GameObject> BGMo;                      // the dimming background (fades in to the dim)
    std::vector<engine::Ref<engine::Image>> IconBonus;         // the reward icon on each face
    std::vector<engine::Ref<engine::Text>> textBonus;          // the amount on each face
    std::vector<engine::Ref<engine::GameObject>> allHideCard;  // each card's face
    std::vector<engine::Ref<engine::GameObject>> btnvideo;     // each card's open-with-a-video button
    engine::Ref<engine::GameObject> _WindowStage;              // the stage window that opened the screen
    engine::Ref<engine::GameObject> CupFake;                   // the cup picture that flies in and breaks
    engine::Ref<engine::GameObject> btnOK;
    // The reward icons by cup reward type 0 to 5.
    std::vector<std::string> spriteBonus;
    std::array<int, 3> isReceive{};
    int countReceive = 0;
    int idBonusCup = -1;
    float value = 0;
    std::vector<int> _listTam;  // the cup entries not yet drawn, ascending
    CupData _cupData;
    std::shared_ptr<StageInfo> _stageInfo;
    int idOpenCardVideo = -1;
    // The rewarded videos; the stand-in by default (never ready).
    std::shared_ptr<services::RewardedVideo> ads;

    // Hand-over from the stage window, before the screen starts.
    void SetCup(int stage, std::shared_ptr<StageInfo> stageInfo, engine::GameObject* windowStage);

    void OnclickOpenCard(int id);
    void WatchVideo(int id);
    void OpenCardVideo();
    void OnclickOk() { Close(); }

    // The cards have been dealt and can be turned.
    bool Dealt() const { return dealt_; }
    // Whether the cup text of the difficulty could be read (else no card turns; OK closes).
    bool CupReadable() const { return readable_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PreShow() override;
    // Escape closes as OK does, once OK shows.
    bool CanBack() const override { return btnOKShown(); }
    void PreClose() override;

private:
    void TurnCard(int id);
    void BreakCup();
    void DealCards();
    void OpenCard(int id, int type, int amount);
    void CalculateReceive();
    void SetCardTappable(int id, bool on);
    void ShowOk();
    bool btnOKShown() const;

    bool dealt_ = false;
    bool readable_ = false;
};
