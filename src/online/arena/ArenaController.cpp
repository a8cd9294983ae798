/*
 * Runs the arena lobby: its tabs, opponent list, defence team, keys, shop and season change.
 * PreShow draws what the profile already knows and starts GetUserData, which registers a new
 * player or copies the player's record, then fetches opponents. Each server call is a coroutine of
 * the same shape: Begin raises the overlay, the routine waits frame by frame, End lowers it, and
 * an ArenaProtocol reader sorts the reply into Ok, Refused or Failed. Profile values live in
 * GameManager, the chosen opponent in DataController, and keys and arena coins in this object.
 * SetServerConfig has to come before the opening, which reads the season from it.
 */
#include "online/arena/ArenaController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "meta/ravude/SetDataRavude.h"
#include "meta/ravudeui/PickHero.h"
#include "online/account/BackendSession.h"
#include "online/arena/BoardHistory.h"
#include "online/arena/EndSeason.h"
#include "online/arena/UpdownMedalArena.h"
#include "online/persistence/SaveGameController.h"
#include "online/profile/ProfileRules.h"
#include "services/Clock.h"
#include "services/HttpClient.h"
#include "services/Localization.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"
#include "ui/rewards/RewardInfo.h"

namespace {

using ArenaProtocol::Outcome;
using ravude::ui::At;
using ravude::ui::FrameSlides;
using ravude::ui::SetActive;
using ravude::ui::SetText;

// Gives null, with a warning, when the template cannot be loaded or there is no parent, so callers
// test the result before they use it.
engine::GameObject* MakeUnder(const std::string& templ, engine::GameObject* parent) {
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject* original =
        e.resources().LoadTemplate(BrackwynGames::Util::ResourcePath::ToContent(templ));
    if (!original || !parent) {
        engine::Log::Warning("arena: cannot make '{}'", templ);
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(original, parent->transform());
    ravude::ui::PlaceAt(made, parent);
    return made;
}

}  // namespace

// ------------------------------------------------------------------------------------------ opening

void ArenaController::SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* popupPoint) {
    // The popup point may be null; notices and dialogs then hang on the lobby's own object.
    menu_ = menu;
    popupPoint_ = popupPoint;
}

void ArenaController::SetServerConfig(const std::string& reply) {
    const nlohmann::json config = nlohmann::json::parse(reply, nullptr, false);
    // A reply that is not a JSON object leaves the earlier season values standing. Inside an
    // object, a missing or non-integer number becomes 0.
    if (!config.is_object()) return;
    auto number = [&config](const char* key) {
        return config.contains(key) && config[key].is_number_integer() ? config[key].get<int>() : 0;
    };
    currentSeason_ = number("currentSeason");
    minutesLeft_ = number("seasonTimeEnd");
    minutesRun_ = number("seasonTimeStart");
}

void ArenaController::PreShow() {
    // The section is added only if nobody holds that name yet. dumpSection_ otherwise keeps its
    // value, and OnDestroy reads 0 as "nothing of ours to remove".
    if (auto* driver = engine::Engine::Current().FindModule<engine::AutomationDriver>();
        driver && !driver->HasDumpSection(kDumpSection))
        dumpSection_ = driver->AddDumpSection(kDumpSection, [this] { return DumpJson(); });
    GameManager& gm = GameManager::Get();
    // Slots the profile does not fill become -1, the mark of an empty place: with three slots, a
    // saved {4, 7} gives {4, 7, -1}.
    for (size_t i = 0; i < ravudeDefArena.size(); ++i)
        ravudeDefArena[i] = i < gm.ravudeDefArena.size() ? gm.ravudeDefArena[i] : -1;
    if (engine::Image* a = ImageAvatar.Get()) a->SetSprite("ImageAvatar/ava" + std::to_string(gm.idAvatar));
    // The calculator has to exist before ShowDefencePower below, which shows no power without it.
    calc_ = gameObject()->AddComponent<SetDataRavude>();
    if (engine::GameObject* area = pickerArea.Get()) {
        if (engine::GameObject* made = MakeUnder(PickHero::kTemplate, area)) {
            picker_ = made->GetComponent<PickHero>();
            if (PickHero* p = picker_.Get()) p->typeBoard = 1;
        }
        area->SetActive(false);
    }
    // The frames wait out of sight until the lobby knows what to show; the picker waits on the left.
    slideTop_ = slides_.Add(top.Get(), FrameSlides::kAboveTop);
    slideLeft_ = slides_.Add(left.Get(), FrameSlides::kOffLeft);
    slideRight_ = slides_.Add(right.Get(), FrameSlides::kOffRight);
    engine::GameObject* area = pickerArea.Get();
    // A scene without a picker area still gets a slide index, made from a null transform, so
    // slidePicker_ is set either way.
    slidePicker_ = slides_.Add(area ? dynamic_cast<engine::RectTransform*>(area->transform()) : nullptr,
                               FrameSlides::kOffLeft);
    slides_.PutAway();
    StartCoroutine(GetUserData());
    SelectTab(0);
    ShowDefencePower();
    SetText(_textLevelTeam.Get(),
            ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(gm.levelTeam));
    // The button goes away when no key resets are left; PostResetKeys repeats this test after each
    // reset.
    SetActive(_btnResetKey.Get(), gm.countResetKeyArena != 0);
    // The remaining time and the bar are computed once per opening from the configured minutes;
    // Update does not count them down.
    const arena::SeasonTime t = arena::SeasonTimeLeft(minutesLeft_, minutesRun_);
    if (engine::Text* remain = arenaRemain.Get())
        remain->SetKey("Notification/arenaRemaining",
                       {std::to_string(t.days), std::to_string(t.hours), std::to_string(t.minutes)});
    ravude::ui::SetBar(_progressSeason.Get(), t.fill);
}

