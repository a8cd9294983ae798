/*
 * Pays out a raid and then presents it. SetRaid has to come first, because PreShow simulates the
 * kills and credits nearly everything at once from the stage it was given. The steps of PreShow
 * depend on their order: the simulation fills kills, and the coin, mail and drop steps read it.
 * What follows runs on timers: after one second AfterAnim grants the hero team's experience and
 * starts the stars, and the board opens last. On closing, the stage window is told to refresh
 * itself.
 */
#include "meta/raid/SystemWinRaidController.h"

#include "meta/raid/RaidHeroSlot.h"
#include "meta/results/ResultDropCell.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/data/SpawnEnemiesStg.h"
#include "game/data/StageInfo.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "game/profile/MailItems.h"
#include "meta/campaign/CampaignRules.h"
#include "meta/ravude/BonusLevelUp.h"
#include "meta/ravude/HeroLevel.h"
#include "meta/results/StageClear.h"
#include "services/Clock.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"

namespace {

constexpr float kStarsDelay = 1.0f;
constexpr float kWinAnimSeconds = 1.0f;

// An unset reference is skipped, so a layout may leave such a widget out.
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

std::string Dots(int n) {
    return services::NumberFormat::Thousands(int64_t{n});
}

}  // namespace

void SystemWinRaidController::Fields(engine::FieldVisitor& f) {
    f("curStage", curStage);
    f("animWin", animWin);
    f("board", board);
    f("dropAnchor", dropAnchor);
    f("dropCell", dropCell);
    f("badgeX2", badgeX2);
    f("stars", stars);
    f("heroSlots", heroSlots);
    f("avatar", avatar);
    f("clipExpTeam", clipExpTeam);
    f("textCoin", textCoin);
    f("textSoul", textSoul);
    f("textCoinX2", textCoinX2);
    f("textExpStage", textExpStage);
    f("textLevelTeam", textLevelTeam);
    f("textExpLevelTeam", textExpLevelTeam);
}

void SystemWinRaidController::SetRaid(int stage, std::shared_ptr<StageInfo> stageInfo,
                                      engine::GameObject* windowStage) {
    curStage = stage;
    _stageInfo = std::move(stageInfo);
    _windowStage = windowStage;
}

// Everything up to credited_ runs in one go, before any timer fires, so these rewards do not
// depend on the presentation being watched to its end.
void SystemWinRaidController::PreShow() {
    countStar = raid::kStars;
    Show(board, false);
    Show(badgeX2, false);
    for (auto& s : stars) Show(s, false);
    if (engine::GameObject* anim = animWin.Get()) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(anim->transform()))
            rt->SetAnchoredPosition({0, 200});
        engine::Tweens::Current()
            .LocalMoveYTo(anim->transform(), 0, 0.5f)
            .Easing(engine::Ease::OutBounce)
            .Bind(anim);
    }
    engine::Engine::Current().Module<engine::Audio>().PlayGroup("UISFX", "Victory");
    if (engine::Image* img = avatar.Get())
        img->SetSprite("ImageAvatar/ava" + std::to_string(GameManager::Get().idAvatar));
    SetHeroSlots();
    SimulateAndShareExp();
    CreditCoinAndSoul();
    RaiseMissions();
    MailLostItems();
    ShowDrops();
    // Marks the end of the immediate payout; the hero team's experience is still to come in
    // AfterAnim.
    credited_ = true;
    // The timer holds a Ref and tests it, in case the screen is gone when it fires.
    engine::Ref<SystemWinRaidController> self(this);
    engine::Tweens::Current()
        .After(kWinAnimSeconds,
               [self] {
                   if (self) self->AfterAnim();
               })
        .Bind(this);
}

// Hides the card of an empty place, which is an id of -1 or a slot past the end of the team. Level
// and experience are drawn later, once they have been granted.
void SystemWinRaidController::SetHeroSlots() {
    const auto& team = GameManager::Get().ravudeBattle;
    for (size_t i = 0; i < heroSlots.size(); ++i) {
        const int id = i < team.size() ? team[i] : -1;
        RaidHeroSlot* slot = heroSlots[i].Get();
        if (!slot) continue;
        slot->gameObject()->SetActive(id != -1);
        if (id == -1) continue;
        if (engine::Image* icon = slot->icon.Get())
            icon->SetSprite("IconHero/iconHero-" + std::to_string(id));
    }
}

