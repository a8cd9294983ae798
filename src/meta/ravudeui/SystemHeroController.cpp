/*
 * Drives the hero screen for the hero in idHr. PreShow builds the boxes, wires the buttons and
 * ends in OnclickHero, which loads _InfoHero and _HrStat and redraws the screen from them and the
 * profile; later handlers act on the same members and redraw the parts they changed. The
 * hero_level and hero_skin rules decide whether an action is allowed, and the handlers show a
 * notice or refresh by their answer. The soul stone run is display only, since the profile has
 * already changed when chain_ starts, so it is stopped before the hero changes or the screen
 * closes.
 */
#include "meta/ravudeui/SystemHeroController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourceTemplate.h"
#include "game/data/DataController.h"
#include "game/data/HeroSkins.h"
#include "game/profile/GameManager.h"
#include "meta/awaken/SystemAwakenSkill.h"
#include "meta/awaken/SystemAwekening.h"
#include "meta/ravude/BonusLevelUp.h"
#include "meta/ravude/HeroLevel.h"
#include "meta/ravude/PickHero.h"
#include "meta/ravude/SetDataRavude.h"
#include "meta/ravude/SetPowerHero.h"
#include "meta/ravude/StatDetail.h"
#include "meta/ravudeui/BoxHeroController.h"
#include "meta/ravudeui/DetailStatHero.h"
#include "meta/ravudeui/HeroFigure.h"
#include "meta/ravudeui/IHeroCommentBoard.h"
#include "meta/ravudeui/InfoSkillHeroController.h"
#include "meta/ravudeui/LevelBarChain.h"
#include "meta/ravudeui/ViewSkinHero.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"

namespace {

constexpr const char* kEffUseStones = "ui/hero/EffExpUp";
constexpr const char* kEffLevelUp = "ui/hero/EffLevelUp";
constexpr const char* kEffUpSkill = "ui/hero/EffUpSkill";
// Must equal the number of texts StatTexts returns, because SettextInfoHero indexes that list up
// to this count.
constexpr int kStatCount = 9;
constexpr int kStars = 5;

// A negative index or one past the end gives null, so a template may bind fewer widgets than the
// loops ask for.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].Get() : nullptr;
}

engine::GameObject* ObjectOf(engine::Component* c) {
    return c ? c->gameObject() : nullptr;
}

}  // namespace

// Notices and the screens opened from here are placed on pointParent when it is set, otherwise on
// this screen's own object.
engine::GameObject* SystemHeroController::Anchor() {
    return pointParent ? pointParent.Get() : gameObject();
}

// An id outside the profile's list reads as level 0, which Owned() treats as not owned, so callers
// need no range check of their own.
int SystemHeroController::Level() const {
    const auto& levels = GameManager::Get().levelHero;
    return idHr >= 0 && static_cast<size_t>(idHr) < levels.size() ? levels[static_cast<size_t>(idHr)] : 0;
}

bool SystemHeroController::Owned() const {
    return Level() >= 1;
}

// These strings are the names the template stores its widgets under. A new widget member stays
// unbound until it is listed here, and the list widgets are later read by index, so their order in
// the template matters.
void SystemHeroController::Fields(engine::FieldVisitor& f) {
    f("idHr", idHr);
    f("topBar", topBar);
    f("right", right);
    f("btnBack", btnBack);
    f("btnUpLevel", btnUpLevel);
    f("btnReset", btnReset);
    f("btnUpgradeSkill", btnUpgradeSkill);
    f("btnCloseSkill", btnCloseSkill);
    f("btnYesReset", btnYesReset);
    f("btnNoReset", btnNoReset);
    f("btnCloseReset", btnCloseReset);
    f("heroGrid", heroGrid);
    f("expBar", expBar);
    f("noticeReset", noticeReset);
    f("infoSkill", infoSkill);
    f("portrait", portrait);
    f("textLevel", textLevel);
    f("textName", textName);
    f("textExp", textExp);
    f("textEnergy", textEnergy);
    f("textDes", textDes);
    f("textPower", textPower);
    f("textSkillPoints", textSkillPoints);
    f("textCoins", textCoins);
    f("textGems", textGems);
    f("textStones", textStones);
    f("stars", stars);
    f("statValues", statValues);
    f("skillButtons", skillButtons);
    f("skillIcons", skillIcons);
    f("skillLevels", skillLevels);
    f("skillNames", skillNames);
    f("skillFrames", skillFrames);
    f("skillSelects", skillSelects);
    f("pages", pages);
    f("tabsOn", tabsOn);
    f("tabsOff", tabsOff);
    f("btnAwaken", btnAwaken);
    f("btnComments", btnComments);
    f("btnAwakenSkill", btnAwakenSkill);
    f("btnSkin", btnSkin);
    f("btnEquip", btnEquip);
    f("btnUnEquip", btnUnEquip);
    f("btnViewSkin", btnViewSkin);
    f("btnDetailStat", btnDetailStat);
    f("btnCloseSkinTab", btnCloseSkinTab);
    f("skeletonHr", skeletonHr);
    f("tabSkin", tabSkin);
    f("HaveSkin", HaveSkin);
    f("DontHaveSkin", DontHaveSkin);
    f("ImageSkin", ImageSkin);
}

