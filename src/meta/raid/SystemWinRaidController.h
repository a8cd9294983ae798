#pragma once
// SystemWinRaidController: the raid result (template "UIGP/systemWinRaid"), opened by the stage window once
// a raid is paid. In one pass it does what a won battle and its win screen do together: it kills every
// monster of the stage's wave row with the battle's drop rolls, credits the stage reward for five stars and
// the kills' gold and soul stones, gives the team heroes their share of the kills' experience, raises the
// mission events, and then plays a short win presentation, during which the hero team gets its experience.
// Items won while the bag is full go to one device mail instead of being lost. Nothing is saved here.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/IStageWindow.h"
#include "meta/raid/RaidRules.h"
#include "ui/kit/Screen.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class RaidHeroSlot;
class ResultDropCell;
class StageInfo;

class SystemWinRaidController : public ravude::ui::Screen, public IWinRaid {
public:
    static constexpr const char* kTemplate = "UIGP/systemWinRaid";

    SystemWinRaidController() : Screen({.openFrom = 0.5f, .openSeconds = 0.25f}) {}

    int curStage = 0;
    int countStar = 0;
    int _totalCoin = 0, _totalSoul = 0;
    int _totalExp = 0;
    int _energy = 0;
    std::shared_ptr<StageInfo> _stageInfo;
    engine::Ref<engine::GameObject> _windowStage;
    raid::Kills kills;  // what the simulated kills gave
    int stageCoin = 0;  // the stage reward's coins (before the double-coin extra)
    int petBonus = 0;
    int doubleCoin = 0;
    int heroExp = 0;  // each team hero's share
    bool isWin = false;

    // Widgets.
    engine::Ref<engine::GameObject> animWin, board, dropAnchor, badgeX2;
    engine::Ref<ResultDropCell> dropCell;
    std::vector<engine::Ref<engine::GameObject>> stars;
    std::vector<engine::Ref<RaidHeroSlot>> heroSlots;
    engine::Ref<engine::Image> avatar, clipExpTeam;
    engine::Ref<engine::Text> textCoin, textSoul, textCoinX2, textExpStage, textLevelTeam, textExpLevelTeam;

    void SetRaid(int stage, std::shared_ptr<StageInfo> stageInfo, engine::GameObject* windowStage) override;
    void OnclickClose();

    // The win animation has completed: the hero-team experience and the stars (first time only).
    void AfterAnim();
    bool Credited() const { return credited_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
    // The board opens once the win animation and the stars have played.
    void OpenMotion(std::function<void()> shown) override { boardShown_ = std::move(shown); }
    bool CanBack() const override { return board.Get() && board.Get()->activeSelf(); }
    void PreClose() override;

private:
    void SetHeroSlots();
    void SimulateAndShareExp();
    void CreditCoinAndSoul();
    void RaiseMissions();
    void MailLostItems();
    void ShowDrops();
    void TeamExpStep();
    void DrawTeamExp();
    void DrawHeroSlot(size_t slot, int idHr);
    void ShowStars();

    bool credited_ = false;
    std::function<void()> boardShown_;
};