void ArenaController::Update() {
    // Both counters are redrawn each frame, so the routines just change numberKey and
    // numberCoinArena and need not touch the texts.
    SetText(textKey.Get(), std::to_string(numberKey));
    SetText(_textCoinPVP.Get(), std::to_string(numberCoinArena));
}

void ArenaController::SlideIn() {
    // The picker is left out of the list: it stays off the left side until ShowPicker brings it
    // in.
    slides_.Slide(FrameSlides::In, FrameSlides::kEntry, nullptr, {slideTop_, slideLeft_, slideRight_});
}

void ArenaController::CloseMotion(std::function<void()> closed) {
    slides_.Slide(FrameSlides::Away, FrameSlides::kExit, std::move(closed));
}

void ArenaController::OnClosed() {
    // A call still under way is cancelled with the lobby. pending_ holds the latest request only,
    // and End clears it, so a finished one is not cancelled here.
    if (pending_) services::Platform::Get().http().Cancel(pending_);
    pending_.reset();
    if (IMainMenu* menu = menu_.Get()) menu->RefreshDots();
}

void ArenaController::OnDestroy() {
    // Removes just the section this object added; one that was already registered under the name
    // stays.
    if (dumpSection_ == 0) return;
    if (auto* driver = engine::Engine::Current().FindModule<engine::AutomationDriver>())
        driver->RemoveDumpSection(dumpSection_);
}

std::string ArenaController::DumpJson() const {
    nlohmann::json out;
    out["keys"] = numberKey;
    out["coins"] = numberCoinArena;
    out["busy"] = Busy();
    out["hasData"] = hasData_;
    out["tab"] = tab_;
    out["lastNotice"] = lastNotice_;
    out["defence"] = ravudeDefArena;
    auto ids = [](const std::vector<DataUserArena>& list) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& r : list) a.push_back(r.userID);
        return a;
    };
    out["competitors"] = ids(listCompetitor);
    out["topRanking"] = ids(listTopRanking);
    nlohmann::json history = nlohmann::json::array();
    // Entries keep the reply's order here, while the history rows show them reversed.
    for (const auto& e : listsHistory)
        history.push_back({{"idComperit", e.idComperit},
                           {"victory", e.victory},
                           {"isAttack", e.isAttack},
                           {"pointChange", e.pointChange}});
    out["history"] = std::move(history);
    const auto& picked = DataController::Get()._DataCompetitor;
    // Both branches are spelled as json because the conditional needs one common type for the id
    // and the null.
    out["opponent"] = picked ? nlohmann::json(picked->userID) : nlohmann::json(nullptr);
    return out.dump();
}

std::string ArenaController::Url() const {
    return BackendSession::Url();
}

// ------------------------------------------------------------------------------------------ calls

services::HttpClient& ArenaController::Http() {
    services::HttpClient& http = services::Platform::Get().http();
    // Http and Begin work as a pair. In Begin(ArenaProtocol::X(Http(), ...)) the inner call runs
    // first, so the request is made under the arena's own time limit, and Begin then puts the
    // usual limit back. The usual limit is saved only while limited_ is false; a second Http call
    // before Begin would otherwise save the arena's limit as the usual one.
    if (!limited_) {
        usualWait_ = http.Timeout();
        http.SetTimeout(std::chrono::milliseconds(static_cast<int>(kReplySeconds * 1000)));
        limited_ = true;
    }
    return http;
}

std::shared_ptr<services::HttpRequest> ArenaController::Begin(
    std::shared_ptr<services::HttpRequest> request) {
    if (limited_) {
        services::Platform::Get().http().SetTimeout(usualWait_);
        limited_ = false;
    }
    // Calls are counted rather than flagged, so overlapping ones share the overlay: with two
    // running, the first End takes busy_ from 2 to 1 and Loading stays up until the second brings
    // it to 0.
    ++busy_;
    SetActive(Loading.Get(), true);
    pending_ = request;
    return request;
}

void ArenaController::End() {
    busy_ = std::max(0, busy_ - 1);
    if (busy_ == 0) SetActive(Loading.Get(), false);
    // Dropping pending_ does not lose the reply: the waiting routine holds its own shared pointer
    // and reads the reply after End.
    pending_.reset();
}

void ArenaController::ShowNotifice(int type) {
    // Kept for the dump, which reports the last notice type shown.
    lastNotice_ = type;
    engine::GameObject* parent = popupPoint_.Get() ? popupPoint_.Get() : gameObject();
    NotificeController::Open(notice_, parent, type, NotificeController::Kind::Banner);
}

void ArenaController::Fail(int type) {
    ShowNotifice(type);
    // Meant for failures the lobby cannot go on from; ShowNotifice alone leaves it open.
    Close();
}

bool ArenaController::Stop(ArenaProtocol::Outcome outcome) {
    // The shared ending for a call: Ok lets the routine go on, Failed shows the connection notice
    // and closes the lobby, and anything else shows the refusal and keeps it open. A caller that
    // gets true must return at once.
    if (outcome == Outcome::Ok) return false;
    if (outcome == Outcome::Failed)
        Fail(kNoticeNoConnection);
    else
        ShowNotifice(kNoticeRefused);
    return true;
}

namespace {

// Picks the notice without closing anything, for callers that decide for themselves whether the
// lobby stays.
int NoticeOf(Outcome outcome) {
    return outcome == Outcome::Failed ? ArenaController::kNoticeNoConnection
                                      : ArenaController::kNoticeRefused;
}

}  // namespace