void SystemHeroController::PreShow() {
    MakeBoxes();
    // A button the template leaves out is skipped, so one missing widget does not stop the rest
    // from being wired.
    auto listen = [this](const engine::Ref<engine::Button>& button, auto method) {
        if (engine::Button* b = button.Get()) b->onClick.AddListener(this, method);
    };
    listen(btnBack, &SystemHeroController::OnclickBack);
    listen(btnUpLevel, &SystemHeroController::OnclickUpgradeLevelHero);
    listen(btnReset, &SystemHeroController::OnclickResetSkill);
    listen(btnUpgradeSkill, &SystemHeroController::OnclickUpgradeSkillHero);
    listen(btnCloseSkill, &SystemHeroController::CloseInfoSkill);
    listen(btnYesReset, &SystemHeroController::OnclickOKReset);
    listen(btnNoReset, &SystemHeroController::OnclickNoReset);
    listen(btnCloseReset, &SystemHeroController::OnclickNoReset);
    listen(btnAwaken, &SystemHeroController::OnclickAwaken);
    listen(btnComments, &SystemHeroController::OnclickComments);
    listen(btnAwakenSkill, &SystemHeroController::OnclickAwakenSkill);
    listen(btnSkin, &SystemHeroController::OnclickSkinTab);
    listen(btnEquip, &SystemHeroController::OnclickEquipSkin);
    listen(btnUnEquip, &SystemHeroController::OnclickUnequipSkin);
    listen(btnViewSkin, &SystemHeroController::OnclickViewSkin);
    listen(btnDetailStat, &SystemHeroController::OnclickDetailStat);
    listen(btnCloseSkinTab, &SystemHeroController::CloseSkinTab);
    // The index is captured by value, so each button keeps its own skill number after the loop has
    // ended.
    for (int i = 0; i < kSkills; ++i)
        if (engine::Button* b = At(skillButtons, i))
            b->onClick.AddListener(this, [this, i] { OnclickSkillHero(i); });
    ravude::ui::SetActive(ObjectOf(infoSkill.Get()), false);
    ravude::ui::SetActive(noticeReset.Get(), false);
    // The resting place has to be read before OnclickHero below, which moves the panel 700 to the
    // right and slides it back to this x. Read afterwards, it would be the shifted position.
    if (engine::RectTransform* r = right.Get()) rightRestX_ = r->anchoredPosition().x;

    OnclickHero(idHr);
    SetPointRedHero();
}

void SystemHeroController::OpenMotion(std::function<void()> shown) {
    engine::RectTransform* top = topBar.Get();
    // The caller waits for shown, so without a top bar to animate it is called at once.
    if (!top) return shown();
    const engine::Vector2 rest = top->anchoredPosition();
    // The bar starts 120 above its resting place and drops into it.
    top->SetAnchoredPosition({rest.x, rest.y + 120});
    engine::Tweens::Current()
        .To<engine::Vector2>([top] { return top->anchoredPosition(); },
                             [top](engine::Vector2 v) { top->SetAnchoredPosition(v); }, rest, 0.5f)
        .Easing(engine::Ease::OutSine)
        .Bind(top)
        .WhenDone(std::move(shown));
}

void SystemHeroController::MakeBoxes() {
    for (BoxHeroController* box : BoxHeroController::MakeList(heroGrid.Get())) {
        // The id is copied for the tap handler, so a tap does not have to go through the box.
        const int id = box->idHr;
        box->onHeroScreen = true;
        ravude::ui::SetActive(ObjectOf(box->textEnergy.Get()), false);
        ravude::ui::SetActive(box->energyBar.Get(), false);
        ravude::ui::SetActive(box->picked.Get(), false);
        if (auto* b = box->BtnClick()) b->onClick.AddListener(this, [this, id] { OnclickHero(id); });
        boxHero_.push_back(box);
    }
}

// Coins and gems are read from the profile on every update, so spending them in a screen opened on
// top shows here without a call.
void SystemHeroController::Update() {
    const auto& gm = GameManager::Get();
    ravude::ui::SetText(textCoins.Get(), ravude::ui::Count(gm.totalCoin));
    ravude::ui::SetText(textGems.Get(), ravude::ui::Count(gm.totalGem));
}

