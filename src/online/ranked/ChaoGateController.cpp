/*
 * Runs the chaos gate lobby as a chain of back end calls that are polled every frame. PreShow
 * hides the frames and asks for the record; each request goes through Begin into pending_, and
 * Update hands finished ones to Finished, which updates the figures or begins the next call. A
 * known player may need a Refresh, a new one goes through the name, Lookup and Create. Button
 * handlers mostly just start calls, and keys and rewards change when the reply is read. Once lost_
 * is set, no further call starts and no further reply is handled.
 */
#include "online/ranked/ChaoGateController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include "framework/events/EventManager.h"
#include "game/profile/GameManager.h"
#include "online/arena/ArenaProtocol.h"
#include "online/arena/BoardHistory.h"
#include "online/ranked/ChaosGateRules.h"
#include "online/ranked/RankRewardBoard.h"
#include "online/ranked/RankedParts.h"
#include "online/ranked/ShopChaoGateController.h"
#include "services/Clock.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"
#include "ui/rewards/DialogInfoMaterial.h"
#include "ui/rewards/NotificeReward.h"

namespace {

// An account that has not chosen its public name yet.
bool NameMissing(const std::string& name) {
    // "user_" counts anywhere in the name, not only at its start. ProfileRules::NeedsName makes
    // the same test, so a change to one has to be made in the other too.
    return name.empty() || name.find("user_") != std::string::npos;
}

}  // namespace

// Pairs each reference with the name it is visited under. A new reference has to be added here as
// well, or the visitor never sees it.
void ChaoGateController::Fields(engine::FieldVisitor& f) {
    f("TextKey", TextKey);
    f("TextCoinChao", TextCoinChao);
    f("textMyRankingNow", textMyRankingNow);
    f("textRankReward", textRankReward);
    f("_resetTimeTxt", _resetTimeTxt);
    f("UIShop", UIShop);
    f("UIRank", UIRank);
    f("UIReward", UIReward);
    f("_btnClaim", _btnClaim);
    f("rowParent", rowParent);
    f("rowTemplate", rowTemplate);
    f("teamIcons", teamIcons);
    f("_shop", _shop);
    f("top", top);
    f("left", left);
    f("right", right);
    f("_rewardBoard", _rewardBoard);
}

void ChaoGateController::Awake() {
    // The function reads the live members each time it is called and holds this, so OnDestroy has
    // to take it off the engine before the lobby goes.
    dump_.Add(gameObject()->engine(), "chaosGateLobby", [this] {
        nlohmann::ordered_json out;
        out["keys"] = numberKey;
        out["rank"] = yourRank;
        out["isReward"] = isReward;
        out["rankReward"] = rankReward;
        out["busy"] = Busy();
        out["spinner"] = calls_.SpinnerShown();
        out["nameAsked"] = nameAsked_;
        out["rowsShown"] = RowsShown();
        out["coins"] = GameManager::Get().totalCoinChao;
        return out.dump();
    });
}

void ChaoGateController::OnDestroy() {
    dump_.Remove(gameObject()->engine());
}

void ChaoGateController::SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* point) {
    menu_ = menu;
    menuPoint_ = point;
}

// Spinner, banners and most popups go under the menu's point when there is one, so they do not
// hang on a lobby that may be closing. ConnectionLost relies on this: it shows its banner and
// closes the lobby right after.
engine::GameObject* ChaoGateController::Anchor() const {
    return menuPoint_ ? menuPoint_ : gameObject();
}