// The opening sequence. A transport failure closes the lobby, a refusal leaves an empty one, an
// unknown player goes to registration, and a known one passes the season check before the record
// reaches the profile. hasData_ turns true only near the end, and the start, opponent refresh and
// key buttons do nothing before that.
engine::Routine ArenaController::GetUserData() {
    const std::string user = GameManager::Get().userId;
    if (Url().empty()) {
        // A game that plays offline has no arena to show.
        Fail(kNoticeNoConnection);
        co_return;
    }
    auto request = Begin(ArenaProtocol::GetUserData(Http(), Url(), user));
    while (!request->Done()) co_await engine::NextFrame{};
    End();
    const ArenaProtocol::OwnReply own = ArenaProtocol::ReadOwn(ArenaProtocol::ReplyOf(*request));
    if (own.outcome == Outcome::Failed) {
        Fail(kNoticeNoConnection);
        co_return;
    }
    if (own.outcome == Outcome::Refused) {
        // A lobby without data still shows its frames: its top bar holds the way back.
        SlideIn();
        ShowNotifice(kNoticeRefused);
        co_return;
    }
    // A player the back end does not know needs a name first: either the dialog asks for it or the
    // profile's own name is sent. No record is copied on this path; SendmyRank sets the starting
    // values.
    if (!own.registered) {
        SlideIn();
        if (arena::NeedsName(GameManager::Get().userName)) {
            engine::GameObject* parent = popupPoint_.Get() ? popupPoint_.Get() : gameObject();
            if (auto* dialog = ravude::ui::Screen::OpenOn<EnterNameChaoGate>(parent))
                dialog->_InfoChar = this;
        } else {
            Send(GameManager::Get().userName);
        }
        co_return;
    }
    const DataUserArena& record = own.record;
    bool newSeason = false;
    // A record from another season settles the old one first. The reward call must succeed before
    // the mail and the end dialog appear; if it does not, the routine ends before it has changed
    // the keys, the coins or the profile.
    if (record.currentSeason != currentSeason_) {
        const arena::SeasonReward reward = arena::SeasonRewardOf(record.starOldSeason);
        auto fix = Begin(ArenaProtocol::SeasonReward(Http(), Url(), user, currentSeason_, reward.coins));
        while (!fix->Done()) co_await engine::NextFrame{};
        End();
        if (ArenaProtocol::ReadDone(ArenaProtocol::ReplyOf(*fix)) != Outcome::Ok) {
            Fail(kNoticeNoConnection);
            co_return;
        }
        ShowSeasonEnd(record.starOldSeason);
        newSeason = true;
    }
    numberKey = record.keyEnergy;
    numberCoinArena = record.coinPVP;
    GameManager& gm = GameManager::Get();
    arena::CopyOwnRecord(gm, record);
    // After a season change the record read before it still holds the old season's stars: the new
    // season starts from what the next reading brings, 0 until then.
    if (newSeason) gm.starMedalArena = 0;
    // This sets countStarArena to the current stars, so the second check, after the opponents
    // arrive, compares equal numbers unless the stars changed in between.
    CheckChangeMedal(gm.starMedalArena, newSeason);
    hasData_ = true;
    ShowStanding();
    if (engine::Image* flag = ImageFlag.Get()) flag->SetSprite(FlagPicture(record.country));
    SlideIn();
    // Opponents are fetched in a routine of their own, after the frames slide in, so the standing
    // is already visible while that call runs.
    StartCoroutine(FetchCompetitors(true, false));
}

void ArenaController::ShowDefencePower() {
    // Without a calculator the old text stays; no zero is written.
    if (SetDataRavude* calc = calc_.Get())
        SetText(_textForceBattle.Get(), std::to_string(arena::PowerOf(*calc, ravudeDefArena)));
}

void ArenaController::ShowStanding() {
    const GameManager& gm = GameManager::Get();
    ShowDefencePower();
    SetText(_textTotalLose.Get(), std::to_string(gm.countTotalLoseArena));
    SetText(_textTotalWin.Get(), std::to_string(gm.countTotalWinArena));
    SetText(_textCurrentWin.Get(), std::to_string(gm.countWinArena));
    SetText(_textCurrentLose.Get(), std::to_string(gm.countLoseArena));
    SetText(_textYourRank.Get(), ProfileRules::RankText(gm.rankArena));
    if (engine::Text* name = _textName.Get()) {
        // The name is typed by a player, so markup in it has to appear as plain characters.
        name->SetRichText(false);
        name->SetText(gm.userName);
    }
    SetMedalPVP();
}

void ArenaController::Send(const std::string& name) {
    // The name goes into the profile before the routine starts, because OwnUpload reads it from
    // there.
    GameManager::Get().userName = name;
    StartCoroutine(SendmyRank());
}

// Registers the player in two calls: the first finds country and time zone, the second inserts the
// row with them and the defence team. A lookup that does not succeed ends the routine before
// anything is inserted.
engine::Routine ArenaController::SendmyRank() {
    auto lookup = Begin(ArenaProtocol::LookupPlace(Http(), Url()));
    while (!lookup->Done()) co_await engine::NextFrame{};
    End();
    const ArenaProtocol::LookupReply place = ArenaProtocol::ReadLookup(ArenaProtocol::ReplyOf(*lookup));
    if (place.outcome == Outcome::Failed) {
        engine::Log::Error("Error : {}", lookup->Error());
        Fail(kNoticeNoConnection);
        co_return;
    }
    if (place.outcome != Outcome::Ok) {
        ShowNotifice(kNoticeRefused);
        co_return;
    }
    Mycountry = place.country;
    MytimeZone = place.timeZone;
    GameManager& gm = GameManager::Get();
    const std::string user = gm.userId;
    const ArenaProtocol::Upload upload = OwnUpload(ravudeDefArena);
    auto insert = Begin(ArenaProtocol::InsertNewUser(Http(), Url(), user, upload, Mycountry, MytimeZone));
    while (!insert->Done()) co_await engine::NextFrame{};
    End();
    const Outcome outcome = ArenaProtocol::ReadCount(ArenaProtocol::ReplyOf(*insert));
    if (Stop(outcome)) co_return;
    // The insert answers with a count, not a record, so the new row's starting values are set here
    // by hand. The keys begin at the same number a reset gives.
    numberKey = arena::kKeysAfterReset;
    gm.starMedalArena = 0;
    gm.winStreakArena = 0;
    gm.countStarArena = 0;
    gm.rankArena = 0;
    hasData_ = true;
    ShowStanding();
    if (engine::Image* flag = ImageFlag.Get()) flag->SetSprite(FlagPicture(Mycountry));
    StartCoroutine(FetchCompetitors(true, false));
}

