/*
 * Shows the outcome of an arena battle and reports it to the back end. SetUp runs once: it copies
 * the opponent's record, works out both star counts, draws the two sides and starts the post.
 * Update then polls the request until it is done, and a refusal or failure opens the Noti panel,
 * whose OK button posts again. request_ and sent_ carry that state: a live request or an accepted
 * result blocks a further post. The stars shown are a forecast, and the profile's own count is not
 * changed here.
 */
#include "online/arena/SystemClearArena.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/profile/GameManager.h"
#include "online/account/BackendSession.h"
#include "online/arena/ArenaProtocol.h"
#include "online/arena/ArenaRules.h"
#include "online/arena/BoardHistory.h"
#include "services/HttpClient.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"

namespace {

using ravude::ui::At;
using ravude::ui::SetActive;
using ravude::ui::SetText;

void Sprite(engine::Image* image, const std::string& name, bool grey) {
    if (!image) return;
    image->SetSprite(name);
    image->SetNativeSize();
    ravude::ui::SetGrey(image, grey);
}

// One side's team: a slot of -1 hidden, else its icon (grey for the losing side) and quality stars.
void DrawTeam(const std::array<int, 3>& ids, const std::array<int, 3>& quality, bool grey,
              const std::vector<engine::Ref<engine::GameObject>>& slots,
              const std::vector<engine::Ref<engine::Image>>& icons,
              const std::vector<engine::Ref<engine::GameObject>>& stars) {
    for (size_t i = 0; i < 3; ++i) {
        SetActive(At(slots, i), ids[i] != -1);
        if (ids[i] == -1) continue;
        Sprite(At(icons, i), "IconHero/iconHero-" + std::to_string(ids[i]), grey);
        // Quality 0 still lights one star and quality 4 all five.
        for (size_t k = 0; k < 5; ++k) SetActive(At(stars, i * 5 + k), static_cast<int>(k) <= quality[i]);
    }
}

// Leaves the star row and counter widgets null, so it is meant for DrawMedal with its counter off,
// where the counter text is not reached.
MedalWidgets Medal(engine::Image* medal, const std::vector<engine::Ref<engine::Image>>& stars) {
    MedalWidgets w{medal, {}, nullptr, nullptr, nullptr};
    for (const auto& s : stars) w.stars.push_back(s.Get());
    return w;
}

}  // namespace

void SystemClearArena::SetUp(const ModeOutcome& outcome) {
    // A second call would raise the mission event again and could start another post, so only the
    // first outcome counts.
    if (setUp_) return;
    setUp_ = true;
    // The section is added only when its name is free. Otherwise dumpSection_ stays 0, which tells
    // OnDestroy that there is nothing to remove.
    if (auto* driver = engine::Engine::Current().FindModule<engine::AutomationDriver>();
        driver && !driver->HasDumpSection(kDumpSection))
        dumpSection_ = driver->AddDumpSection(kDumpSection, [this] { return DumpJson(); });
    // Held as a copy, so a retry still posts against the same opponent if the shared record
    // changes meanwhile. Without a record the member keeps its defaults.
    if (const auto& record = DataController::Get()._DataCompetitor) _dataCompetitor = *record;
    const bool win = outcome.win;
    victory = win ? 1 : 0;
    const int s = GameManager::Get().starMedalArena;
    // A negative count is treated as 0 before it enters the star rules.
    const int t = std::max(0, _dataCompetitor.star);
    const arena::StarChange change = arena::StarsAfter(s, t, win);
    bonusStarVuotCap = change.bonus;
    myStarAfterResult = change.after;
    // The opponent's medal from their own stars, moved the other way by one.
    yourStarAfterResult = win ? std::max(0, t - 1) : t + 1;
    // Both draw calls read victory and the star counts, so they come after those are set.
    SetDataMine();
    SetDataEnemy();
    bonuscoin = win ? kWinCoins : 0;
    SetActive(bgCoin.Get(), win);
    if (win) SetText(textCoinPVP.Get(), "+" + std::to_string(kWinCoins));
    SetActive(At(title, 0), win);
    SetActive(At(title, 1), !win);
    // Raised for a win before the post and whatever its answer, so a failed or declined post does
    // not hold the mission back.
    if (win) EventManager::TriggerEvent("MissionEvent", 6, 1);
    PostResult();
}

void SystemClearArena::SetDataMine() {
    const GameManager& gm = GameManager::Get();
    const bool grey = victory == 0;
    if (engine::Text* name = textMyName.Get()) {
        // The name is shown as typed, so tags in it appear as plain characters.
        name->SetRichText(false);
        name->SetText(gm.userName);
    }
    SetText(textMyPower.Get(), ravude::ui::Count(gm.powerTeam));
    Sprite(MyAvatar.Get(), "ImageAvatar/ava" + std::to_string(gm.idAvatar), grey);
    // Slots start at -1, so a formation of fewer than three heroes leaves the remaining ones
    // hidden.
    std::array<int, 3> ids{-1, -1, -1}, quality{0, 0, 0};
    for (size_t i = 0; i < 3 && i < gm.ravudeBattle.size(); ++i) {
        ids[i] = gm.ravudeBattle[i];
        if (ids[i] < 0) continue;
        // A hero that is not found keeps quality 0 and is drawn with one star.
        if (auto hero = DataController::Get().GetHeroByID(ids[i])) quality[i] = hero->quality;
    }
    DrawTeam(ids, quality, grey, _bgMyHero, ImageMyHero, starsMyHero);
    // The medal is capped but the number beside it is not: 130 stars show the medal of 104 and the
    // text "130".
    DrawMedal(Medal(MyMedal.Get(), ImageMyStar), myStarAfterResult, false);
    SetText(textMyStars.Get(), std::to_string(myStarAfterResult));
}