// Closes one layer per call, the innermost first: the reset question, then the skin tab, then the
// skill panel, and the whole screen only when none of them is open.
void SystemHeroController::Back() {
    if (engine::GameObject* reset = noticeReset.Get(); reset && reset->activeSelf())
        OnclickNoReset();
    else if (engine::GameObject* skins = tabSkin.Get(); skins && skins->activeSelf())
        CloseSkinTab();
    else if (engine::GameObject* info = ObjectOf(infoSkill.Get()); info && info->activeSelf())
        CloseInfoSkill();
    else
        OnclickBack();
}

void SystemHeroController::OnclickHero(int idHero) {
    // An id without hero data is refused before anything changes, so the hero shown until now
    // stays complete.
    if (idHero < 0 || !DataController::Get().GetHeroByID(idHero)) return;
    // The run's callbacks write to the level text and bar that every hero shares, so it must end
    // before idHr moves on.
    StopLevelRun();
    ravude::ui::PlayEvent(pick_hero::VoiceEvent(idHero));
    idHr = idHero;
    // A comment board that is already open follows the selection instead of keeping the previous
    // hero.
    if (engine::GameObject* board = commentBoard_.Get())
        if (IHeroCommentBoard* comments = board->GetInterface<IHeroCommentBoard>())
            comments->ChangeHero(idHr);
    // Both lookups come before the setters below, which read these members and would otherwise
    // draw the previous hero's data.
    _InfoHero = DataController::Get().GetHeroByID(idHr);
    _HrStat = DataController::Get().GetStatHeroByID(idHr);
    OnclickTabInfoAndSkill(0);
    if (engine::RectTransform* right = this->right.Get(); right && right->gameObject()->activeInHierarchy()) {
        // The right-hand panel slides in from the screen's edge.
        right->SetAnchoredPosition({rightRestX_ + 700, right->anchoredPosition().y});
        // The slide ends at the stored resting x, not at a position measured now, so switching
        // heroes in the middle of a slide cannot shift the panel for good. Only x is animated; y
        // is read anew at each step.
        engine::Tweens::Current()
            .To<float>([right] { return right->anchoredPosition().x; },
                       [right](float x) {
                           right->SetAnchoredPosition({x, right->anchoredPosition().y});
                       },
                       rightRestX_, 0.25f)
            .Easing(engine::Ease::OutSine)
            .Bind(right);
    }
    for (auto& box : boxHero_) {
        if (!box) continue;
        const bool selected = box->idHr == idHr;
        ravude::ui::SetActive(box->selected.Get(), selected);
        // The selected hero's own box takes no taps, so the sound and the slide are not started
        // again for the same hero.
        if (auto* b = box->BtnClick()) b->SetInteractable(!selected);
        box->transform()->SetLocalScale(selected ? engine::Vector3{1.08f, 1.08f, 1}
                                                 : engine::Vector3{1, 1, 1});
    }
    SetTextPointSkill();
    if (engine::Image* portrait = this->portrait.Get()) {
        portrait->SetSprite("IconHero/iconHero-" + std::to_string(idHr));
        ravude::ui::SetGrey(portrait, !Owned());
    }
    SetQuality();
    SetFrameSkillAwaken();
    SetImageSkill();
    HideSelectSkill();
    // Type 1 also sets the experience bar straight to this hero's fill; the same call redraws
    // stats, power, stones and the level-up button.
    SettextLevelHero(1);
    SetEnergy();
    // Hidden directly and not through CloseInfoSkill, so changing heroes does not play the closing
    // sound.
    ravude::ui::SetActive(ObjectOf(infoSkill.Get()), false);
    ravude::ui::SetKey(textDes.Get(), "HeroDescription/Hero_description" + std::to_string(idHr + 1));
    SetSkin();
    CheckbtnHaveSkin();
}

void SystemHeroController::OnclickTabInfoAndSkill(int id) {
    // The pages ("Pages/Page<i>") and their lit and unlit buttons ("Tabs/Tab<i>/On", "Off") come from the
    // template; tab 0 is the page a hero opens on.
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        const bool on = i == id;
        ravude::ui::SetActive(At(pages, i), on);
        ravude::ui::SetActive(At(tabsOn, i), on);
        ravude::ui::SetActive(At(tabsOff, i), !on);
    }
    // The skill panel belongs to tab 0, so leaving that tab closes it along with the selection
    // marks.
    if (id > 0) CloseInfoSkill();
}

void SystemHeroController::OnclickBack() {
    Close();
}

void SystemHeroController::PreClose() {
    StopLevelRun();
    tutorial_.Remove();
    if (onBack) onBack();
    // The team owner beneath always recomputes its power, as levels or skills may have changed
    // here, but redraws its figures only after a skin change.
    if (ITeamOwner* owner = teamOwner_.Get()) {
        owner->SetAgainPower();
        if (isHaveChangeSkin) owner->SetSkeletonAgain();
    }
    if (menu_) menu_->ContinueTutorial();
    if (menu_) menu_->OfferLimitedGift();
}

