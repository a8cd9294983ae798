#pragma once
// SystemClearChaoGate: the result of a chaos-gate run ("UIGP/systemClearChaoGate"), opened by the battle
// with the rounds reached and the run's seconds. It pays nothing (the battle credited the round coins):
// it reads the player's stored best run, posts this run as the player's record, and only once the post
// is stored shows the board with the rounds, the best, the time and the coins the run earned. A missing
// record goes home at once; a refusal or no connection shows its notice and goes home a second later.
// Home goes to the main menu, Replay to the menu that reopens the chaos-gate lobby.
#include <memory>

#include "engine/Ref.h"
#include "flow/results/IModeResult.h"
#include "online/ranked/RankedCalls.h"
#include "services/HttpRequest.h"
#include "ui/kit/Screen.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class SystemClearChaoGate : public ravude::ui::Screen, public IModeResult {
public:
    static constexpr const char* kTemplate = "UIGP/systemClearChaoGate";
    static constexpr float kHomeDelay = 1;
    static constexpr int kReplayIndex = 1;  // GameManager::indexMain of the chaos gate

    SystemClearChaoGate() : Screen({.openFrom = 1}) {}

    engine::Ref<engine::Text> textCurRound, textHightRound, textTime, textCoin;
    engine::Ref<engine::GameObject> board;

    void SetUp(const ModeOutcome& outcome) override;
    void OnclickHome();
    void OnclickReplay();

    // What the screen is doing: reading the best run, posting this one, shown, or on its way home.
    enum class Step { Waiting, Reading, Posting, Shown, Leaving };
    Step CurrentStep() const { return step_; }
    int Rounds() const { return numberRound; }
    int Best() const { return HightRound; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    bool CanBack() const override { return false; }

private:
    void Post();
    void Fail(int notice);

    int numberRound = 0, Time = 0, HightRound = 0;
    Step step_ = Step::Waiting;
    std::shared_ptr<services::HttpRequest> request_;
    ranked::RankedCalls calls_;
    ranked::RankedDump dump_;
};