void SystemClearArena::SetDataEnemy() {
    const bool grey = victory == 1;
    if (engine::Text* name = textYourName.Get()) {
        name->SetRichText(false);
        name->SetText(_dataCompetitor.userName);
    }
    SetText(textYourPower.Get(), ravude::ui::Count(_dataCompetitor.power));
    Sprite(YourAvatar.Get(),
           "ImageAvatar/ava" + std::to_string(ArenaProtocol::AvatarOf(_dataCompetitor.avatar)), grey);
    // An unreadable team becomes a default BoardTeam, so the rest of the opponent's side is still
    // drawn.
    const ArenaProtocol::BoardTeam team =
        ArenaProtocol::ReadBoardTeam(_dataCompetitor.teamInfo).value_or(ArenaProtocol::BoardTeam{});
    DrawTeam(team.ids, team.quality, grey, _bgYourHero, ImageYourHero, starsYourHero);
    DrawMedal(Medal(YourMedal.Get(), ImageYouStar), yourStarAfterResult, false);
    SetText(textYourStars.Get(), std::to_string(yourStarAfterResult));
}

void SystemClearArena::PostResult() {
    // After a failed post both are clear again, which is what lets the retry through.
    if (request_ || sent_) return;
    SetActive(Noti.Get(), false);
    const std::string url = BackendSession::Url();
    // With no back-end address or opponent id nothing is sent and the retry panel opens at once;
    // OK runs the same check again.
    if (url.empty() || _dataCompetitor.userID.empty()) {
        SetActive(Noti.Get(), true);
        return;
    }
    SetActive(Loading.Get(), true);
    request_ = ArenaProtocol::SendResult(services::Platform::Get().http(), url, GameManager::Get().userId,
                                         _dataCompetitor.userID, victory);
}

void SystemClearArena::Update() {
    if (!request_ || !request_->Done()) return;
    // The reply and the log line both read the request, so it is released only after them.
    // Releasing it ends the polling and allows a new post.
    const ArenaProtocol::Outcome outcome = ArenaProtocol::ReadDone(ArenaProtocol::ReplyOf(*request_));
    if (outcome != ArenaProtocol::Outcome::Ok)
        engine::Log::Warning("arena: the result was not taken ({} {})", request_->StatusCode(),
                             request_->Error());
    request_.reset();
    SetActive(Loading.Get(), false);
    sent_ = outcome == ArenaProtocol::Outcome::Ok;
    SetActive(Noti.Get(), !sent_);
}

void SystemClearArena::OnclickOk() {
    SetActive(Noti.Get(), false);
    PostResult();
}

void SystemClearArena::OnclickNo() {
    // Only closes the panel. sent_ stays false, and the home and replay buttons work as before.
    SetActive(Noti.Get(), false);
}

void SystemClearArena::Leave(int indexMain) {
    GameManager& gm = GameManager::Get();
    // Both indices are written before the load is asked for, so the next scene finds them in
    // place. Home passes 0 and replay 3 as indexMain.
    gm.indexLoading = 0;
    gm.indexMain = indexMain;
    if (!gameObject()->engine().scenes().LoadScene("Loading"))
        engine::Log::Error("arena: the loading scene is missing");
}

void SystemClearArena::OnclickHome() {
    Leave(0);
}

void SystemClearArena::OnclickReplay() {
    Leave(3);
}

void SystemClearArena::OnDestroy() {
    // A post still running is cancelled, since nothing would poll it once the screen is gone.
    if (request_) services::Platform::Get().http().Cancel(request_);
    request_.reset();
    if (dumpSection_ == 0) return;
    // The section's callback holds a bare pointer to this screen, so it must be removed before the
    // object goes.
    if (auto* driver = engine::Engine::Current().FindModule<engine::AutomationDriver>())
        driver->RemoveDumpSection(dumpSection_);
}

std::string SystemClearArena::DumpJson() const {
    nlohmann::json out;
    out["victory"] = victory;
    out["coins"] = bonuscoin;
    out["myStars"] = myStarAfterResult;
    out["yourStars"] = yourStarAfterResult;
    // When posting and sent are both false, the post failed, could not be sent or has not been
    // started.
    out["posting"] = request_ != nullptr;
    out["sent"] = sent_;
    return out.dump();
}

// Lists the widget references only; the outcome, star counts and request state come from SetUp and
// the post.
void SystemClearArena::Fields(engine::FieldVisitor& f) {
    f("title", title);
    f("bgCoin", bgCoin);
    f("Noti", Noti);
    f("Loading", Loading);
    f("textCoinPVP", textCoinPVP);
    f("textMyName", textMyName);
    f("textMyPower", textMyPower);
    f("textYourName", textYourName);
    f("textYourPower", textYourPower);
    f("textMyStars", textMyStars);
    f("textYourStars", textYourStars);
    f("MyAvatar", MyAvatar);
    f("MyMedal", MyMedal);
    f("YourAvatar", YourAvatar);
    f("YourMedal", YourMedal);
    f("ImageMyStar", ImageMyStar);
    f("ImageYouStar", ImageYouStar);
    f("ImageMyHero", ImageMyHero);
    f("ImageYourHero", ImageYourHero);
    f("_bgMyHero", _bgMyHero);
    f("_bgYourHero", _bgYourHero);
    f("starsMyHero", starsMyHero);
    f("starsYourHero", starsYourHero);
}

ENGINE_COMPONENT(SystemClearArena);
ENGINE_METHOD(SystemClearArena, OnclickOk);
ENGINE_METHOD(SystemClearArena, OnclickNo);
ENGINE_METHOD(SystemClearArena, OnclickHome);
ENGINE_METHOD(SystemClearArena, OnclickReplay);