void SystemHeroController::CloseMotion(std::function<void()> closed) {
    auto& tw = engine::Tweens::Current();
    if (engine::RectTransform* right = this->right.Get()) {
        const engine::Vector2 p = right->anchoredPosition();
        tw.To<engine::Vector2>([right] { return right->anchoredPosition(); },
                               [right](engine::Vector2 v) { right->SetAnchoredPosition(v); },
                               {p.x + 700, p.y}, 0.25f)
            .Easing(engine::Ease::Linear)
            .Bind(right);
    }
    engine::RectTransform* top = topBar.Get();
    // The end of the close hangs on the top bar's slide, so without a bar closed must be called
    // here or the screen would never finish closing. The right-hand panel's slide takes the same
    // 0.25 s and reports nothing.
    if (!top) return closed();
    const engine::Vector2 p = top->anchoredPosition();
    tw.To<engine::Vector2>([top] { return top->anchoredPosition(); },
                           [top](engine::Vector2 v) { top->SetAnchoredPosition(v); }, {p.x, p.y + 140}, 0.25f)
        .Easing(engine::Ease::Linear)
        .Bind(top)
        .WhenDone(std::move(closed));
}

void SystemHeroController::SettextLevelHero(int type) {
    // A hero the player does not own reads "Locked"; its experience counts towards level 1.
    const int shown = std::max(Level(), 1);
    if (Owned())
        ravude::ui::SetText(textLevel.Get(),
                            ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(shown));
    else
        ravude::ui::SetKey(textLevel.Get(), "UIText/txt_Locked");
    SetLevelUpButton();
    engine::Text* exp = textExp.Get();
    // The last level has no next requirement, so neither the numbers nor the fill look one up.
    // Below it, entry shown - 1 is what leads to the next level: a level 3 hero uses entry 2.
    if (shown < hero_level::kMaxLevel) {
        const float have = GameManager::Get().expHero[static_cast<size_t>(idHr)];
        const float need = GameManager::maxExpLevelHero[static_cast<size_t>(shown - 1)];
        ravude::ui::SetText(exp, services::NumberFormat::Shortest(std::floor(have)) + "/" +
                                     services::NumberFormat::Shortest(need));
    } else {
        ravude::ui::SetKey(exp, "UIText/txt_AUI_Max");
    }
    SettextInfoHero();
    // Type 0 comes from the last step of a soul stone run, where the chain sets the bar itself.
    // With type 1, 30 of 120 experience gives a fill of 0.25.
    if (type == 1) {
        const float fill = shown < hero_level::kMaxLevel
                               ? GameManager::Get().expHero[static_cast<size_t>(idHr)] /
                                     GameManager::maxExpLevelHero[static_cast<size_t>(shown - 1)]
                               : 0.0f;
        SetClipExp(fill);
    }
    SettextStone();
}

// Used by both the stat list and the detail window, so the two show attack speed on the same
// scale.
float SystemHeroController::AttackSpeedPoints(float sumAtkSpeed) {
    return sumAtkSpeed * kAttackSpeedPointsPerFactor;
}

// The order of the texts is the order of the statValues widgets, and OnclickDetailStat passes its
// numbers in the same order. A change in one place has to be made in all of them.
std::vector<std::string> SystemHeroController::StatTexts(int sumAtk, float sumHp, float sumSpeed,
                                                         float sumCrit, float sumArmor, float sumAntiMagic,
                                                         float sumAtkSpeed, float sumDodge, float sumTimeCd) {
    using services::NumberFormat;
    return {std::to_string(sumAtk),
            NumberFormat::Shortest(sumHp),
            stat_detail::TwoDecimals(sumSpeed),
            NumberFormat::Shortest(sumCrit),
            NumberFormat::Shortest(sumArmor),
            stat_detail::TwoDecimals(sumAntiMagic),
            stat_detail::TwoDecimals(AttackSpeedPoints(sumAtkSpeed)),
            stat_detail::TwoDecimals(sumDodge),
            stat_detail::TwoDecimals(sumTimeCd) + " %"};
}

void SystemHeroController::SettextInfoHero() {
    SetDataRavude data;
    // SetDataInfo has to run before Sums() is read, as it is what selects the hero.
    data.SetDataInfo(idHr);
    const HeroTotals& s = data.Sums();
    const auto texts = StatTexts(s.sumAtk, s.sumHp, s.sumSpeed, s.sumCrit, s.sumArmor, s.sumAntiMagic,
                                 s.sumAtkSpeed, s.sumDodge, s.sumTimeCd);
    for (int i = 0; i < kStatCount; ++i)
        ravude::ui::SetText(At(statValues, i), texts[static_cast<size_t>(i)]);
    // Power is worked out from the same totals as the nine stats, so the two cannot disagree on
    // screen.
    ravude::ui::SetText(textPower.Get(), ravude::ui::Count(SetPowerHero::PowerOf(s)));
}