// Serves two callers. With opening set, a bad reply closes the lobby and a good one ends with the
// medal check; with paid set, gems are charged once the new list is in. The opening passes (true,
// false), the refresh button (false, true).
engine::Routine ArenaController::FetchCompetitors(bool opening, bool paid) {
    GameManager& gm = GameManager::Get();
    const std::string user = gm.userId;
    // refreshArena is 1 after a refresh tap or a battle start. It returns to 0 only when a list
    // has been read, so a failed fetch leaves it set for the next one.
    const int refresh = gm.refreshArena;
    auto request = Begin(ArenaProtocol::GetCompetitor(Http(), Url(), user, refresh));
    while (!request->Done()) co_await engine::NextFrame{};
    End();
    ArenaProtocol::ListReply list = ArenaProtocol::ReadCompetitors(ArenaProtocol::ReplyOf(*request));
    // Tested before the outcome, since an empty ladder is a state of its own and must not close
    // the lobby as a failure during the opening would.
    if (list.empty) {
        // No one to fight yet (the first players of a ladder): the lobby stays for the defence team, the
        // shop and the boards, with no opponent to start against.
        ShowNotifice(kNoticeRefused);
        listCompetitor.clear();
        FillCompetitors();
        // Without this, an opponent picked from an earlier list would still be there to start
        // against; OnclickStart stops when it is null.
        DataController::Get()._DataCompetitor.reset();
        if (opening) CheckChangeMedal(gm.starMedalArena, false);
        co_return;
    }
    if (list.outcome != Outcome::Ok) {
        if (opening)
            Fail(NoticeOf(list.outcome));
        else
            ShowNotifice(NoticeOf(list.outcome));
        co_return;
    }
    if (list.dropped > 0)
        engine::Log::Warning("arena: {} opponents with unreadable records left out", list.dropped);
    listCompetitor = std::move(list.records);
    gm.refreshArena = 0;
    FillCompetitors();
    // The first opponent is chosen by default, after the rows are filled, so that the highlight
    // and the stored opponent belong to the new list.
    OnclickPickCompetitor(0);
    if (paid) {
        // Charged only here, past the returns for an empty or failed reply, so a player pays for a
        // list that arrived. The save follows the charge and so includes it.
        arena::SpendGems(gm, arena::kRefreshGems, "RefreshPVP");
        if (SaveGameController::Instance()) SaveGameController::Instance()->UpdateUserData();
    }
    if (opening) CheckChangeMedal(gm.starMedalArena, false);
}

void ArenaController::FillCompetitors() {
    for (size_t i = 0; i < competitorRows.size(); ++i) {
        BoardHistory* row = competitorRows[i].Get();
        if (!row) continue;
        // Surplus rows are hidden: with five rows and three opponents, rows 0 to 2 are filled and
        // rows 3 and 4 go dark. Opponents beyond the last row are not drawn.
        row->gameObject()->SetActive(i < listCompetitor.size());
        if (i < listCompetitor.size()) row->SetBoardArena(listCompetitor[i], static_cast<int>(i));
    }
}

engine::Routine ArenaController::FetchRanking() {
    auto request = Begin(ArenaProtocol::GetTopRank(Http(), Url()));
    while (!request->Done()) co_await engine::NextFrame{};
    End();
    ArenaProtocol::ListReply list = ArenaProtocol::ReadTopRank(ArenaProtocol::ReplyOf(*request));
    if (list.outcome != Outcome::Ok) {
        ShowNotifice(NoticeOf(list.outcome));
        co_return;
    }
    listTopRanking = std::move(list.records);
    for (size_t i = 0; i < rankRows.size(); ++i) {
        BoardHistory* row = rankRows[i].Get();
        if (!row) continue;
        row->gameObject()->SetActive(i < listTopRanking.size());
        if (i < listTopRanking.size()) row->SetBoardArena(listTopRanking[i], static_cast<int>(i));
    }
    // The tab opens last, with its rows already filled; on an error the routine has returned and
    // the selected tab stays.
    SelectTab(1);
}

engine::Routine ArenaController::FetchHistory() {
    const std::string user = GameManager::Get().userId;
    auto request = Begin(ArenaProtocol::GetHistory(Http(), Url(), user));
    while (!request->Done()) co_await engine::NextFrame{};
    End();
    ArenaProtocol::HistoryReply reply = ArenaProtocol::ReadHistory(ArenaProtocol::ReplyOf(*request));
    if (reply.outcome != Outcome::Ok) {
        ShowNotifice(NoticeOf(reply.outcome));
        co_return;
    }
    listsHistory = std::move(reply.entries);
    const size_t n = listsHistory.size();
    SetActive(textNoHistory.Get(), n == 0);
    for (size_t r = 0; r < historyRows.size(); ++r) {
        BoardHistory* row = historyRows[r].Get();
        if (!row) continue;
        row->gameObject()->SetActive(r < n);
        // The last battle of the reply on the first row.
        if (r < n) row->SetBoardHistory(listsHistory[n - 1 - r]);
    }
    SelectTab(2);
}