void ChaoGateController::PreShow() {
    // The frames wait out of sight until the record is answered.
    using ravude::ui::FrameSlides;
    // The frames must be added before PutAway, which works on the set gathered here, as do the
    // later slides in and out.
    slides_.Add(top.Get(), FrameSlides::kAboveTop);
    slides_.Add(left.Get(), FrameSlides::kOffLeft);
    slides_.Add(right.Get(), FrameSlides::kOffRight);
    slides_.PutAway();
    ravude::ui::SetActive(UIShop.Get(), false);
    ravude::ui::SetActive(UIRank.Get(), false);
    ravude::ui::SetActive(UIReward.Get(), false);
    ravude::ui::SetActive(_btnClaim.Get(), false);
    // The template only serves as the original that FillTop copies, so it stays hidden itself.
    if (auto* row = rowTemplate.Get()) row->SetActive(false);
    ShowTeam();
    SetText();
    // The countdown to the next daily reset, a display only: the back end decides the refresh.
    const services::Clock::Civil now = services::Clock::ToCivil(services::Platform::Get().clock().LocalNow());
    // Taken from the device's local time once per opening; after that Tick only counts down.
    _timeCD = chaos_gate::SecondsToReset(now.hour, now.minute, now.second);
    // A timer left from an earlier showing would make Tick run twice a second and the countdown go
    // at double speed.
    if (timer_) CancelInvoke(timer_);
    timer_ = InvokeRepeating([this] { Tick(); }, 0, 1);
    const std::string url = ranked::RankedCalls::Url();
    // Without a back end address the request is null, which Begin turns into a lost connection.
    Begin(Call::Record, url.empty() ? nullptr
                                    : ranked::GetUserDataEndless(services::Platform::Get().http(), url,
                                                                 ranked::RankedCalls::UserId()));
}

void ChaoGateController::SlideIn() {
    // Several replies can lead here, such as a refused record or an answered refresh; only the
    // first one moves the frames.
    if (slidIn_) return;
    slidIn_ = true;
    slides_.Slide(ravude::ui::FrameSlides::In, ravude::ui::FrameSlides::kEntry);
}

void ChaoGateController::CloseMotion(std::function<void()> closed) {
    slides_.Slide(ravude::ui::FrameSlides::Away, ravude::ui::FrameSlides::kExit, std::move(closed));
}

void ChaoGateController::OnclickModify() {
    // The lobby passes itself as the team's owner; SetAgainPower then redraws the icons through
    // ShowTeam.
    ravude::ui::OpenTeamModify(Anchor(), this);
}

void ChaoGateController::Tick() {
    // The count may run below 0; Countdown then keeps showing 0:00:00, and a new count starts only
    // with the next PreShow.
    --_timeCD;
    ravude::ui::SetText(_resetTimeTxt.Get(), chaos_gate::Countdown(_timeCD));
}

// Update calls this every frame, so code that changes the keys or the chaos coins, the shop
// included, need not redraw them.
void ChaoGateController::SetText() {
    ravude::ui::SetText(TextKey.Get(), std::to_string(numberKey));
    ravude::ui::SetText(TextCoinChao.Get(), std::to_string(GameManager::Get().totalCoinChao));
}

void ChaoGateController::ShowTeam() {
    const GameManager& gm = GameManager::Get();
    for (std::size_t slot = 0; slot < teamIcons.size(); ++slot) {
        // -1 marks an empty slot, and icons beyond the end of the team list count as empty too.
        const int hero = slot < gm.ravudeBattle.size() ? gm.ravudeBattle[slot] : -1;
        engine::Image* icon = teamIcons[slot].Get();
        ravude::ui::SetActive(icon, hero >= 0);
        if (icon && hero >= 0) icon->SetSprite("IconHero/iconHero-" + std::to_string(hero));
    }
}

// One call at a time of each kind; the spinner shows while any is out. A call that cannot start (no back
// end) counts as a transport failure.
void ChaoGateController::Begin(Call call, std::shared_ptr<services::HttpRequest> request) {
    if (lost_) return;
    if (!request) {
        engine::Log::Warning("chaos gate: no back end to ask");
        ConnectionLost();
        return;
    }
    // A new request of the same kind replaces the one still out, whose reply is then never read.
    // That is fine for the rank lists, but Spend and Claim check pending_ first, because their
    // replies must not be missed.
    pending_[call] = std::move(request);
    calls_.ShowSpinner(Anchor());
}