void SystemHeroController::SettextStone() {
    ravude::ui::SetText(textStones.Get(), ravude::ui::Count(GameManager::Get().totalStone));
}

void SystemHeroController::SetEnergy() {
    const float energy = _InfoHero ? _InfoHero->energy : 0;
    // A hero not owned yet shows the maximum it starts with, that of level 1.
    const int level = std::max(Level(), 1);
    // The maximum grows from level 2 on: with a base of 20 and 2 per level, level 5 gives 20 + 2 *
    // 4 = 28. Both numbers are cut to whole ones, so 17.9 reads 17.
    const float max = _HrStat ? _HrStat->curEnergy + _HrStat->iEnergy * static_cast<float>(level - 1) : 0;
    ravude::ui::SetText(textEnergy.Get(), std::to_string(static_cast<int>(energy)) + "/" +
                                              std::to_string(static_cast<int>(max)));
}

// The button is switched off and drawn neutral for a hero not owned; the tap handler still checks
// ownership for calls that come another way.
void SystemHeroController::SetLevelUpButton() {
    engine::Button* button = btnUpLevel.Get();
    if (!button) return;
    button->SetInteractable(Owned());
    if (auto* panel = button->gameObject()->GetComponent<engine::Panel>())
        panel->SetStyle(Owned() ? "primary" : "neutral");
}

void SystemHeroController::SetQuality() {
    const int quality = _InfoHero ? _InfoHero->quality : 0;
    // Quality counts from 0 while the stars count from 1, so quality 2 lights three of the five.
    for (int i = 0; i < kStars; ++i) ravude::ui::SetActive(At(stars, i), i < quality + 1);
    // Hero ids start at 0 and the text keys at 1: hero 0 takes Hero_name1.
    std::string name = ravude::ui::Localized("HeroDescription/Hero_name" + std::to_string(idHr + 1));
    name += " <color=#47FF3D>";
    // The awakening step is added in green only from 1 up; at 0 the colour tags stay empty and
    // only the name is seen.
    if (_InfoHero && _InfoHero->levelQuality >= 1) name += "+" + std::to_string(_InfoHero->levelQuality);
    name += "</color>";
    ravude::ui::SetText(textName.Get(), name);
}

// Goes through all boxes, not just the selected one. A dot means an owned hero with skill points
// left to spend, so this has to run after anything that grants, spends or returns points.
void SystemHeroController::SetPointRedHero() {
    for (auto& box : boxHero_) {
        if (!box) continue;
        auto info = DataController::Get().GetHeroByID(box->idHr);
        const auto& levels = GameManager::Get().levelHero;
        const bool owned =
            static_cast<size_t>(box->idHr) < levels.size() && levels[static_cast<size_t>(box->idHr)] >= 1;
        ravude::ui::SetActive(box->redDot.Get(), owned && info && info->pointLevel > 0);
    }
}

void SystemHeroController::ShowNotifice(int type) {
    NotificeController::Open(noti_, Anchor(), type, NotificeController::Kind::Banner);
}

// --- Level up with soul stones -------------------------------------------------------------------------

void SystemHeroController::OnclickUpgradeLevelHero() {
    const int hero = idHr;  // the hero of this tap, whatever is selected later
    if (!Owned()) return ShowNotifice(hero_level::kNoticeNotOwned);
    if (Level() >= hero_level::kMaxLevel) return ShowNotifice(hero_level::kNoticeMaxLevel);
    // While isLevelUp() holds, a further tap is dropped without a notice and before any stones are
    // spent.
    if (isLevelUp()) return;
    if (GameManager::Get().totalStone < hero_level::kStonesPerUse)
        return ShowNotifice(hero_level::kNoticeFewStones);

    auto& platform = services::Platform::Get();
    BonusLevelUp bonus(platform.clock(), platform.localization());
    // The rule changes the profile here, in full. What follows only shows it, so leaving in the
    // middle of the animation loses no level or experience.
    const hero_level::UseResult result = hero_level::UseSoulStones(hero, bonus);
    if (result.notice != 0) return ShowNotifice(result.notice);
    ravude::ui::PlayEvent("ExpUp");
    SetPointRedHero();  // the points are the hero's from now, whatever the bar still plays
    if (refreshMailDot && !result.levels.empty()) refreshMailDot();

    // The bar plays the chain from where it stands now (a running partial step ends first).
    const int gain = result.gain;
    SettextStone();
    LevelBarChain::Steps steps;
    // The captured hero is compared with the one now selected, so the run can tell that its bar
    // belongs to somebody else.
    steps.stillShown = [this, hero] { return idHr == hero; };
    // Going through SetClipExp keeps shownExp_ in step with the bar, which is where the next run
    // takes its starting fill from.
    steps.setBar = [this](float v) { SetClipExp(v); };
    steps.levelReached = [this](int reached) {
        ravude::ui::SetText(textLevel.Get(),
                            ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(reached));
        SetEnergy();
        SetTextPointSkill();
        SetPointRedHero();
        Effect(kEffLevelUp, ObjectOf(portrait.Get()), 2.0f);
    };
    // Passing 0 refreshes the numbers and stats without touching the bar. The effect's label gets
    // the experience gained by this tap, copied before the run began.
    steps.lastStep = [this, gain] {
        SettextLevelHero(0);
        SetEnergy();
        Effect(kEffUseStones, ObjectOf(portrait.Get()), 0.6f, std::to_string(gain));
    };
    // The run goes from the fill now on screen, through the levels reached, to the hero's fill in
    // the already updated profile.
    chain_.Play(gameObject(), shownExp_, result.levels, LevelBarChain::Fill(hero), std::move(steps));
}