// ------------------------------------------------------------------------------------------ tabs

void ArenaController::SelectTab(int t) {
    tab_ = t;
    for (size_t i = 0; i < systemAll.size(); ++i) {
        const bool on = static_cast<int>(i) == t;
        SetActive(systemAll[i].Get(), on);
        if (engine::Image* b = At(allButton, i)) {
            // Sprite 0 marks the open tab and sprite 1 the others. The open tab's button is also
            // made untappable, so tapping it cannot fetch the same list again.
            if (spriteBtnAll.size() >= 2) b->SetSprite(spriteBtnAll[on ? 0 : 1]);
            if (auto* button = b->gameObject()->GetComponent<engine::Button>()) button->SetInteractable(!on);
        }
    }
}

void ArenaController::OnclickBattle() {
    // Needs no request and so no Busy test: the opponents are already held by the lobby.
    SetActive(btnstart.Get(), true);
    SelectTab(0);
}

void ArenaController::OnclickRanking() {
    // A tap during another call is dropped, not queued. Otherwise the start button and the picker
    // leave the screen before the fetch begins.
    if (Busy()) return;
    SetActive(btnstart.Get(), false);
    ShowPicker(false);
    StartCoroutine(FetchRanking());
}

void ArenaController::OnclickHistory() {
    if (Busy()) return;
    SetActive(btnstart.Get(), false);
    ShowPicker(false);
    StartCoroutine(FetchHistory());
}

// ------------------------------------------------------------------------------------------ battle

// The picker slides in from the left as the player's and the tabs' columns slide off the sides, and back.
void ArenaController::ShowPicker(bool in) {
    // numberStart is 1 while the picker is in. Asking for the state it already has does nothing,
    // so the tab buttons can call ShowPicker(false) freely without replaying a slide.
    if (in == (numberStart == 1)) return;
    numberStart = in ? 1 : 0;
    const std::vector<int> columns{slideLeft_, slideRight_};
    if (in) {
        // The area is inactive while the picker is out, so it is switched on before the picker is
        // refreshed and slid in.
        SetActive(pickerArea.Get(), true);
        if (PickHero* p = picker_.Get()) {
            p->SetAnimAndPosAnim();
            p->SetPowerTeam();
        }
        slides_.Slide(FrameSlides::Away, FrameSlides::kEntry, nullptr, columns);
        slides_.Slide(FrameSlides::In, FrameSlides::kEntry, nullptr, {slidePicker_});
        return;
    }
    slides_.Slide(FrameSlides::In, FrameSlides::kEntry, nullptr, columns);
    // The area is switched off in the slide's callback instead of at once, or it would vanish
    // before moving. The callback holds a Ref, not a pointer, because the object may be gone by
    // the time it runs.
    slides_.Slide(
        FrameSlides::Away, FrameSlides::kEntry,
        [area = engine::Ref<engine::GameObject>(pickerArea.Get())] { SetActive(area.Get(), false); },
        {slidePicker_});
}

void ArenaController::OnclickModify() {
    engine::GameObject* parent = popupPoint_.Get() ? popupPoint_.Get() : gameObject();
    ravude::ui::OpenTeamModify(parent, this);
}

void ArenaController::SetAgainPower() {
    if (PickHero* p = picker_.Get()) {
        // Two separate refreshes of the picker: the team's power and the hero boxes. A missing
        // picker skips both, and the defence power below is still redrawn.
        p->SetPowerTeam();
        p->SetBoxHeroAgain();
    }
    // A hero of the defence may have grown on the hero screen too.
    ShowDefencePower();
}

void ArenaController::SetSkeletonAgain() {
    if (PickHero* p = picker_.Get()) p->SetSkeletonStart();
}

// One button walks through the preparations, and each tap stops at the first one that is missing:
// a defence team, the open picker, a key, a battle hero, an opponent. With a defence set and the
// picker closed, the first tap only opens the picker; the next one, with at least one key, a hero
// and an opponent, enters the battle.
void ArenaController::OnclickStart() {
    if (Busy() || !hasData_) return;
    if (!arena::HasHero(ravudeDefArena)) {
        OnclickPickDefensive();
        return;
    }
    if (numberStart == 0) {
        ShowPicker(true);
        return;
    }
    if (numberKey < 1) {
        ShowNotifice(kNoticeNoKey);
        return;
    }
    GameManager& gm = GameManager::Get();
    if (!arena::HasHero(gm.ravudeBattle)) {
        // With nobody in the battle team, the tap goes to the picker as a tap on its hero 0
        // instead of raising a notice.
        if (PickHero* p = picker_.Get()) p->OnclickHero(0);
        return;
    }
    if (!DataController::Get()._DataCompetitor) {
        ShowNotifice(kNoticeRefused);
        return;
    }
    // Makes the next opponent fetch ask for a refresh, since the current list is about to be used.
    gm.refreshArena = 1;
    StartCoroutine(PostEnterBattle());
}

void ArenaController::OnclickClosePickHero() {
    ShowPicker(false);
}