void ChaoGateController::Update() {
    SetText();
    // Finished replies are moved out of the map before they are handled, since handling one can
    // add a call through Begin or clear the map through ConnectionLost.
    std::vector<std::pair<Call, std::shared_ptr<services::HttpRequest>>> done;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (!it->second->Done()) {
            ++it;
            continue;
        }
        done.emplace_back(it->first, std::move(it->second));
        it = pending_.erase(it);
    }
    // The spinner goes before the replies are handled, so that a follow-up call can show it again:
    // after Lookup it is hidden here and Register brings it back.
    if (!done.empty() && pending_.empty()) calls_.HideSpinner();
    for (const auto& [call, reply] : done) {
        // An earlier reply of the same frame may have lost the connection; the remaining ones are
        // then dropped.
        if (lost_) return;
        Finished(call, *reply);
    }
}

// No connection: notice 22, and the lobby goes (the refresh alone fails quietly).
void ChaoGateController::ConnectionLost() {
    if (lost_) return;
    // Set before anything else, so that further failures return at once and the player gets one
    // banner.
    lost_ = true;
    calls_.HideSpinner();
    pending_.clear();
    calls_.Banner(Anchor(), ranked::kNoticeNoConnection);
    CloseAtOnce();
}

void ChaoGateController::Finished(Call call, const services::HttpRequest& reply) {
    GameManager& gm = GameManager::Get();
    const std::string& body = reply.Body();
    // For these three calls an empty answer is a normal result: no record yet, no rank, or no
    // reward left to claim.
    const bool hasNothing = call == Call::Record || call == Call::MyRank || call == Call::Claim;
    const ranked::Reply read = ranked::ReadReply(reply, hasNothing);
    // Handled ahead of the failure checks, because a failed refresh must neither close the lobby
    // nor show a banner.
    if (call == Call::Refresh) {
        if (read == ranked::Reply::Value && body == "1") {
            // Clearing both makes the first paid shop refresh cost the first price again and lets
            // PrepareOffers roll new offers.
            gm.countRefreshChaoGate = 0;
            gm.checkItemChaoGate = 0;
            // The key count is set to 1, not raised by 1, so keys left from before do not add up.
            numberKey = 1;
        }
        // The frames slide in whatever the answer was, because the Record reply left that to this
        // one.
        SlideIn();
        return;
    }
    // The lookup has the arena's reply format, so ArenaProtocol judges it and it leaves before
    // read is looked at.
    if (call == Call::Lookup) {
        const ArenaProtocol::LookupReply place = ArenaProtocol::ReadLookup(ArenaProtocol::ReplyOf(reply));
        if (place.outcome == ArenaProtocol::Outcome::Failed) {
            engine::Log::Error("Error : {}", reply.Error());
            return ConnectionLost();
        }
        // A refused lookup ends the registration here; no Create call is sent.
        if (place.outcome != ArenaProtocol::Outcome::Ok)
            return calls_.Banner(Anchor(), ranked::kNoticeRefused);
        // Register sends both values, so they have to be stored before it runs.
        Mycountry = place.country;
        MytimeZone = place.timeZone;
        return Register();
    }
    if (read == ranked::Reply::Failed) return ConnectionLost();
    if (read == ranked::Reply::Refused) {
        // A lobby without data still slides in: its top bar holds the way back.
        if (call == Call::Record) SlideIn();
        return calls_.Banner(Anchor(), ranked::kNoticeRefused);
    }
    switch (call) {
        case Call::Record:
            // No record means a new player. With a usable name the registration starts at once,
            // otherwise the dialog's name starts it through AcceptName.
            if (read == ranked::Reply::Nothing) {
                if (NameMissing(gm.userName))
                    AskName();
                else
                    Send(gm.userName);
                SlideIn();
                return;
            }
            ReadRecord(body);
            // A refresh the record asked for is answered first.
            if (!pending_.count(Call::Refresh)) SlideIn();
            return;
        case Call::Create:
            if (!ranked::IsCountedSuccess(body)) return calls_.Banner(Anchor(), ranked::kNoticeRefused);
            // The new record is not read back, so its starting values are set here by hand.
            numberKey = 1;
            yourRank = 0;
            return;
        case Call::Top: {
            const auto rows = ranked::ParseTopRank(body);
            // The view opens even when the list cannot be parsed; its rows then stay as they were.
            ravude::ui::SetActive(UIRank.Get(), true);
            if (rows) FillTop(*rows);
            return;
        }
        case Call::MyRank:
            // An unreadable rank counts as unranked. Apart from the 0 of a new record, this reply
            // is the one place that sets the rank.
            yourRank = read == ranked::Reply::Nothing ? 0 : ranked::ReadRank(body).value_or(0);
            return;
        case Call::Claim: {
            if (read == ranked::Reply::Nothing) return calls_.Banner(Anchor(), ranked::kNoticeTaken);
            const auto rank = ranked::ReadRank(body);
            if (!rank) return calls_.Banner(Anchor(), ranked::kNoticeRefused);
            // The back end answers with a rank, not with amounts; the amounts come from the local
            // band table. Rank 5, for example, pays 15 coins and 2 gems.
            const chaos_gate::RankReward paid = chaos_gate::PayRankReward(gm, *rank);
            coinChaoReward = paid.coins;
            gemReward = paid.gems;
            // Blocks another claim in OnclickClaimReward from here on.
            isReward = 0;
            ravude::ui::SetActive(_btnClaim.Get(), false);
            // The reward is already in the profile at this point, so a popup that does not open
            // costs the player nothing.
            if (auto* popup = ravude::ui::Screen::OpenOn<NotificeReward>(Anchor()))
                popup->SetReward(0, 0, coinChaoReward, gemReward, "");
            return;
        }
        case Call::Spend:
            if (!ranked::IsCountedSuccess(body)) return calls_.Banner(Anchor(), ranked::kNoticeRefused);
            // The run is loaded only after the back end has accepted the spent key. numberKey is
            // left alone, as the lobby's scene is being replaced.
            gm.indexLoading = 2;
            EventManager::TriggerEvent("MissionEvent", 8, 1);
            EventManager::TriggerEvent("MissionSystem", 1009, 1);
            gameObject()->engine().scenes().LoadScene("Loading");
            return;
        // Both calls returned further up; they are listed so that the switch names every Call
        // value.
        case Call::Refresh:
        case Call::Lookup:
            return;
    }
}

