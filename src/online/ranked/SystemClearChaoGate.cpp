/*
 * Sends a finished chaos gate run to the back end and shows the result board once it is accepted.
 * SetUp starts the sequence, and Update carries it on: it reads the player's stored record, posts
 * this run, then reveals the board. One request at a time is held in request_, and step_ tells
 * which reply it will bring. Failures go through Fail, which shows a notice and returns to the
 * menu after a delay.
 */
#include "online/ranked/SystemClearChaoGate.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include "game/profile/GameManager.h"
#include "online/ranked/ChaosGateRules.h"
#include "online/ranked/RankedRecords.h"
#include "services/Platform.h"

void SystemClearChaoGate::Fields(engine::FieldVisitor& f) {
    f("textCurRound", textCurRound);
    f("textHightRound", textHightRound);
    f("textTime", textTime);
    f("textCoin", textCoin);
    f("board", board);
}

void SystemClearChaoGate::Awake() {
    // The section captures this and reads the fields when it is called, so it reports the current
    // step. OnDestroy has to remove it before the object is gone.
    dump_.Add(gameObject()->engine(), "chaosGateResult", [this] {
        // Indexed by the numeric value of step_, so the names must stay in the order of Step's
        // values.
        static constexpr const char* kSteps[] = {"waiting", "reading", "posting", "shown", "leaving"};
        nlohmann::ordered_json out;
        out["step"] = kSteps[static_cast<int>(step_)];
        out["rounds"] = numberRound;
        out["seconds"] = Time;
        out["best"] = HightRound;
        out["shownRounds"] = textCurRound ? textCurRound->text() : "";
        out["shownBest"] = textHightRound ? textHightRound->text() : "";
        out["shownTime"] = textTime ? textTime->text() : "";
        out["shownCoins"] = textCoin ? textCoin->text() : "";
        return out.dump();
    });
}

void SystemClearChaoGate::OnDestroy() {
    dump_.Remove(gameObject()->engine());
}

void SystemClearChaoGate::SetUp(const ModeOutcome& outcome) {
    // Only the first call counts; a repeat would restart the sequence and could post the run
    // twice.
    if (step_ != Step::Waiting) return;
    // A negative figure counts as no rounds, so -1 becomes 0.
    numberRound = static_cast<int>(std::max<std::int64_t>(outcome.figure, 0));
    // The chaos gate's clock counts up from 0: its reading is the run's whole seconds.
    Time = std::max(outcome.timeLeft, 0);
    if (auto* b = board.Get()) b->SetActive(false);
    calls_.ShowSpinner(gameObject());
    step_ = Step::Reading;
    const std::string url = ranked::RankedCalls::Url();
    // Without an address request_ stays empty. Finished treats that as done, so the next Update
    // reads it as Failed and shows the no-connection notice; offline play needs no branch of its
    // own.
    if (!url.empty())
        request_ =
            ranked::GetUserDataEndless(services::Platform::Get().http(), url, ranked::RankedCalls::UserId());
}

void SystemClearChaoGate::Update() {
    if ((step_ != Step::Reading && step_ != Step::Posting) || !ranked::RankedCalls::Finished(request_))
        return;
    // Taken out of the member first, because Post stores the next request there while this reply
    // is still in use.
    const std::shared_ptr<services::HttpRequest> reply = std::move(request_);
    // "-1" means "no record" only while reading. In reply to the post it comes through as Value
    // and is then turned down by IsCountedSuccess.
    const ranked::Reply read =
        reply ? ranked::ReadReply(*reply, step_ == Step::Reading) : ranked::Reply::Failed;
    // Each reply ends its own spinner; Post shows a new one for the second call.
    calls_.HideSpinner();
    if (read == ranked::Reply::Failed) return Fail(ranked::kNoticeNoConnection);
    if (read == ranked::Reply::Refused) return Fail(ranked::kNoticeRefused);
    if (step_ == Step::Reading) {
        if (read == ranked::Reply::Nothing) {
            // No record: the lobby registers a player before any run, so there is nothing to post to.
            step_ = Step::Leaving;
            OnclickHome();
            return;
        }
        const auto record = ranked::ParseChaoGateRecord(reply->Body());
        if (!record) return Fail(ranked::kNoticeRefused);
        // The stored best is from before this run, so the board shows the larger of the two: 12
        // stored and 15 cleared gives 15, while 9 cleared gives 12.
        HightRound = record->roundClear;
        Post();
        return;
    }
    // The board appears only after a counted success, so a run that was not accepted is not
    // presented as recorded.
    if (!ranked::IsCountedSuccess(reply->Body())) return Fail(ranked::kNoticeRefused);
    step_ = Step::Shown;
    if (auto* t = textCurRound.Get()) t->SetText(std::to_string(numberRound));
    if (auto* t = textHightRound.Get()) t->SetText(std::to_string(std::max(numberRound, HightRound)));
    if (auto* t = textTime.Get()) t->SetText(chaos_gate::RunTime(Time));
    ranked::RankedCalls::Reveal(board.Get());
}

// Runs only after the record was read. The coins shown depend on this run's rounds alone, not on
// the best. The team is taken from the profile at this moment and sent as JSON text within a form
// field.
void SystemClearChaoGate::Post() {
    if (auto* t = textCoin.Get()) t->SetText(std::to_string(chaos_gate::CoinsOfRun(numberRound)));
    GameManager& gm = GameManager::Get();
    step_ = Step::Posting;
    calls_.ShowSpinner(gameObject());
    request_ = ranked::PostEndless(services::Platform::Get().http(), ranked::RankedCalls::Url(),
                                   "SetUserDataEndless", ranked::RankedCalls::UserId(),
                                   {{"userName", gm.userName},
                                    {"roundClear", std::to_string(numberRound)},
                                    {"timeClear", std::to_string(Time)},
                                    {"formation", ranked::FormationChaoGate::OfTeam(gm).Json()}});
}

void SystemClearChaoGate::Fail(int notice) {
    engine::Log::Warning("chaos gate result: the run was not recorded (notice {})", notice);
    // Leaving makes Update return early during the delay, so the failure is handled once and the
    // banner has time to be read.
    step_ = Step::Leaving;
    calls_.Banner(gameObject(), notice);
    Invoke([this] { OnclickHome(); }, kHomeDelay);
}

// Index 0 asks the menu to open no lobby.
void SystemClearChaoGate::OnclickHome() {
    ranked::LeaveForMenu(gameObject(), 0);
}

// Leaves by the same route as OnclickHome, but the index has the menu reopen a lobby; no new run
// starts from here.
void SystemClearChaoGate::OnclickReplay() {
    ranked::LeaveForMenu(gameObject(), kReplayIndex);
}

ENGINE_COMPONENT(SystemClearChaoGate);
ENGINE_METHOD(SystemClearChaoGate, OnclickHome);
ENGINE_METHOD(SystemClearChaoGate, OnclickReplay);