engine::Routine ArenaController::PostEnterBattle() {
    const std::string user = GameManager::Get().userId;
    // OnclickStart has just checked that an opponent is set, and this dereference relies on it.
    // The id is copied before the wait, so a later change of choice does not affect this request.
    const std::string opponent = DataController::Get()._DataCompetitor->userID;
    const ArenaProtocol::Upload upload = OwnUpload(ravudeDefArena);
    auto request = Begin(ArenaProtocol::EnterBattle(Http(), Url(), user, upload, opponent));
    while (!request->Done()) co_await engine::NextFrame{};
    End();
    const Outcome outcome = ArenaProtocol::ReadDone(ArenaProtocol::ReplyOf(*request));
    if (Stop(outcome)) co_return;
    // Reached only when the back end has accepted the battle: the mission event and the scene
    // change must not happen for a refused one. No key is taken off here; numberKey is read again
    // from the record at the next opening.
    GameManager::Get().indexLoading = kArenaMode;
    EventManager::TriggerEvent("MissionSystem", 1012, 1);
    if (!gameObject()->engine().scenes().LoadScene("Loading"))
        engine::Log::Error("arena: the loading scene is missing");
}

void ArenaController::OnclickPickDefensive() {
    engine::GameObject* parent = popupPoint_.Get() ? popupPoint_.Get() : gameObject();
    engine::GameObject* made = MakeUnder(kDefencePicker, parent);
    PickHero* picker = made ? made->GetComponent<PickHero>() : nullptr;
    if (!picker) return;
    picker->typeBoard = PickHero::kDefenceBoard;
    // The picker may outlive the lobby, so the callback holds a Ref; a team confirmed after the
    // lobby is gone is dropped.
    picker->onConfirm = [self = engine::Ref<ArenaController>(this)](const std::vector<int>& team) {
        if (ArenaController* lobby = self.Get()) lobby->UpdateDefensive(team);
    };
}

void ArenaController::UpdateDefensive(const std::vector<int>& heroDef) {
    // The formation has exactly three places whatever the picker returns: {5} becomes {5, -1, -1},
    // and a fourth entry is cut off.
    std::vector<int> formation(3, -1);
    for (size_t i = 0; i < formation.size() && i < heroDef.size(); ++i) formation[i] = heroDef[i];
    // The new team is taken over before the server answers, and the old one travels with the
    // routine so that a refusal can bring it back.
    std::vector<int> before = ravudeDefArena;
    ravudeDefArena = formation;
    StartCoroutine(PostUpdateDefensive(formation, std::move(before)));
}

// Both teams are taken by value: the routine outlives UpdateDefensive, whose local vectors are
// gone by the time the reply arrives.
engine::Routine ArenaController::PostUpdateDefensive(std::vector<int> formation, std::vector<int> before) {
    const std::string user = GameManager::Get().userId;
    const ArenaProtocol::Upload upload = OwnUpload(formation);
    auto request = Begin(ArenaProtocol::UpdatePlayer(Http(), Url(), user, upload));
    while (!request->Done()) co_await engine::NextFrame{};
    End();
    const Outcome outcome = ArenaProtocol::ReadDone(ArenaProtocol::ReplyOf(*request));
    if (outcome != Outcome::Ok) {
        // The picker wrote its edits into the profile as they were made: the defence the back end holds
        // is still the one before them.
        ravudeDefArena = before;
        GameManager::Get().ravudeDefArena = before;
        // Called after the old team is back in both places, because Stop may close the lobby. Its
        // result is not needed: the outcome is already known to be bad.
        Stop(outcome);
        co_return;
    }
    GameManager::Get().ravudeDefArena = formation;
    // Shows the very power that was uploaded, so the screen and the back end agree.
    SetText(_textForceBattle.Get(), std::to_string(upload.power));
}

// Builds the player's side of a request from the live profile. The team comes as a parameter
// because PostUpdateDefensive sends one that is not confirmed yet.
ArenaProtocol::Upload ArenaController::OwnUpload(const std::vector<int>& formation) {
    const GameManager& gm = GameManager::Get();
    ArenaProtocol::Upload u;
    u.userName = gm.userName;
    u.avatar = std::to_string(gm.idAvatar);
    u.levelTeam = gm.levelTeam;
    u.teamInfo = arena::TeamInfoOf(formation);
    u.talent = arena::TalentOf(gm);
    // Without a calculator, power keeps the Upload's default.
    if (SetDataRavude* calc = calc_.Get()) u.power = arena::PowerOf(*calc, formation);
    return u;
}

void ArenaController::OnclickPickCompetitor(int id) {
    // The negative test comes first: cast to size_t, -1 would become a huge number.
    if (id < 0 || static_cast<size_t>(id) >= listCompetitor.size()) return;
    // Colour 0 marks the chosen row and 1 the others, so picking a row also clears the one before
    // it.
    for (size_t i = 0; i < competitorRows.size(); ++i)
        if (BoardHistory* row = competitorRows[i].Get()) row->ChangeColor(static_cast<int>(i) == id ? 0 : 1);
    // The battle gets its own copy of the record; replacing listCompetitor later does not change
    // the chosen opponent.
    DataController::Get()._DataCompetitor =
        std::make_shared<DataUserArena>(listCompetitor[static_cast<size_t>(id)]);
}

void ArenaController::OnclickRefreshCompetitor() {
    if (Busy() || !hasData_) return;
    GameManager& gm = GameManager::Get();
    // Gems are only checked here. FetchCompetitors takes them when the new list has come.
    if (!arena::CanPay(gm, arena::kRefreshGems)) {
        ShowNotifice(kNoticeNoGem);
        return;
    }
    // Has to be set before the routine starts, because the routine reads it into its request.
    gm.refreshArena = 1;
    StartCoroutine(FetchCompetitors(false, true));
}

// ------------------------------------------------------------------------------------------ keys

void ArenaController::OnclickRefresh() {
    if (!hasData_) return;
    // The rule in arena::OnKeyButton decides from the keys left whether a reset may be offered;
    // otherwise a notice says that keys remain.
    if (arena::OnKeyButton(numberKey) == arena::KeyTap::ShowReset)
        SetActive(NotificeBuyKey.Get(), true);
    else
        ShowNotifice(kNoticeKeysLeft);
}