void SystemHeroController::StopLevelRun() {
    chain_.Stop();
}

// The one place that moves the experience bar; setting the widget elsewhere would leave shownExp_
// stale and make the next run start with a jump.
void SystemHeroController::SetClipExp(float fill) {
    shownExp_ = fill;
    ravude::ui::SetBar(expBar.Get(), fill);
}

void SystemHeroController::Effect(const std::string& templ, engine::GameObject* parent, float seconds,
                                  const std::string& argument) {
    engine::GameObject* t = engine::Engine::Current().resources().LoadTemplate(templ);
    // An effect is decoration, so a missing template or parent just means that none is shown.
    if (!t || !parent) return;
    engine::GameObject* o = engine::Instantiate(t, parent->transform());
    if (!argument.empty())
        if (auto* label = o->GetComponentInChildren<engine::Text>()) label->SetArguments({argument});
    o->transform()->SetLocalScale({0.6f, 0.6f, 1});
    // Growth takes the first half of the effect's life: an effect of 0.6 s reaches full size at
    // 0.3 s, holds it, and is removed at 0.6 s.
    engine::Tweens::Current().ScaleTo(o->transform(), 1.0f, seconds * 0.5f).Easing(engine::Ease::OutSine);
    engine::Destroy(o, seconds);
}

// --- Skills ------------------------------------------------------------------------------------------------

void SystemHeroController::SetImageSkill() {
    for (int i = 0; i < kSkills; ++i) {
        engine::Image* icon = At(skillIcons, i);
        // A slot without an icon is passed over as a whole, its level and name included.
        if (!icon) continue;
        // Skill pictures are numbered through all heroes, kSkills per hero, so hero 2's first
        // skill is number 2 * kSkills.
        icon->SetSprite("IconSkill/" + std::to_string(idHr * kSkills + i));
        const int level = _InfoHero ? _InfoHero->lvlSk[static_cast<size_t>(i)] : 0;
        ravude::ui::SetGrey(icon, !Owned() || level < 1);
        // A skill not learnt yet reads level 0.
        ravude::ui::SetText(At(skillLevels, i),
                            ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(level));
        // A hero past the end of the name table leaves the name label as it was, since no key can
        // be built for it.
        if (static_cast<size_t>(idHr) < GameManager::nameHeroI2.size())
            ravude::ui::SetKey(At(skillNames, i), std::string("HeroSkill/") +
                                                      GameManager::nameHeroI2[static_cast<size_t>(idHr)] +
                                                      "_skillName_" + std::to_string(i + 1));
    }
}

// A skill awakened at least once gets the lit frame. Without hero data every frame is plain.
void SystemHeroController::SetFrameSkillAwaken() {
    for (int i = 0; i < kSkills; ++i)
        if (engine::Panel* frame = At(skillFrames, i))
            frame->SetStyle(_InfoHero && _InfoHero->heSk[static_cast<size_t>(i)] >= 1 ? "tabOn" : "icon");
}

void SystemHeroController::SetTextPointSkill() {
    ravude::ui::SetText(textSkillPoints.Get(), std::to_string(_InfoHero ? _InfoHero->pointLevel : 0));
}

void SystemHeroController::HideSelectSkill() {
    for (int i = 0; i < kSkills; ++i) ravude::ui::SetActive(At(skillSelects, i), false);
}

void SystemHeroController::OnclickSkillHero(int _idSkill) {
    if (_idSkill < 0 || _idSkill >= kSkills || !_InfoHero) return;
    // Remembered beyond this tap: the upgrade and reset handlers use it to know which skill the
    // panel shows.
    idSkill = _idSkill;
    ravude::ui::PlayGroup("UISFX", "openPaperScroll");
    for (int i = 0; i < kSkills; ++i) ravude::ui::SetActive(At(skillSelects, i), i == idSkill);
    InfoSkillHeroController* info = infoSkill.Get();
    // The panel is made active first and filled afterwards.
    ravude::ui::SetActive(ObjectOf(info), true);
    if (info) info->SetInfoSkill(idHr, idSkill, *_InfoHero);
}