void SystemWinRaidController::SimulateAndShareExp() {
    GameManager& gm = GameManager::Get();
    const int difficulty = gm.key_EasyHardHelll;
    auto row = DataController::Get().GetStageInfoSpawnByIDStage(curStage);
    // Without a wave row kills stays empty and no hero gains experience, but PreShow goes on and
    // the stage reward is still credited.
    if (!row) {
        engine::Log::Error("raid: stage {} has no wave row", curStage);
        return;
    }
    SetDataItemsInGame roller;
    kills = raid::SimulateKills(*row, difficulty, curStage, engine::Random::Source(), roller);

    const auto& team = gm.ravudeBattle;
    // The heroes are counted before anything is granted, because each one's share depends on how
    // many there are. Only the first three places count, and empty ones are passed over.
    int heroes = 0;
    for (size_t i = 0; i < team.size() && i < 3; ++i)
        if (team[i] != -1) ++heroes;
    heroExp = raid::HeroExpShare(raid::HeroExpTotal(kills.numberMonster, kills.monsterLevel), heroes,
                                 gm._saveDayDoubleExp > 0);
    BonusLevelUp bonus(services::Platform::Get().clock(), services::Platform::Get().localization());
    for (size_t i = 0; i < team.size() && i < 3; ++i) {
        if (team[i] == -1) continue;
        // The gain comes before the drawing, so the card shows the level and bar the hero has
        // afterwards. A hero without a card still gets the experience.
        hero_level::GainExp(team[i], heroExp, bonus);
        if (i < heroSlots.size()) DrawHeroSlot(i, team[i]);
    }
}

void SystemWinRaidController::DrawHeroSlot(size_t slot, int idHr) {
    RaidHeroSlot* o = heroSlots[slot].Get();
    if (!o) return;
    const GameManager& gm = GameManager::Get();
    // An id outside the profile's lists reads as level 0 and experience 0.
    const int level = idHr >= 0 && static_cast<size_t>(idHr) < gm.levelHero.size()
                          ? gm.levelHero[static_cast<size_t>(idHr)]
                          : 0;
    const int exp = idHr >= 0 && static_cast<size_t>(idHr) < gm.expHero.size()
                        ? gm.expHero[static_cast<size_t>(idHr)]
                        : 0;
    if (engine::Text* t = o->gain.Get()) t->SetText("+" + std::to_string(heroExp));
    const auto& loc = services::Platform::Get().localization();
    if (engine::Text* t = o->level.Get()) t->SetText(loc.Get("UIText/txt_AUI_Level") + std::to_string(level));
    if (engine::Image* bar = o->bar.Get()) {
        // Level 1 uses entry 0 of the table, so a level below 1 has no entry; it is drawn as a
        // full bar, as the top level is, without a lookup. Otherwise 30 experience out of 120
        // fills a quarter.
        const bool max = level >= hero_level::kMaxLevel || level < 1;
        bar->SetFillAmount(max ? 1.f
                               : static_cast<float>(exp) /
                                     GameManager::maxExpLevelHero[static_cast<size_t>(level - 1)]);
    }
}