void ChaoGateController::ReadRecord(const std::string& body) {
    GameManager& gm = GameManager::Get();
    // Without a usable name the record is left unread and the keys keep their value; the name
    // dialog leads on to the registration instead.
    if (NameMissing(gm.userName)) return AskName();
    const auto record = ranked::ParseChaoGateRecord(body);
    if (!record) return calls_.Banner(Anchor(), ranked::kNoticeRefused);
    numberKey = record->goldKey;
    isReward = record->isReward;
    rankReward = record->rankReward;
    ravude::ui::SetActive(_btnClaim.Get(), isReward == 1);
    // Beginning the refresh here puts it into pending_, which is how Finished knows to hold the
    // frames back.
    if (record->isRefresh == 1)
        Begin(Call::Refresh, ranked::PostEndless(services::Platform::Get().http(), ranked::RankedCalls::Url(),
                                                 "UserRefresh", ranked::RankedCalls::UserId()));
}

void ChaoGateController::AskName() {
    nameAsked_ = true;
    // The dialog gets the lobby as its name owner, and the chosen name comes back through
    // AcceptName, which runs Send.
    if (auto* entry = ravude::ui::Screen::OpenOn<EnterNameChaoGate>(Anchor())) entry->_InfoChar = this;
}

// Registration: the name first, then the player's place from the country and time-zone lookup (the
// arena's), then the record with the team as the run's formation; one key to start with.
void ChaoGateController::Send(const std::string& name) {
    // Kept for Register, which runs only after the lookup has answered. The name is in the profile
    // from now on, even if the registration fails later.
    MyName = name;
    GameManager::Get().userName = name;
    Begin(Call::Lookup,
          ArenaProtocol::LookupPlace(services::Platform::Get().http(), ranked::RankedCalls::Url()));
}