void SystemHeroController::CloseInfoSkill() {
    // The sound plays only if the panel was open, because changing tabs calls this with a closed
    // panel too.
    if (engine::GameObject* panel = ObjectOf(infoSkill.Get()); panel && panel->activeSelf())
        ravude::ui::PlayGroup("UISFX", "closePaperScroll");
    ravude::ui::SetActive(ObjectOf(infoSkill.Get()), false);
    HideSelectSkill();
}

void SystemHeroController::OnclickUpgradeSkillHero() {
    // The panel hides this button at a skill's last level; the rule checks that, the skill and the hero
    // itself, so a tap that arrives anyway changes nothing.
    engine::GameObject* panel = ObjectOf(infoSkill.Get());
    if (!panel || !panel->activeSelf() || idSkill < 0 || idSkill >= kSkills || !_InfoHero) return;
    const int notice = hero_level::LearnSkill(idHr, idSkill);
    // Three outcomes: kNoticeNone ends the tap silently, another nonzero number is shown as a
    // notice, and 0 means the skill was learnt and the screen needs refreshing.
    if (notice == hero_level::kNoticeNone) return;
    if (notice != 0) return ShowNotifice(notice);
    SetImageSkill();
    // The level and the remaining points have changed, so the open panel is filled again for the
    // same skill.
    if (InfoSkillHeroController* info = infoSkill.Get()) info->SetInfoSkill(idHr, idSkill, *_InfoHero);
    Effect(kEffUpSkill, ObjectOf(At(skillIcons, idSkill)), 0.6f);
    SetTextPointSkill();
    SetPointRedHero();
}

void SystemHeroController::OnclickResetSkill() {
    // Checked before the question is asked, so the player is not asked to confirm a reset that
    // would be refused. The rule runs its own check again on OK.
    if (const int notice = hero_level::CanResetSkills(idHr); notice != 0) return ShowNotifice(notice);
    ravude::ui::SetActive(noticeReset.Get(), true);
}

void SystemHeroController::OnclickNoReset() {
    ravude::ui::SetActive(noticeReset.Get(), false);
}

void SystemHeroController::OnclickOKReset() {
    engine::GameObject* confirm = noticeReset.Get();
    // OK counts only while the question is open, so a second tap after it has closed cannot reset
    // again.
    if (!confirm || !confirm->activeSelf()) return;
    if (const int notice = hero_level::ResetSkills(idHr); notice != 0) {
        ravude::ui::SetActive(confirm, false);
        return ShowNotifice(notice);
    }
    SetTextPointSkill();
    SetImageSkill();
    SetPointRedHero();
    // The panel keeps the last skill chosen, so its content is renewed as well. Before any skill
    // has been chosen idSkill is negative and there is nothing to renew.
    if (idSkill >= 0 && _InfoHero)
        if (InfoSkillHeroController* info = infoSkill.Get()) info->SetInfoSkill(idHr, idSkill, *_InfoHero);
    ravude::ui::SetActive(confirm, false);
}

// --- Awakening and skill awakening ----------------------------------------------------------------------

void SystemHeroController::OnclickAwaken() {
    if (!Owned()) return ShowNotifice(hero_level::kNoticeNotOwned);
    if (auto* screen = ravude::ui::Screen::OpenOn<SystemAwekening>(Anchor())) {
        // These are set after OpenOn has returned, so code of that screen running inside the call
        // cannot see them yet. The owner pointer gives it a way back to this screen.
        screen->idHr = idHr;
        screen->owner = this;
        screen->SetMenu(menu_, Anchor());
    }
}

void SystemHeroController::OnclickComments() {
    // One board at a time: further taps do nothing while it exists, and OnclickHero moves it to
    // another hero.
    if (commentBoard_) return;
    engine::GameObject* board = BrackwynGames::Util::InstantiateTemplate(kCommentBoard, gameObject());
    if (!board) return;
    commentBoard_ = board;
    if (IHeroCommentBoard* comments = board->GetInterface<IHeroCommentBoard>()) comments->ShowHero(idHr);
}

void SystemHeroController::OnclickAwakenSkill() {
    if (!Owned()) return ShowNotifice(hero_level::kNoticeNotOwned);
    if (auto* screen = ravude::ui::Screen::OpenOn<SystemAwakenSkill>(Anchor())) {
        screen->idHr = idHr;
        screen->_systemHero = this;
    }
}

void SystemHeroController::HeroAwakened(int idHero) {
    // The box is redrawn for whichever hero was awakened; the rest of the screen follows only if
    // that hero is the one shown.
    for (auto& box : boxHero_)
        if (box && box->idHr == idHero) box->SetBoxHero();
    if (idHero != idHr) return;
    SettextInfoHero();
    SetQuality();
    SettextStone();
    SetFrameSkillAwaken();
    SetSkin();
}