// Must follow the simulation, since it adds the gold and soul stones in kills to the stage reward.
// It also sets _totalExp, which TeamExpStep grants later.
void SystemWinRaidController::CreditCoinAndSoul() {
    GameManager& gm = GameManager::Get();
    const int difficulty = gm.key_EasyHardHelll;
    // Without stage information the stage reward and the energy are zero, and only what the kills
    // gave is paid.
    const raid::StageReward reward =
        _stageInfo ? raid::FiveStarReward(_stageInfo->bonusData, difficulty) : raid::StageReward{};
    stageCoin = reward.coins;
    _totalSoul = reward.souls + kills.soulDrop;
    _totalCoin = reward.coins + kills.coinDrop;
    _energy = _stageInfo ? _stageInfo->EnergyCost(difficulty) : 0;
    _totalExp = stageclear::TeamExp(curStage, _energy);
    // The pet's bonus is worked out from the kills' gold alone, while the double-coin extra
    // repeats only the stage coins.
    petBonus = stageclear::PetBonus(gm.idPet, kills.coinDrop);
    doubleCoin = gm._saveDayDoubleGold >= 1 ? stageCoin : 0;
    // With 1000 stage coins, 200 from kills, a pet bonus of 20 and double coins, 2220 are
    // credited: the main text shows 1220 and the badge 1000. _totalCoin is 1200, without the bonus
    // and the extra.
    const int credited = petBonus + stageCoin + doubleCoin + kills.coinDrop;
    gm.totalCoin += credited;
    gm.totalStone += _totalSoul;
    // The missions and the currency log get the same amounts that were added to the balances,
    // extras included.
    EventManager::TriggerEvent("MissionSystem", 51, credited);
    EventManager::TriggerEvent("MissionSystem", 53, _totalSoul);
    GameManager::LogEarnCurrency("WinStage", "Coin", credited);
    GameManager::LogEarnCurrency("WinStage", "Stone", _totalSoul);

    // Every coin credited is shown: the stage coins and the kills' gold with the pet's share, and the
    // double-coin extra on its badge.
    if (engine::Text* t = textCoin.Get()) t->SetText(Dots(_totalCoin + petBonus));
    if (doubleCoin > 0) {
        Show(badgeX2, true);
        if (engine::Text* t = textCoinX2.Get()) t->SetText(Dots(doubleCoin));
    }
    if (engine::Text* t = textSoul.Get()) t->SetText(Dots(_totalSoul));
    if (engine::Text* t = textExpStage.Get()) t->SetText("+" + std::to_string(_totalExp));
    // Draws the team's level and bar as they stand before this raid's experience; TeamExpStep
    // draws them again after it.
    DrawTeamExp();
}

void SystemWinRaidController::RaiseMissions() {
    stageclear::RaiseWinMissionEvents(GameManager::Get());
}

// Posts one mail holding all the pieces that found no room, and none when there are no such
// pieces.
void SystemWinRaidController::MailLostItems() {
    if (kills.itemsMailed.empty()) return;
    const auto& loc = services::Platform::Get().localization();
    const std::string date =
        services::Clock::Format(services::Platform::Get().clock().LocalNow(), "MM-dd-yyyy");
    MailItems::Post(loc.Get("UIText/txt_Mail_TitleRaidItems"), date,
                    loc.Format("UIText/txt_Mail_DesRaidItems", static_cast<int>(kills.itemsMailed.size())),
                    kills.itemsMailed);
}

// Clones the drop cell under the anchor: first the bag items, then the mailed ones, so the player
// sees those too, and last the materials.
void SystemWinRaidController::ShowDrops() {
    ResultDropCell* original = dropCell.Get();
    engine::GameObject* anchor = dropAnchor.Get();
    if (!original || !anchor) return;
    auto cell = [&](const std::string& picture, int count) {
        engine::GameObject* c = engine::Instantiate(original->gameObject(), anchor->transform());
        c->transform()->SetLocalScale({1, 1, 1});
        c->SetActive(true);
        if (auto* shown = c->GetComponent<ResultDropCell>()) shown->Show(picture, count);
    };
    for (const auto& item : kills.ListItemDrop)
        if (item) cell("ImageItem/" + item->nameImage, 1);
    for (const auto& item : kills.itemsMailed)
        if (item) cell("ImageItem/" + item->nameImage, 1);
    // Equal codes share one cell with a count: 7, 3, 7 becomes 7 twice, then 3 once. Items are not
    // grouped and get a cell each.
    std::vector<std::pair<int, int>> counted;  // code, count, in order of first appearance
    for (int code : kills.AllDropMaterial) {
        auto it =
            std::find_if(counted.begin(), counted.end(), [code](const auto& p) { return p.first == code; });
        if (it == counted.end())
            counted.emplace_back(code, 1);
        else
            ++it->second;
    }
    for (const auto& [code, n] : counted) cell(campaign::MaterialPicture(code), n);
}