void ChaoGateController::Register() {
    // All values travel as text. The formation is the team as it stands now, and both run results
    // start at 0.
    Begin(Call::Create,
          ranked::PostEndless(services::Platform::Get().http(), ranked::RankedCalls::Url(),
                              "CreateUserDataEndless", ranked::RankedCalls::UserId(),
                              {{"userName", MyName},
                               {"roundClear", "0"},
                               {"timeClear", "0"},
                               {"formation", ranked::FormationChaoGate::OfTeam(GameManager::Get()).Json()},
                               {"country", Mycountry},
                               {"timeZone", MytimeZone}}));
}

void ChaoGateController::OnclickStart() {
    GameManager& gm = GameManager::Get();
    // This only checks the count the lobby knows; the back end has the last word through the Spend
    // reply.
    if (numberKey < 1) return calls_.Banner(Anchor(), ranked::kNoticeNoKey);
    bool empty = true;
    // Only the first three slots count as the attack team.
    for (std::size_t slot = 0; slot < 3 && slot < gm.ravudeBattle.size(); ++slot)
        if (gm.ravudeBattle[slot] != -1) empty = false;
    if (empty) {
        // The first start with an empty team puts hero 0 in; the next tap starts.
        if (!gm.ravudeBattle.empty()) gm.ravudeBattle[0] = 0;
        ShowTeam();
        return;
    }
    // A second tap while the first is unanswered would ask the back end for another key.
    if (pending_.count(Call::Spend)) return;
    Begin(Call::Spend, ranked::PostEndless(services::Platform::Get().http(), ranked::RankedCalls::Url(),
                                           "DecreaseEnergy", ranked::RankedCalls::UserId()));
}

void ChaoGateController::OnclickShop() {
    ravude::ui::SetActive(UIShop.Get(), true);
}

void ChaoGateController::OnclickRank() {
    const std::string url = ranked::RankedCalls::Url();
    if (url.empty()) return ConnectionLost();
    // Both calls go out together and may be answered in either order; the view opens with the Top
    // reply.
    Begin(Call::Top, ranked::GetTopRankEndless(services::Platform::Get().http(), url));
    Begin(Call::MyRank,
          ranked::GetUserRankEndless(services::Platform::Get().http(), url, ranked::RankedCalls::UserId()));
}

void ChaoGateController::OnclickCloseShopAndRank() {
    ravude::ui::SetActive(UIRank.Get(), false);
    ravude::ui::SetActive(UIShop.Get(), false);
    ravude::ui::SetActive(UIReward.Get(), false);
}

void ChaoGateController::OnclickViewReward() {
    ravude::ui::SetActive(UIReward.Get(), true);
    // The board shows the same bands that PayRankReward pays from, so the two cannot differ.
    if (auto* board = _rewardBoard.Get()) board->Show(chaos_gate::RankBands());
    // The ranking texts are written only when this view opens; a rank that arrives later shows at
    // the next opening.
    SetTextRanking();
}

void ChaoGateController::ShowInfoChaosGate() {
    GameManager::ShowInfoMode(ravude::ui::Localized("UIText/txt_AUI_ChaoGate"),
                              ravude::ui::Localized("DailyDungeon/Des_ChaosGate"), Anchor());
}

void ChaoGateController::ShowInfoItem(int id) {
    DialogInfoMaterial::Open(gameObject(), id);
}

void ChaoGateController::OnclickCloseViewReward() {
    ravude::ui::SetActive(UIReward.Get(), false);
}

void ChaoGateController::SetTextRanking() {
    // The rank comes from the MyRank reply and the reward figure from the record. An unranked
    // player sees "--" for both and no claim button.
    if (yourRank != 0) {
        ravude::ui::SetText(textMyRankingNow.Get(), std::to_string(yourRank));
        ravude::ui::SetText(textRankReward.Get(), std::to_string(rankReward));
        return;
    }
    ravude::ui::SetText(textMyRankingNow.Get(), "--");
    ravude::ui::SetText(textRankReward.Get(), "--");
    ravude::ui::SetActive(_btnClaim.Get(), false);
}

void ChaoGateController::OnclickClaimReward() {
    // isReward stays 1 until the reply is read, so the pending check is what stops a double tap.
    if (isReward != 1 || pending_.count(Call::Claim)) return;
    Begin(Call::Claim, ranked::PostEndless(services::Platform::Get().http(), ranked::RankedCalls::Url(),
                                           "UserGetReward", ranked::RankedCalls::UserId()));
}