// --- Skins ---------------------------------------------------------------------------------------------

void SystemHeroController::SetSkin() {
    // Draws the skin that the rule reports as shown for this hero, so it must be called again
    // after every change of hero or skin.
    ShowHeroFigure(skeletonHr.Get(), idHr, hero_skin::Name(hero_skin::Shown(DataController::Get(), idHr)));
}

void SystemHeroController::CheckbtnHaveSkin() {
    // Runs at each change of hero, so a skin tab left open for the previous one closes, and the
    // button appears only for heroes that have a skin.
    ravude::ui::SetActive(tabSkin.Get(), false);
    ravude::ui::SetActive(btnSkin.Get(), hero_skin::HasSkin(idHr));
}

void SystemHeroController::OnclickSkinTab() {
    if (!hero_skin::HasSkin(idHr)) return;
    ravude::ui::SetActive(tabSkin.Get(), true);
    SetInfoSkinHero();
}

void SystemHeroController::CloseSkinTab() {
    ravude::ui::SetActive(tabSkin.Get(), false);
}

void SystemHeroController::SetInfoSkinHero() {
    if (engine::Image* picture = ImageSkin.Get())
        picture->SetSprite("ImageSkin/skin_" + std::to_string(idHr) + "_0");
    // Exactly one of the two panels is shown. The equip buttons sit on the owned one, so they are
    // set only in that case.
    const bool owned = hero_skin::Unlocked(DataController::Get(), idHr);
    ravude::ui::SetActive(HaveSkin.Get(), owned);
    ravude::ui::SetActive(DontHaveSkin.Get(), !owned);
    if (owned) SetBtnEquip();
}

void SystemHeroController::SetBtnEquip() {
    // Skin 0 is the hero's normal look, so any other value offers taking the skin off and 0 offers
    // putting it on.
    const bool worn = _InfoHero && _InfoHero->skin != 0;
    ravude::ui::SetActive(btnEquip.Get(), !worn);
    ravude::ui::SetActive(btnUnEquip.Get(), worn);
}

void SystemHeroController::OnclickEquipSkin() {
    // The buttons sit on the owned panel; the rule refuses a skin that is not owned all the same.
    if (!_InfoHero || hero_skin::SetWorn(DataController::Get(), *_InfoHero, true) != hero_skin::Wear::Done)
        return;
    // Read in PreClose, where it makes the team owner redraw its figures. It is set only once the
    // rule has accepted the change, so a refused tap costs no redraw.
    isHaveChangeSkin = true;
    SetSkin();
    SetBtnEquip();
}

void SystemHeroController::OnclickUnequipSkin() {
    if (!_InfoHero) return;
    hero_skin::SetWorn(DataController::Get(), *_InfoHero, false);
    isHaveChangeSkin = true;
    // The rule has already updated the hero's data, from which both the figure and the buttons are
    // redrawn.
    SetSkin();
    SetBtnEquip();
}

void SystemHeroController::OnclickDetailStat() {
    SetDataRavude data;
    data.SetDataInfo(idHr);
    const HeroTotals& s = data.Sums();
    if (auto* detail = ravude::ui::Screen::OpenOn<DetailStatHero>(Anchor()))
        detail->SetText({static_cast<float>(s.sumAtk), s.sumHp, s.sumSpeed, s.sumCrit, s.sumArmor,
                         s.sumAntiMagic, AttackSpeedPoints(s.sumAtkSpeed), s.sumDodge, s.sumTimeCd});
}

void SystemHeroController::OnclickViewSkin() {
    // The hero is handed over once the view is open; if it could not be opened, nothing happens.
    if (auto* view = ravude::ui::Screen::OpenOn<ViewSkinHero>(Anchor())) view->idHr = idHr;
}

ENGINE_COMPONENT(SystemHeroController);
ENGINE_METHOD(SystemHeroController, OnclickHero);
ENGINE_METHOD(SystemHeroController, OnclickUpgradeLevelHero);
ENGINE_METHOD(SystemHeroController, OnclickBack);
ENGINE_METHOD(SystemHeroController, OnclickSkillHero);
ENGINE_METHOD(SystemHeroController, OnclickUpgradeSkillHero);
ENGINE_METHOD(SystemHeroController, OnclickResetSkill);
ENGINE_METHOD(SystemHeroController, OnclickOKReset);
ENGINE_METHOD(SystemHeroController, OnclickNoReset);
ENGINE_METHOD(SystemHeroController, OnclickAwaken);
ENGINE_METHOD(SystemHeroController, OnclickAwakenSkill);
ENGINE_METHOD(SystemHeroController, OnclickEquipSkin);
ENGINE_METHOD(SystemHeroController, OnclickUnequipSkin);
ENGINE_METHOD(SystemHeroController, OnclickViewSkin);
ENGINE_METHOD(SystemHeroController, OnclickDetailStat);