void ArenaController::OnclickOKBuyKey() {
    // The question closes first, so it is gone on each way out below, including the busy and
    // no-gem ones.
    SetActive(NotificeBuyKey.Get(), false);
    if (Busy()) return;
    if (!arena::CanPay(GameManager::Get(), arena::kKeyResetGems)) {
        ShowNotifice(kNoticeNoGem);
        return;
    }
    StartCoroutine(PostResetKeys());
}

void ArenaController::OnclickNo() {
    SetActive(NotificeBuyKey.Get(), false);
}

engine::Routine ArenaController::PostResetKeys() {
    const std::string user = GameManager::Get().userId;
    auto request = Begin(ArenaProtocol::ResetEnergy(Http(), Url(), user));
    while (!request->Done()) co_await engine::NextFrame{};
    End();
    const Outcome outcome = ArenaProtocol::ReadCount(ArenaProtocol::ReplyOf(*request));
    if (outcome != Outcome::Ok) {
        // Unlike Stop, this keeps the lobby open even on a lost connection, and neither the keys
        // nor the gems have changed.
        ShowNotifice(NoticeOf(outcome));
        co_return;
    }
    GameManager& gm = GameManager::Get();
    numberKey = arena::kKeysAfterReset;
    // Held at 0 or above: 2 becomes 1 and the button stays, 1 becomes 0 and the button hides, and
    // 0 stays 0.
    gm.countResetKeyArena = std::max(0, gm.countResetKeyArena - 1);
    SetActive(_btnResetKey.Get(), gm.countResetKeyArena != 0);
    arena::SpendGems(gm, arena::kKeyResetGems, "BuyKeyPVP");
    // The save comes after both the reset count and the gems have changed, so one save carries the
    // two.
    if (SaveGameController::Instance()) SaveGameController::Instance()->UpdateUserData();
}

// ------------------------------------------------------------------------------------------ shop

void ArenaController::OnclickShop() {
    SetActive(UIShop.Get(), true);
}

void ArenaController::OnclickCloseShop() {
    SetActive(UIShop.Get(), false);
}

void ArenaController::OnclickBuyItemShop(int idShop) {
    const arena::Offer* offer = arena::OfferOf(idShop);
    if (!offer) return;
    // Remembered for OnclickOKBuy, which gets no id of its own. An unknown id has returned above
    // and leaves the last offer in place.
    _idShop = idShop;
    if (engine::Image* picture = ImageOffer.Get()) {
        // The sprite goes in before SetNativeSize, which takes its size from the picture now set.
        picture->SetSprite(arena::OfferPicture(idShop));
        picture->SetNativeSize();
    }
    SetText(textNumber.Get(), "x" + std::to_string(offer->count));
    // Named as the reward information names what it grants.
    const reward_info::Entry entry = reward_info::ForReward(arena::OfferReward(idShop));
    const std::string argument =
        entry.argumentKey.empty() ? std::string() : ravude::ui::Localized(entry.argumentKey);
    // Some names hold a place for an argument, itself a localized text. With an empty argument the
    // name is shown as it is and never goes through the formatter.
    auto shown = [&argument](const std::string& key) {
        const std::string text = ravude::ui::Localized(key);
        return argument.empty() ? text : services::NumberFormat::Format(text, argument);
    };
    SetText(textName.Get(), shown(entry.nameKey));
    // What the offer is and what it serves, in the shop's own words.
    SetText(textDes.Get(), ravude::ui::Localized(arena::OfferTextKey("InfoItem/Des_", idShop)));
    SetText(textUseto.Get(), ravude::ui::Localized(arena::OfferTextKey("InfoItem/UseTo_", idShop)));
    SetText(textPrice.Get(),
            ravude::ui::Localized("UIText/txt_AUI_Purchare") + " " + std::to_string(offer->price));
    SetActive(InfoBuy.Get(), true);
}

void ArenaController::OnclickOKBuy() {
    SetActive(InfoBuy.Get(), false);
    // Looked up again because _idShop may not name an offer, for instance when none has been
    // opened yet.
    const arena::Offer* offer = arena::OfferOf(_idShop);
    if (!offer || Busy()) return;
    // The exact price is enough: with 100 coins an offer at 100 goes to the server, while one at
    // 101 stops here.
    if (numberCoinArena < offer->price) {
        // This message is a plain text with no notice type, so -1 keeps the dump from reporting an
        // older notice as the latest.
        lastNotice_ = -1;
        GameManager::ShowNotification(ravude::ui::Localized("UIText/txt_dialog_noti_notEnoughGold"),
                                      gameObject());
        return;
    }
    StartCoroutine(PostBuy(_idShop));
}

void ArenaController::OnclickNoBuy() {
    SetActive(InfoBuy.Get(), false);
}

engine::Routine ArenaController::PostBuy(int idShop) {
    const std::string user = GameManager::Get().userId;
    auto request = Begin(ArenaProtocol::BuyShop(Http(), Url(), user, idShop));
    while (!request->Done()) co_await engine::NextFrame{};
    End();
    const Outcome outcome = ArenaProtocol::ReadDone(ArenaProtocol::ReplyOf(*request));
    if (Stop(outcome)) co_return;
    // Coins go down and the goods arrive only after the server's Ok. The offer is used without a
    // null test because OnclickOKBuy has already found it under the same id.
    numberCoinArena -= arena::OfferOf(idShop)->price;
    arena::GrantOffer(GameManager::Get(), idShop);
}

// ------------------------------------------------------------------------------------------ medal

void ArenaController::SetMedalPVP() {
    // The widget pointers are gathered anew for each drawing, not stored, so a widget destroyed
    // meanwhile is not reached through an old pointer.
    MedalWidgets w{ImageMedal.Get(), {}, starRank.Get(), starThua.Get(), _textStarThua.Get()};
    for (const auto& s : ImageStar) w.stars.push_back(s.Get());
    DrawMedal(w, GameManager::Get().starMedalArena);
}