void ChaoGateController::ShowNotifice(int number) {
    calls_.Banner(Anchor(), number);
}

void ChaoGateController::FillTop(const std::vector<ranked::DataUserChaoGate>& rows) {
    engine::GameObject* parent = rowParent.Get();
    engine::GameObject* original = rowTemplate.Get();
    // The copies are made on the first call and reused afterwards. If a copy cannot be made, the
    // break keeps the loop from running forever.
    while (parent && original && rows_.size() < static_cast<std::size_t>(kTopRows)) {
        engine::GameObject* made = gameObject()->engine().Instantiate(original, parent->transform());
        if (!made) break;
        made->SetName("Row" + std::to_string(rows_.size()));
        made->SetActive(false);
        rows_.emplace_back(made);
    }
    // Fills as many rows as both lists have, so at most kTopRows players appear.
    for (std::size_t i = 0; i < rows_.size() && i < rows.size(); ++i) {
        engine::GameObject* row = rows_[i].Get();
        const ranked::DataUserChaoGate& r = rows[i];
        if (!row) continue;
        row->SetActive(true);
        const ranked::RankRow* parts = row->GetComponent<ranked::RankRow>();
        if (!parts) continue;
        ravude::ui::SetText(parts->name.Get(), r.userName);
        ravude::ui::SetText(parts->round.Get(), services::Platform::Get().localization().Format(
                                                    "UIText/txt_ranked_round", r.roundClear));
        ravude::ui::SetText(parts->time.Get(), chaos_gate::RunTime(r.timeClear));
        if (engine::Image* flag = parts->flag.Get()) flag->SetSprite(FlagPicture(r.country));
        // A formation that cannot be read falls back to a default one, and the player's row still
        // shows.
        const auto team = ranked::FormationChaoGate::Parse(r.formation).value_or(ranked::FormationChaoGate{});
        for (std::size_t slot = 0; slot < team.ravudeBattle.size(); ++slot) {
            const int hero = team.ravudeBattle[slot];
            // Hero frames and hero icons are separate lists, so each is checked against its own
            // length.
            if (slot < parts->heroes.size()) ravude::ui::SetActive(parts->heroes[slot].Get(), hero != -1);
            if (engine::Image* icon = slot < parts->heroIcons.size() ? parts->heroIcons[slot].Get() : nullptr;
                icon && hero != -1)
                icon->SetSprite("IconHero/iconHero-" + std::to_string(hero));
        }
    }
}

int ChaoGateController::RowsShown() const {
    int shown = 0;
    for (const auto& row : rows_)
        if (row && row->activeSelf()) ++shown;
    return shown;
}

void ChaoGateController::OnClosed() {
    if (timer_) CancelInvoke(timer_);
    // Zero means no timer, so the next PreShow has nothing to cancel.
    timer_ = 0;
    calls_.HideSpinner();
    // The menu may already be gone, hence the check; its dots are refreshed because the lobby may
    // have changed what they announce.
    if (IMainMenu* menu = menu_.Get()) menu->RefreshDots();
}

// Registers the class and its handlers by name, so renaming a handler also changes the name it is
// reached by.
ENGINE_COMPONENT(ChaoGateController);
ENGINE_METHOD(ChaoGateController, OnclickStart);
ENGINE_METHOD(ChaoGateController, OnclickBack);
ENGINE_METHOD(ChaoGateController, OnclickShop);
ENGINE_METHOD(ChaoGateController, OnclickRank);
ENGINE_METHOD(ChaoGateController, OnclickCloseShopAndRank);
ENGINE_METHOD(ChaoGateController, OnclickViewReward);
ENGINE_METHOD(ChaoGateController, OnclickCloseViewReward);
ENGINE_METHOD(ChaoGateController, OnclickClaimReward);
ENGINE_METHOD(ChaoGateController, OnclickModify);
ENGINE_METHOD(ChaoGateController, ShowInfoChaosGate);
ENGINE_METHOD(ChaoGateController, ShowInfoItem);