void SystemWinRaidController::AfterAnim() {
    // Lets the step run only once; a second call would grant the team experience again.
    if (isWin) return;
    isWin = true;
    TeamExpStep();
    ShowStars();
}

void SystemWinRaidController::TeamExpStep() {
    stageclear::AddTeamExp(GameManager::Get(), MailBox::Get(), services::Platform::Get().localization(),
                           services::Platform::Get().clock(), _totalExp);
    DrawTeamExp();
}

void SystemWinRaidController::DrawTeamExp() {
    const GameManager& gm = GameManager::Get();
    const auto& loc = services::Platform::Get().localization();
    if (engine::Text* t = textLevelTeam.Get())
        t->SetText(loc.Get("UIText/txt_AUI_Level") + std::to_string(gm.levelTeam));
    const bool max = stageclear::TeamAtCap(gm.levelTeam);
    // At the cap no requirement is looked up; 1 stands in, and the text and bar use their fixed
    // full values instead.
    const float need = max ? 1.f : static_cast<float>(stageclear::TeamNeed(gm.levelTeam));
    if (engine::Text* t = textExpLevelTeam.Get())
        t->SetText(max ? loc.Get("UIText/txt_AUI_Max")
                       : std::to_string(gm.expTeam) + "/" + std::to_string(static_cast<int>(need)));
    if (engine::Image* bar = clipExpTeam.Get()) {
        const float target = max ? 1.f : static_cast<float>(gm.expTeam) / need;
        // Starts from the current fill, so the second drawing moves on from wherever the bar
        // stands.
        const float from = bar->fillAmount();
        engine::Tweens::Current()
            .Between<float>(from, target, 0.3f, [bar](float v) { bar->SetFillAmount(v); })
            .Easing(engine::Ease::Linear)
            .Bind(bar);
    }
}

void SystemWinRaidController::ShowStars() {
    engine::Ref<SystemWinRaidController> self(this);
    auto& tweens = engine::Tweens::Current();
    for (size_t i = 0; i < stars.size(); ++i) {
        // The stars start 0.05 seconds apart: the first after 1 second, the fifth after 1.2. Each
        // appears at 3.5 times its size and shrinks to normal in half a second.
        tweens
            .After(kStarsDelay + 0.05f * static_cast<float>(i),
                   [self, i] {
                       if (!self) return;
                       engine::GameObject* star = self->stars[i].Get();
                       if (!star) return;
                       star->SetActive(true);
                       star->transform()->SetLocalScale({3.5f, 3.5f, 1});
                       engine::Tweens::Current()
                           .ScaleTo(star->transform(), 1.0f, 0.5f)
                           .Easing(engine::Ease::OutQuart)
                           .Bind(star);
                   })
            .Bind(this);
    }
    // Runs 3 seconds after the stars step began, by which time five stars have settled. The
    // picture moves away and the board becomes active, which is also what CanBack waits for.
    tweens
        .After(kStarsDelay + 2.0f,
               [self] {
                   if (!self) return;
                   if (engine::GameObject* anim = self->animWin.Get())
                       engine::Tweens::Current().LocalMoveYTo(anim->transform(), 1500, 0.5f).Bind(anim);
                   if (engine::GameObject* b = self->board.Get()) {
                       b->SetActive(true);
                       // The class's own OpenMotion only stores the callback, so the base version
                       // is named here to play the real opening and pass that callback on.
                       self->Screen::OpenMotion(std::move(self->boardShown_));
                   }
               })
        .Bind(this);
}

void SystemWinRaidController::OnclickClose() {
    Close();
}

// The window may be unset or lack the interface, so both are checked before it is told that the
// raid is over.
void SystemWinRaidController::PreClose() {
    if (engine::GameObject* window = _windowStage.Get())
        if (auto* stageWindow = window->GetInterface<IStageWindow>()) stageWindow->SetAgainAfterRaid();
}

ENGINE_COMPONENT(SystemWinRaidController);
ENGINE_METHOD(SystemWinRaidController, OnclickClose);