void ArenaController::CheckChangeMedal(int current, bool newSeason) {
    GameManager& gm = GameManager::Get();
    // countStarArena holds the stars at the last check, and the overlay plays only when
    // arena::CheckMedalChange reports a change from them.
    if (const auto change = arena::CheckMedalChange(gm.countStarArena, current, newSeason)) {
        engine::GameObject* parent = popupPoint_.Get() ? popupPoint_.Get() : gameObject();
        if (engine::GameObject* made = MakeUnder(kMedalOverlay, parent))
            if (auto* overlay = made->GetComponent<UpdownMedalArena>()) overlay->SetAnimUp(*change);
    }
    // Stored even when the overlay could not be made, so a change is announced at most once.
    gm.countStarArena = current;
}

void ArenaController::ShowSeasonEnd(int oldStars) {
    engine::GameObject* parent = popupPoint_.Get() ? popupPoint_.Get() : gameObject();
    // The mail below does not depend on this dialog: if it cannot be opened, the reward still goes
    // into the box.
    if (auto* dialog = ravude::ui::Screen::OpenOn<EndSeason>(parent, kSeasonEnd))
        dialog->SetRankEnd(oldStars);
    // Computed from the same old stars as the coins GetUserData sent, so the mail and the server
    // call describe one reward.
    const arena::SeasonReward reward = arena::SeasonRewardOf(oldStars);
    MailBox& box = MailBox::Get();
    const std::string date =
        services::Clock::Format(services::Platform::Get().clock().LocalNow(), "MM-dd-yyyy");
    // NextId is taken while the mail is being built, before it joins the list.
    box.listMail.push_back(std::make_shared<MailSystem>(
        arena::SeasonMail(box.NextId(), reward, ravude::ui::Localized("UIText/txt_Mail_TitleEndSeason"),
                          ravude::ui::Localized("UIText/txt_Mail_DesEndSeason"), date)));
}

void ArenaController::OnclickMedal() {
    engine::GameObject* parent = popupPoint_.Get() ? popupPoint_.Get() : gameObject();
    MakeUnder(kMedalInfo, parent);
}

void ArenaController::Fields(engine::FieldVisitor& f) {
    // Each string is the name a widget is serialized under, so a rename here has to be matched in
    // the scene data. Run-time state such as tab_, busy_ and the fetched lists is left out on
    // purpose of the scene and starts fresh.
    f("_textName", _textName);
    f("_textLevelTeam", _textLevelTeam);
    f("_textForceBattle", _textForceBattle);
    f("textKey", textKey);
    f("_textCoinPVP", _textCoinPVP);
    f("_textTotalWin", _textTotalWin);
    f("_textTotalLose", _textTotalLose);
    f("_textCurrentWin", _textCurrentWin);
    f("_textCurrentLose", _textCurrentLose);
    f("_textYourRank", _textYourRank);
    f("arenaRemain", arenaRemain);
    f("textNoHistory", textNoHistory);
    f("_textStarThua", _textStarThua);
    f("textPrice", textPrice);
    f("textNumber", textNumber);
    f("textName", textName);
    f("textDes", textDes);
    f("textUseto", textUseto);
    f("ImageAvatar", ImageAvatar);
    f("ImageFlag", ImageFlag);
    f("ImageMedal", ImageMedal);
    f("ImageOffer", ImageOffer);
    f("ImageStar", ImageStar);
    f("allButton", allButton);
    f("systemAll", systemAll);
    f("starRank", starRank);
    f("starThua", starThua);
    f("btnstart", btnstart);
    f("pickerArea", pickerArea);
    f("NotificeBuyKey", NotificeBuyKey);
    f("_btnResetKey", _btnResetKey);
    f("UIShop", UIShop);
    f("InfoBuy", InfoBuy);
    f("Loading", Loading);
    f("_progressSeason", _progressSeason);
    f("top", top);
    f("left", left);
    f("right", right);
    f("competitorRows", competitorRows);
    f("rankRows", rankRows);
    f("historyRows", historyRows);
    f("spriteBtnAll", spriteBtnAll);
}

ENGINE_COMPONENT(ArenaController);
// Handlers registered by name. Methods called directly from C++, such as Send or UpdateDefensive,
// do not appear here.
ENGINE_METHOD(ArenaController, OnclickBattle);
ENGINE_METHOD(ArenaController, OnclickRanking);
ENGINE_METHOD(ArenaController, OnclickHistory);
ENGINE_METHOD(ArenaController, OnclickStart);
ENGINE_METHOD(ArenaController, OnclickClosePickHero);
ENGINE_METHOD(ArenaController, OnclickPickDefensive);
ENGINE_METHOD(ArenaController, OnclickPickCompetitor);
ENGINE_METHOD(ArenaController, OnclickRefreshCompetitor);
ENGINE_METHOD(ArenaController, OnclickRefresh);
ENGINE_METHOD(ArenaController, OnclickOKBuyKey);
ENGINE_METHOD(ArenaController, OnclickNo);
ENGINE_METHOD(ArenaController, OnclickShop);
ENGINE_METHOD(ArenaController, OnclickCloseShop);
ENGINE_METHOD(ArenaController, OnclickBuyItemShop);
ENGINE_METHOD(ArenaController, OnclickOKBuy);
ENGINE_METHOD(ArenaController, OnclickNoBuy);
ENGINE_METHOD(ArenaController, OnclickMedal);
ENGINE_METHOD(ArenaController, OnclickModify);
ENGINE_METHOD(ArenaController, OnclickBack);
