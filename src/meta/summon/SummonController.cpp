/*
 * Runs the summon screen: it makes draws through the summon rules, plays their reveal, turns a
 * banner carousel and places the tutorial's hand. A draw is settled before AfterDraw starts the
 * reveal, so the animation only shows a result and can be cut at any point. The reveal is a chain
 * of timed steps, each scheduling the next, with a wait for a tap on the stone before each card.
 * The steps share the drawn cards, the count already revealed and a private copy of the hero
 * levels. Their tweens carry one tag, which EndReveal kills before it resets the widgets. A small
 * swipe component at the end turns vertical drags into carousel moves.
 */
#include "meta/summon/SummonController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourceTemplate.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileSaveHook.h"
#include "game/screenapi/ITutorialHand.h"
#include "game/screenapi/ITutorialTip.h"
#include "meta/ravudeui/LibraryRavude.h"
#include "meta/summon/CardSummon.h"
#include "meta/summon/SummonChance.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/menu/MenuUpkeep.h"
#include "ui/notices/NotificeController.h"

namespace {
// The tutorial's steps on this screen: the free draw (20, then 21 once the hand is tapped), the reveal's
// stone (22 with sub-step 10, then 23) and the way back (23).
constexpr int kTutorialSummonStep = 20, kTutorialDrawn = 22, kTutorialStone = 23, kTutorialSubStep = 10;
constexpr int kTipFreeDraw = 45, kTipBack = 12;
constexpr int kTutorialOpened = 1;  // the sub-step of the summon step once the screen is open
// Places among the overlay's children: the lifted button goes to index 1 and the tip's text cover
// to index 3.
constexpr int kLiftedIndex = 1, kHideTextIndex = 3;
constexpr float kConditionX = -600;
// The banner carousel: the banner behind the front one, the others out of sight, and the turn's time.
constexpr float kBannerBehindY = -100, kBannerBehindScale = 0.95f, kBannerHiddenY = -120, kBannerTurn = 0.5f;
constexpr float kBannerBehindAlpha = 0.45f;
}  // namespace

void SummonController::Fields(engine::FieldVisitor& f) {
    f("pointParent", pointParent);
    f("_all", _all);
    f("textCoin", textCoin);
    f("textGem", textGem);
    f("textSoul", textSoul);
    f("btnOneTime", btnOneTime);
    f("btnTenTime", btnTenTime);
    f("btnChance", btnChance);
    f("btnLibrary", btnLibrary);
    f("btnBack", btnBack);
    f("btnLibrary", btnLibrary);
    f("_allImageEvent", _allImageEvent);
    f("btnTop", btnTop);
    f("btnBot", btnBot);
    f("textOneFree", textOneFree);
    f("textOnePrice", textOnePrice);
    f("textTime", textTime);
    f("reveal", reveal);
    f("stone", stone);
    f("btnSkip", btnSkip);
    f("BtnConfirm", BtnConfirm);
    f("card", card);
    f("AllCard", AllCard);
    f("_allCardEnd", _allCardEnd);
    f("textRevealCount", textRevealCount);
    f("_mapHide", _mapHide);
    f("qualityStone", qualityStone);
    f("spriteStone", spriteStone);
    f("cardAnim", cardAnim);
    f("pointEff", pointEff);
    f("PointMidEff", PointMidEff);
    f("PointEndEff", PointEndEff);
    f("_effLightCard", _effLightCard);
    f("StoneSoul", StoneSoul);
    f("SoulHero", SoulHero);
    f("_textSoulHero", _textSoulHero);
    f("SourcePointInstanceCard", SourcePointInstanceCard);
    f("LightSummon", LightSummon);
    f("CardAnimSmall", CardAnimSmall);
}

void SummonController::Awake() {
    // The flash's own colour is read once here, before a reveal can fade it. The fade multiplies
    // this colour's alpha, and EndReveal restores it.
    if (engine::GameObject* flash = _effLightCard.Get())
        if (auto* glow = flash->GetComponent<engine::Image>()) flashLit_ = glow->color();
    ravude::ui::OnTap(btnOneTime, this, &SummonController::OnclickSummonHeroOne);
    ravude::ui::OnTap(btnTenTime, this, &SummonController::OnclickSummonHeroTen);
    ravude::ui::OnTap(btnChance, this, &SummonController::OnclickSummonChance);
    ravude::ui::OnTap(btnBack, this, &SummonController::OnclickBack);
    ravude::ui::OnTap(btnLibrary, this, &SummonController::OnclickLibrary);
    ravude::ui::OnTap(btnTop, this, &SummonController::OnclickTop);
    ravude::ui::OnTap(btnBot, this, &SummonController::OnclickBot);
    ravude::ui::OnTap(stone, this, &SummonController::OnclickStone);
    ravude::ui::OnTap(btnSkip, this, &SummonController::OnclickSkipTenTime);
    ravude::ui::OnTap(BtnConfirm, this, &SummonController::OnclickConfirm);
}

// A fresh rules object is built on each call over the shared profile, data and clock, so no caller
// holds one between frames. The random source is passed in as a function.
summon::SummonRules SummonController::Rules() {
    return summon::SummonRules(GameManager::Get(), DataController::Get(), services::Platform::Get().clock(),
                               [] { return engine::Random::value(); });
}

// Notices, child screens and tutorial overlays are attached here; without a pointParent they go
// under this screen's own object.
engine::GameObject* SummonController::Anchor() const {
    return pointParent ? pointParent.Get() : gameObject();
}

void SummonController::PreShow() {
    // A reveal left over from an earlier showing is cleared before the widgets are set, otherwise
    // a pending step could switch parts of it on again.
    EndReveal();
    _countEvent = 0;
    SetImageEvent(0);
    ravude::ui::SetActive(reveal.Get(), false);
    ravude::ui::SetActive(AllCard.Get(), false);
    ravude::ui::SetActive(_all.Get(), true);
    // The tutorial's summon step shows the free draw whatever the count-down says.
    isFreeOneTime = GameManager::Get().Tutorial == kTutorialSummonStep || Rules().FreeReady();
    // Update works with a positive number of seconds when it compares, so -1 matches none of them
    // and the count-down text is written on the next frame that shows it.
    shownSeconds_ = -1;
    Settext();
    SetFreeOneTime();
    GameManager& p = GameManager::Get();
    if (p.Tutorial == kTutorialSummonStep && btnOneTime) {
        // The screen is the summon step's own (the main menu's hand, when it led here, set the same).
        p.TutorialNoSave = kTutorialOpened;
        TutorialHand(btnOneTime->gameObject(), btnOneTime.Get(), kTipFreeDraw);
    }
}

// Does two jobs a frame: it makes a free draw that a tap asked for, then keeps the count-down to
// the next one. The count-down rests while a free draw is on offer.
void SummonController::Update() {
    if (pendingFree_) {
        // The tap has been handled in full (the tutorial's hand moved its step first): the free draw now.
        pendingFree_ = false;
        DrawFree();
    }
    if (isFreeOneTime) return;
    const int left = Rules().SecondsToFree();
    // The wait ran out while the screen was open: the button changes to its free look at once,
    // without a reopening.
    if (left <= 0) {
        isFreeOneTime = true;
        SetFreeOneTime();
        return;
    }
    // The text is formatted and set only when the whole second changes, not on each frame.
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    if (textTime)
        ravude::ui::SetText(
            textTime->GetComponent<engine::Text>(),
            services::Platform::Get().localization().Format("UIText/txt_summon_freeIn", TimeText(left)));
}

// Hours are not padded and do not roll over into days; minutes and seconds take two digits. For
// 3725 seconds: hours is 1, minutes are 62 - 60 = 2, seconds are 5, which gives "1:02:05". 90000
// seconds gives "25:00:00".
std::string SummonController::TimeText(int seconds) {
    const int hours = seconds / 3600;
    return fmt::format("{}:{:02}:{:02}", hours, seconds / 60 - hours * 60, seconds % 60);
}

void SummonController::Settext() {
    const GameManager& p = GameManager::Get();
    ravude::ui::SetText(textCoin.Get(), ravude::ui::Count(p.totalCoin));
    ravude::ui::SetText(textGem.Get(), ravude::ui::Count(p.totalGem));
    ravude::ui::SetText(textSoul.Get(), ravude::ui::Count(p.totalStone));
}

// The free label and the price with its count-down exclude each other. Call this after each change
// of isFreeOneTime, since nothing else keeps the three texts in step with it.
void SummonController::SetFreeOneTime() {
    ravude::ui::SetActive(textOneFree.Get(), isFreeOneTime);
    ravude::ui::SetActive(textOnePrice.Get(), !isFreeOneTime);
    ravude::ui::SetActive(textTime.Get(), !isFreeOneTime);
}

void SummonController::ShowNotifice(int type) {
    NotificeController::Open(noti_, Anchor(), type, NotificeController::Kind::Banner);
}

void SummonController::OnclickSummonHeroOne() {
    // An active reveal means an earlier draw is still being shown. AfterDraw switches it on and
    // OnclickConfirm switches it off, so a new draw can't replace the cards in between.
    if (closing() || (reveal && reveal->activeSelf())) return;
    if (isFreeOneTime) {
        pendingFree_ = true;  // a second tap before it is made does nothing more
        return;
    }
    // A paid draw is made at once, unlike the free one. When the rules refuse it, the result
    // carries the notice to show and the screen stays as it is.
    const summon::DrawResult result = Rules().DrawOne(false);
    if (!result.drawn) return ShowNotifice(result.notice);
    AfterDraw(result);
}

void SummonController::DrawFree() {
    // Checked again because this runs from Update, later than the tap, and the screen may have
    // begun to close since. A refused free draw shows no notice and leaves the free state on.
    if (!isFreeOneTime || closing()) return;
    const summon::DrawResult result = Rules().DrawOne(true);
    if (!result.drawn) return;
    // Ending the free state lets Update count again, and the reset second makes it write the new
    // wait on its next pass.
    isFreeOneTime = false;
    shownSeconds_ = -1;
    SetFreeOneTime();
    AfterDraw(result);
}

void SummonController::OnclickSummonHeroTen() {
    if (closing() || (reveal && reveal->activeSelf())) return;
    const summon::DrawResult result = Rules().DrawTen();
    if (!result.drawn) return ShowNotifice(result.notice);
    AfterDraw(result);
}

// Takes over a draw that succeeded, whether free, single or ten, and starts its reveal. The
// currencies are refreshed first because the draw has already changed the profile.
void SummonController::AfterDraw(const summon::DrawResult& result) {
    Settext();
    // Must come before the cards are replaced: a step still pending from an earlier reveal would
    // otherwise run against the new list and count.
    EndReveal();
    cards = result.cards;
    // These are the levels from before the draw. The profile can't be asked whether a hero is new,
    // since it already holds the drawn cards.
    levelAllHero = result.levelsBefore;
    numberSummon = static_cast<int>(cards.size());
    countSummon = 0;
    ravude::ui::PlayGroup("UISFX", "StoneMap");
    ravude::ui::SetActive(_all.Get(), false);
    ravude::ui::SetActive(AllCard.Get(), false);
    ravude::ui::SetActive(reveal.Get(), true);
    ravude::ui::SetActive(card.Get(), false);
    ravude::ui::SetActive(btnSkip.Get(), false);
    // The stone stays hidden until the map's burst has played; ShowCardSummon brings it in through
    // InstanceStoneSpecial.
    ravude::ui::SetActive(stone.Get(), false);
    ravude::ui::SetText(textRevealCount.Get(), fmt::format("0/{}", numberSummon));
    BoomAnim();
    // The cloud copy follows the draw (a guest's, or a device not linked yet, uploads nothing).
    ProfileSaveHook::UploadInBackground();
}

// ------------------------------------------------------------------------------------------ the reveal

namespace {
// The reveal's timings, in seconds.
constexpr float kBurstEnd = 0.8f, kBurstLength = 1.2f;  // the map's burst: the stone rises at its end
// The order of these times matters. The quality stone comes at 0.4 s, while the plain stone still
// shakes until 0.6 s. The lights land after 1.2 s and hide the quality stone before the card's
// glow starts at 2.0 s, both counted from the moment the lights leave.
constexpr float kBreakEvent = 0.4f, kBreakLength = 0.6f, kBreakoutSound = 1.0f;
constexpr float kLightFlight = 1.2f, kCardAnimAfter = 2.0f, kCardAfter = 1.15f, kBonusAfter = 2.0f;
constexpr float kFlashStay = 3.0f, kFlashScale = 0.7f;
// The first value is a speed, not a time: the soul light's path is run by speed, so a path of 900
// units takes 2 seconds. The last two are scales.
constexpr float kSoulSpeed = 450.0f, kSoulGrow = 0.5f, kSoulFrom = 0.5f, kSoulTo = 1.6f;
constexpr float kSlide = 0.5f, kSlideFrom = 1500.0f;
// Small cards leave one gap apart. In a ten draw the last one starts at 0.9 s and lands at 1.7 s.
constexpr float kSmallCardGap = 0.1f, kSmallCardFlight = 0.8f, kSmallCardScale = 0.35f;
constexpr float kRevealScale = 0.5f;
constexpr int kPathResolution = 10;

void SetScale(engine::Component* c, float scale) {
    if (c) c->transform()->SetLocalScale({scale, scale, 1});
}
engine::RectTransform* RectOf(engine::GameObject* o) {
    return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

// The instance id keeps the tag to this one screen object, so ending its reveal leaves the tweens
// of others running.
std::string SummonController::RevealTag() const {
    return fmt::format("summon-reveal-{}", gameObject()->GetInstanceID());
}

// Schedules the next step of the reveal. The tag lets EndReveal cancel it and the binding ties it
// to this object, as the callback uses a raw this pointer. A step started in another way would
// escape both.
void SummonController::Later(float seconds, void (SummonController::*step)()) {
    engine::Tweens::Current()
        .After(seconds, [this, step] { (this->*step)(); })
        .Bind(gameObject())
        .Tag(RevealTag());
}

void SummonController::BoomAnim() {
    ravude::ui::PlayGroup("UISFX", "mapExplosion");
    if (engine::GameObject* map = _mapHide.Get()) {
        ravude::ui::SetActive(map, true);
        // The scale is reset first because a punch that was cut short may have left the map at an
        // odd size, which the new punch would build on.
        map->transform()->SetLocalScale({1, 1, 1});
        engine::Tweens::Current()
            .PunchScale(map->transform(), {0.35f, 0.35f, 0}, kBurstLength, 6, 0.6f)
            .Tag(RevealTag());
    }
    Later(kBurstEnd, &SummonController::ShowCardSummon);
}

// Prepares one slot per drawn card and hides the spare ones. The used slots stay active at scale
// 0, so they hold their cards unseen until DeleteAndOpenCard sets each one to full size.
void SummonController::ShowCardSummon() {
    // The final layout's slots, filled now and laid out at the end.
    for (size_t k = 0; k < _allCardEnd.size(); ++k) {
        CardSummon* slot = _allCardEnd[k].Get();
        ravude::ui::SetActive(slot, k < cards.size());
        if (!slot || k >= cards.size()) continue;
        slot->SetCard(cards[k].quality, cards[k].hero);
        SetScale(slot, 0);
    }
    InstanceStoneSpecial();
}

// Puts the stone in its resting place and waits: nothing more is scheduled here, and OnclickStone
// carries the reveal on.
void SummonController::InstanceStoneSpecial() {
    if (!stone) return;
    // The resting place is read only once, the first time the stone is shown. Later the stone may
    // stand off to the side for its slide, and reading it then would move its home.
    if (!stoneHomeKnown_) {
        stoneHome_ = stone->transform()->localPosition();
        stoneHomeKnown_ = true;
    }
    stone->transform()->SetLocalPosition(stoneHome_);
    stone->transform()->SetLocalScale({1, 1, 1});
    ravude::ui::SetActive(stone.Get(), true);
    GameManager& p = GameManager::Get();
    if (p.Tutorial == kTutorialDrawn && p.TutorialNoSave == kTutorialSubStep) {
        // The hand on the stone; its tap only removes the hand.
        TutorialHand(stone->gameObject(), nullptr, -1);
        // The step moves on as soon as the hand is shown, so later stones of the draw don't bring
        // it back. OnclickConfirm looks for this step to point at the way back.
        p.Tutorial = kTutorialStone;
    }
}

void SummonController::OnclickStone() {
    if (countSummon >= numberSummon || !stone || !stone->gameObject()->activeSelf()) return;
    // A tap while the stone breaks or slides in does nothing more.
    if (engine::Tweens::Current().KillTarget(stone->transform(), true) > 0) return;
    // A hand with no lifted control is the one that points at the stone, and this tap has answered
    // it. A hand that lifted a button is left alone.
    if (tu_ && !lifted_.control) RemoveTutorial();
    ravude::ui::PlayGroup("UISFX", "BreakStoneSummon");
    engine::Tweens::Current()
        .After(kBreakoutSound, [] { ravude::ui::PlayGroup("UISFX", "breakoutSummon"); })
        .Bind(gameObject())
        .Tag(RevealTag());
    // The stone shakes as it breaks; midway the quality stone and its lights come, then the stone goes.
    engine::Tweens::Current()
        .ShakePosition(stone->transform(), kBreakLength, {18, 18, 0}, 14)
        .WhenDone([this] { ravude::ui::SetActive(stone.Get(), false); })
        .Tag(RevealTag());
    // Scheduled apart from the shake, because it must start before the shake is over.
    Later(kBreakEvent, &SummonController::InstanceStoneAndCardHero);
}

// Shows the stone of the current card's quality and sends the lights into it. countSummon is still
// the index of that card here; it moves on only in InstanceCardHero.
void SummonController::InstanceStoneAndCardHero() {
    if (countSummon >= numberSummon) return;
    const summon::Card c = cards[static_cast<size_t>(countSummon)];
    if (engine::Image* q = qualityStone.Get()) {
        // The quality is held to 0..2 for the sprite index, so a value of 3 would show the third
        // sprite. If the list is shorter than that, the old sprite stays.
        const size_t at = static_cast<size_t>(std::clamp(c.quality, 0, 2));
        if (at < spriteStone.size()) q->SetSprite(spriteStone[at]);
        ravude::ui::SetActive(q, true);
        SetScale(q, 1);
    }
    countLight_ = 0;
    lights_.clear();
    for (size_t k = 0; k < 4; ++k) {
        engine::GameObject* light = BrackwynGames::Util::InstantiateTemplate(LightSummon, pointEff.Get());
        // Without a light the reveal still goes on, since the next step hangs on the timer below
        // and not on a landing.
        if (!light) break;
        light->transform()->SetLocalScale({1, 1, 1});
        light->transform()->SetPosition(gameObject()->transform()->position());
        lights_.push_back(light);
        std::vector<engine::Vector3> path;
        // Each light has its own middle and end point, found by its index, and finishes on the
        // quality stone. A missing point is left out of the path, which keeps at least its last
        // point.
        if (engine::GameObject* mid = ravude::ui::At(PointMidEff, k))
            path.push_back(mid->transform()->position());
        if (engine::GameObject* end = ravude::ui::At(PointEndEff, k))
            path.push_back(end->transform()->position());
        path.push_back(qualityStone ? qualityStone->transform()->position()
                                    : gameObject()->transform()->position());
        engine::Tweens::Current()
            .FollowPath(light->transform(), std::move(path), kLightFlight, engine::PathKind::CatmullRom)
            .Easing(engine::Ease::Linear)
            .WhenDone([this] { InstanceEffectCard(); })
            .Tag(RevealTag());
    }
    Later(kCardAnimAfter, &SummonController::InstanceCardAnim);
}

// Runs once for each light that lands. The first landing sets off the flash and hides the quality
// stone; each landing removes one light, taken in the order they were created.
void SummonController::InstanceEffectCard() {
    if (countLight_ == 0) {
        if (engine::GameObject* flash = _effLightCard.Get()) {
            // The flash fades out over its stay, so the card that comes through it is seen.
            ravude::ui::SetActive(flash, true);
            flash->transform()->SetLocalScale({kFlashScale, kFlashScale, 1});
            engine::Image* glow = flash->GetComponent<engine::Image>();
            const engine::Color lit = flashLit_;
            // The factor falls from 1 to 0 over 3 seconds on a quadratic ease, slowly at first.
            // Halfway, at 1.5 s, the eased progress is 0.25, so the flash still has 0.75 of its
            // own alpha.
            engine::Tweens::Current()
                .Between(1.0f, 0.0f, kFlashStay,
                         [glow = engine::Ref<engine::Image>(glow), lit](float alpha) {
                             if (engine::Image* g = glow.Get())
                                 g->SetColor({lit.r, lit.g, lit.b, lit.a * alpha});
                         })
                .Easing(engine::Ease::InQuad)
                .Bind(flash)
                .WhenDone([flash = engine::Ref<engine::GameObject>(flash),
                           glow = engine::Ref<engine::Image>(glow), lit] {
                    // The colour is put back before the flash is hidden, so it is whole again the
                    // next time it is shown.
                    if (engine::Image* g = glow.Get()) g->SetColor(lit);
                    ravude::ui::SetActive(flash.Get(), false);
                })
                .Tag(RevealTag());
        }
        ravude::ui::SetActive(qualityStone.Get(), false);
    }
    if (static_cast<size_t>(countLight_) < lights_.size())
        if (engine::GameObject* light = lights_[static_cast<size_t>(countLight_)].Get())
            engine::Destroy(light);
    ++countLight_;
}

void SummonController::InstanceCardAnim() {
    countLight_ = 0;
    if (engine::GameObject* glow = cardAnim.Get()) {
        ravude::ui::SetActive(glow, true);
        glow->transform()->SetLocalScale({kRevealScale, kRevealScale, 1});
        // The glow grows from half to full size in the same time as the wait below, so the card
        // replaces it just as it is full.
        engine::Tweens::Current().ScaleTo(glow->transform(), 1.0f, kCardAfter).Tag(RevealTag());
    }
    Later(kCardAfter, &SummonController::InstanceCardHero);
}

// Shows the card and settles whether it counts as new or as souls. Both ways lead to ShowBonus
// once: directly after a wait for a new hero, or through the soul light's flight.
void SummonController::InstanceCardHero() {
    ravude::ui::SetActive(cardAnim.Get(), false);
    if (countSummon >= numberSummon) return;
    const summon::Card c = cards[static_cast<size_t>(countSummon)];
    // A hero new when the draw was made shows as new once; a second copy in the same draw shows souls.
    const size_t h = static_cast<size_t>(c.hero);
    // An id outside the copied levels counts as not new, which also keeps the write further down
    // within the list.
    const bool isNew = h < levelAllHero.size() && levelAllHero[h] < 1;
    // The large card and its slot in the final layout get the same content, so the closing layout
    // repeats what was shown here.
    for (CardSummon* shown : {card.Get(), ravude::ui::At(_allCardEnd, static_cast<size_t>(countSummon))}) {
        if (!shown) continue;
        shown->SetCard(c.quality, c.hero);
        shown->SetBonus(isNew, summon::SoulsFor(c.quality));
    }
    ravude::ui::SetActive(card.Get(), true);
    if (card) {
        SetScale(card.Get(), kRevealScale);
        engine::Tweens::Current()
            .ScaleTo(card->transform(), 1.0f, kSlide)
            .Easing(engine::Ease::OutBack)
            .Tag(RevealTag());
    }
    if (isNew) {
        // Only the local copy changes. If one ten draw holds the same unowned hero twice, the
        // first card finds level 0 and shows as new; the second finds 1 and shows its souls.
        levelAllHero[h] = 1;
        Later(kBonusAfter, &SummonController::ShowBonus);
    } else {
        InstanceLightToStoneSoul();
        if (engine::Image* soul = SoulHero.Get())
            soul->SetSprite("ImageSoulRavude/" + std::to_string(c.hero));
        ravude::ui::SetText(_textSoulHero.Get(), "x " + std::to_string(summon::SoulsFor(c.quality)));
    }
    // Moved on last, after the index has been used above. From here it is the number of cards
    // revealed, and ShowBonus compares it with the size of the draw.
    countSummon += 1;
    ravude::ui::SetText(textRevealCount.Get(), fmt::format("{}/{}", countSummon, numberSummon));
}

void SummonController::InstanceLightToStoneSoul() {
    ravude::ui::PlayGroup("UISFX", "lightSummonFly");
    engine::GameObject* light = BrackwynGames::Util::InstantiateTemplate(LightSummon, pointEff.Get());
    // With no light or no target the flight is left out, but the next step is still called, or the
    // reveal would stop here.
    if (!light || !StoneSoul) {
        if (light) engine::Destroy(light);
        AfterToStoneSoul();
        return;
    }
    // Kept in a field so that DestroyLight can remove it when the reveal is cut during the flight.
    soulLight_ = light;
    light->transform()->SetLocalScale({1, 1, 1});
    const engine::Vector3 from = card ? card->transform()->position() : gameObject()->transform()->position();
    light->transform()->SetPosition(from);
    // A random point near the card, up to 200 units sideways and 100 up or down, bends the path so
    // that flights differ.
    const engine::Vector3 bend{from.x + static_cast<float>(engine::Random::Range(-200, 200)),
                               from.y + static_cast<float>(engine::Random::Range(-100, 100)), from.z};
    engine::Tweens::Current()
        .FollowPath(light->transform(), {bend, StoneSoul->transform()->position()}, kSoulSpeed,
                    engine::PathKind::CatmullRom)
        .BySpeed()
        .Easing(engine::Ease::Linear)
        .WhenDone([this] { AfterToStoneSoul(); })
        .Tag(RevealTag());
}

// Pops the soul stone up, removes the light that reached it and leaves the sum on view before
// ShowBonus. Also called without a flight, when soulLight_ is empty.
void SummonController::AfterToStoneSoul() {
    if (engine::GameObject* soul = StoneSoul.Get()) {
        ravude::ui::SetActive(soul, true);
        soul->transform()->SetLocalScale({kSoulFrom, kSoulFrom, 1});
        engine::Tweens::Current()
            .ScaleTo(soul->transform(), kSoulTo, kSoulGrow)
            .Easing(engine::Ease::OutBack)
            .Tag(RevealTag());
    }
    if (engine::GameObject* light = soulLight_.Get()) engine::Destroy(light);
    soulLight_ = nullptr;
    Later(kBonusAfter, &SummonController::ShowBonus);
}

// The fork after each card: either the next stone comes in, or the last card has been shown and
// the whole draw is laid out. After card 10 of 10 the count equals the size, so the layout
// follows.
void SummonController::ShowBonus() {
    ravude::ui::SetActive(StoneSoul.Get(), false);
    if (countSummon < numberSummon) {
        // The skip button comes with the second stone of a ten draw.
        ravude::ui::SetActive(btnSkip.Get(), true);
        InstanceStoneSpecialContinue();
        return;
    }
    DestroyStoneBAS();
    ravude::ui::SetActive(btnSkip.Get(), false);
    ShowAllCard();
}

void SummonController::InstanceStoneSpecialContinue() {
    // The first light to land hides the quality stone, so it is still active here only when no
    // light could be made. It then slides out to the left as the next stone enters.
    if (engine::Image* q = qualityStone.Get(); q && q->gameObject()->activeSelf()) {
        engine::Tweens::Current()
            .LocalMoveXTo(q->transform(), q->transform()->localPosition().x - kSlideFrom, kSlide)
            .Easing(engine::Ease::Linear)
            .WhenDone([this] { DestroyStoneBAS(); })
            .Tag(RevealTag());
    }
    ravude::ui::SetActive(card.Get(), false);
    InstanceStoneSpecial();
    if (!stone) return;
    // InstanceStoneSpecial has just set the stone at home, so this shift has to follow it. The
    // stone then slides in from 1500 units to the right, and OnclickStone ignores a tap while it
    // moves.
    stone->transform()->SetLocalPosition({stoneHome_.x + kSlideFrom, stoneHome_.y, stoneHome_.z});
    engine::Tweens::Current()
        .LocalMoveXTo(stone->transform(), stoneHome_.x, kSlide)
        .Easing(engine::Ease::Linear)
        .Tag(RevealTag());
}

void SummonController::DestroyStoneBAS() {
    if (engine::Image* q = qualityStone.Get()) {
        engine::Tweens::Current().KillTarget(q->transform());
        ravude::ui::SetActive(q, false);
    }
    ravude::ui::SetActive(card.Get(), false);
    ravude::ui::SetActive(cardAnim.Get(), false);
}

// Lights that landed are destroyed already; their references come back empty and are passed over.
void SummonController::DestroyLight() {
    for (const auto& light : lights_)
        if (engine::GameObject* o = light.Get()) engine::Destroy(o);
    lights_.clear();
    if (engine::GameObject* o = soulLight_.Get()) engine::Destroy(o);
    soulLight_ = nullptr;
}

// Stops the reveal wherever it stands and returns its parts to rest. It also works when nothing is
// playing, which is how PreShow and AfterDraw may use it. The tweens are killed first, so none of
// them can act on the objects destroyed below.
void SummonController::EndReveal() {
    engine::Tweens::Current().KillTag(RevealTag());
    DestroyStoneBAS();
    DestroyLight();
    for (const auto& small : smallCards_)
        if (engine::GameObject* o = small.Get()) engine::Destroy(o);
    smallCards_.clear();
    ravude::ui::SetActive(StoneSoul.Get(), false);
    if (engine::GameObject* flash = _effLightCard.Get()) {
        // A fade that was killed halfway leaves the flash part transparent, so its colour is
        // restored here as well as at the fade's own end.
        if (auto* glow = flash->GetComponent<engine::Image>()) glow->SetColor(flashLit_);
        ravude::ui::SetActive(flash, false);
    }
    if (stone && stoneHomeKnown_) stone->transform()->SetLocalPosition(stoneHome_);
    if (engine::GameObject* map = _mapHide.Get()) map->transform()->SetLocalScale({1, 1, 1});
    countLight_ = 0;
}

void SummonController::OnclickSkipTenTime() {
    // The draw is in the profile already: skipping only lays the cards out.
    EndReveal();
    // Starts at the first card not yet revealed, so bonuses already shown stay. A skip after 3 of
    // 10 cards fills slots 3 to 9. The slots got their cards in ShowCardSummon and lack only the
    // bonus, found by the same rule as in InstanceCardHero.
    for (; countSummon < numberSummon; ++countSummon) {
        const summon::Card c = cards[static_cast<size_t>(countSummon)];
        const size_t h = static_cast<size_t>(c.hero);
        const bool isNew = h < levelAllHero.size() && levelAllHero[h] < 1;
        if (isNew) levelAllHero[h] = 1;
        if (CardSummon* slot = ravude::ui::At(_allCardEnd, static_cast<size_t>(countSummon)))
            slot->SetBonus(isNew, summon::SoulsFor(c.quality));
    }
    if (tu_ && !lifted_.control) RemoveTutorial();
    ravude::ui::SetActive(stone.Get(), false);
    ravude::ui::SetActive(btnSkip.Get(), false);
    ShowAllCard();
}

void SummonController::ShowAllCard() {
    ravude::ui::SetActive(card.Get(), false);
    // Hidden until the last small card lands; DeleteAndOpenCard brings it back.
    ravude::ui::SetActive(BtnConfirm.Get(), false);
    ravude::ui::SetActive(AllCard.Get(), true);
    ravude::ui::SetText(textRevealCount.Get(), "");
    // The layout's slots take their places first, so the small cards know where to fly.
    if (engine::RectTransform* layout = RectOf(AllCard.Get())) engine::LayoutUtility::Rebuild(layout);
    for (int i = 0; i < numberSummon; ++i) {
        // Each start is delayed by its index, so card 0 leaves at once and card 4 after 0.4 s.
        engine::Tweens::Current()
            .After(kSmallCardGap * static_cast<float>(i), [this, i] { InstanceCardAnimSmall(i); })
            .Bind(gameObject())
            .Tag(RevealTag());
    }
}

// Sends one small card to the place of its slot. The slot itself is opened by DeleteAndOpenCard
// when the flight ends.
void SummonController::InstanceCardAnimSmall(int id) {
    engine::GameObject* source = SourcePointInstanceCard.Get();
    engine::GameObject* small = BrackwynGames::Util::InstantiateTemplate(CardAnimSmall, source);
    // If the small card can't be made, its slot opens without a flight. The confirm button depends
    // on that call, so leaving it out could strand the player on this layout.
    if (!small || !source) {
        if (small) engine::Destroy(small);
        DeleteAndOpenCard(id);
        return;
    }
    // DeleteAndOpenCard finds the small card by id in this list. That holds because the timers
    // fire in id order and each adds one entry.
    smallCards_.push_back(small);
    small->transform()->SetLocalScale({kSmallCardScale, kSmallCardScale, 1});
    // The first five cards start from a higher line than the rest: ids 0 to 4 at -200, ids 5 and
    // up at -500.
    if (engine::RectTransform* rect = RectOf(small))
        rect->SetAnchoredPosition({0, id < 5 ? -200.0f : -500.0f});
    // In a draw of several cards the target is the card's own slot. A single draw, or a slot that
    // is missing, uses the source point instead.
    engine::GameObject* slot = numberSummon > 1 ? ravude::ui::At(_allCardEnd, static_cast<size_t>(id))
                                                      ? _allCardEnd[static_cast<size_t>(id)]->gameObject()
                                                      : nullptr
                                                : source;
    const engine::Vector3 to = slot ? slot->transform()->position() : source->transform()->position();
    engine::Tweens::Current()
        .MoveTo(small->transform(), to, kSmallCardFlight)
        .Easing(engine::Ease::Linear)
        .WhenDone([this, id] { DeleteAndOpenCard(id); })
        .Tag(RevealTag());
}

void SummonController::DeleteAndOpenCard(int id) {
    // The confirm button comes with the last card: id 0 in a single draw, id 9 in a draw of ten.
    if (numberSummon <= 1 || id == 9 || id == numberSummon - 1) ravude::ui::SetActive(BtnConfirm.Get(), true);
    if (CardSummon* slot = ravude::ui::At(_allCardEnd, static_cast<size_t>(id))) SetScale(slot, 1);
    if (static_cast<size_t>(id) < smallCards_.size())
        if (engine::GameObject* o = smallCards_[static_cast<size_t>(id)].Get()) engine::Destroy(o);
}

// The only way back from the reveal to the main view while the screen stays open. Hiding the
// reveal object also lets the draw buttons work again.
void SummonController::OnclickConfirm() {
    EndReveal();
    ravude::ui::SetActive(AllCard.Get(), false);
    ravude::ui::SetActive(reveal.Get(), false);
    ravude::ui::SetActive(_all.Get(), true);
    Settext();
    if (GameManager::Get().Tutorial == kTutorialStone && btnBack)
        TutorialHand(btnBack->gameObject(), btnBack.Get(), kTipBack);
}

// --------------------------------------------------------------------------------- banners, library

void SummonController::OnclickTop() {
    const int n = static_cast<int>(_allImageEvent.size());
    if (n == 0) return;
    // Wraps round at the end: with 3 banners the front one goes 0, 1, 2 and back to 0. The 0
    // passed below tells SetImageEvent to put the following banner behind.
    _countEvent = _countEvent + 1 >= n ? 0 : _countEvent + 1;
    SetImageEvent(0);
}

void SummonController::OnclickBot() {
    const int n = static_cast<int>(_allImageEvent.size());
    if (n == 0) return;
    // The same turn in the other direction, wrapping from 0 to the last banner; here the preceding
    // one goes behind.
    _countEvent = _countEvent - 1 < 0 ? n - 1 : _countEvent - 1;
    SetImageEvent(1);
}

// Moves the banners to fit _countEvent, which the caller has already changed. The type picks the
// neighbour shown behind: 0 the next, any other value the previous. With 3 banners and the last in
// front, type 0 puts banner 0 behind and type 1 puts banner 1.
void SummonController::SetImageEvent(int type) {
    const int n = static_cast<int>(_allImageEvent.size());
    if (n == 0) return;
    _countEvent = std::clamp(_countEvent, 0, n - 1);
    crrCount = type == 0 ? (_countEvent + 1 >= n ? 0 : _countEvent + 1)
                         : (_countEvent - 1 < 0 ? n - 1 : _countEvent - 1);
    engine::Tweens& tweens = engine::Tweens::Current();
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* banner = _allImageEvent[static_cast<size_t>(i)].Get();
        if (!banner) continue;
        tweens.KillTarget(banner->gameObject());
        // With a single banner both indexes are 0, and the check on n keeps it from counting as
        // the one behind as well.
        const bool front = i == _countEvent, behind = i == crrCount && n > 1;
        // The others wait out of sight, below the one behind.
        ravude::ui::SetActive(banner->gameObject(), front || behind);
        if (!front && !behind) {
            banner->SetAnchoredPosition({0, kBannerHiddenY});
            continue;
        }
        const float y = front ? 0.0f : kBannerBehindY;
        const float scale = front ? 1.0f : kBannerBehindScale;
        tweens
            .To<engine::Vector2>([banner] { return banner->anchoredPosition(); },
                                 [banner](engine::Vector2 v) { banner->SetAnchoredPosition(v); },
                                 engine::Vector2{0, y}, kBannerTurn)
            .Easing(engine::Ease::Linear)
            .Bind(banner);
        tweens.ScaleTo(banner->transform(), scale, kBannerTurn).Easing(engine::Ease::Linear);
        // The banner behind is dimmed, so the front one reads at once.
        if (auto* group = banner->gameObject()->GetComponent<engine::CanvasGroup>()) {
            tweens
                .To<float>([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); },
                           front ? 1.0f : kBannerBehindAlpha, kBannerTurn)
                .Easing(engine::Ease::Linear)
                .Bind(group);
        }
    }
    // The front banner is drawn above the others, the one behind it just beneath.
    if (engine::RectTransform* below = _allImageEvent[static_cast<size_t>(crrCount)].Get())
        below->transform()->SetAsLastSibling();
    if (engine::RectTransform* above = _allImageEvent[static_cast<size_t>(_countEvent)].Get())
        above->transform()->SetAsLastSibling();
}

void SummonController::OnclickSummonChance() {
    if (SummonChance* chance = ravude::ui::Screen::OpenOn<SummonChance>(Anchor())) (void)chance;
}

void SummonController::OnclickLibrary() {
    if (LibraryRavude* library = ravude::ui::Screen::OpenOn<LibraryRavude>(Anchor()))
        library->pointParent = Anchor();
}

// Lays the tutorial's hand over the given object. With a button in lift, that button is moved into
// the overlay, so it stays in reach above the background; without one the background is hidden. A
// negative tip shows no tip box.
void SummonController::TutorialHand(engine::GameObject* at, engine::Button* lift, int tip) {
    // An earlier hand goes first. lifted_ holds only one control, and overwriting it would lose
    // the way home for a button still lifted.
    RemoveTutorial();
    engine::GameObject* overlay =
        BrackwynGames::Util::InstantiateTemplate(ITutorialHand::kTemplate, Anchor());
    ITutorialHand* hand = overlay ? overlay->GetInterface<ITutorialHand>() : nullptr;
    if (!hand) {
        if (overlay) engine::Destroy(overlay);
        return;
    }
    overlay->transform()->SetLocalScale({1, 1, 1});
    overlay->transform()->SetPosition(at->transform()->position());
    tu_ = overlay;
    hand->SetGuided(gameObject());
    hand->SetImageShown(false);
    if (!lift) hand->SetBackgroundShown(false);
    if (lift) {
        lifted_.control = at;
        // The parent and the place among its children are noted before the move below, as PutBack
        // needs both to restore the layout.
        lifted_.parent = at->transform()->parent() ? at->transform()->parent()->gameObject() : nullptr;
        lifted_.sibling = at->transform()->GetSiblingIndex();
        engine::Ref<engine::GameObject> handRef = overlay;
        // The lifted button keeps its own tap handler and gains this second one, which tells the
        // hand that it was tapped. This is why the free draw waits for Update: both handlers have
        // run by then.
        lifted_.listener = lift->onClick.AddListener(gameObject(), [handRef] {
            if (engine::GameObject* o = handRef.Get())
                if (ITutorialHand* h = o->GetInterface<ITutorialHand>()) h->OnclickHandTutorial();
        });
        at->transform()->SetParent(overlay->transform(), true);
        at->transform()->SetSiblingIndex(kLiftedIndex);
    }
    if (tip < 0) return;
    engine::GameObject* box = BrackwynGames::Util::InstantiateTemplate(ITutorialTip::kTemplate, Anchor());
    if (auto* t = box ? box->GetInterface<ITutorialTip>() : nullptr) {
        box->transform()->SetLocalScale({1, 1, 1});
        t->SettextAndImage(tip, -1);
        tut_ = box;
        // The tip's parts go into the overlay, under the lifted button's tap.
        t->SetHand(overlay);
        auto into = [overlay](engine::GameObject* part, int index) {
            if (!part) return;
            part->transform()->SetParent(overlay->transform(), true);
            part->transform()->SetSiblingIndex(index);
        };
        if (tip == kTipFreeDraw) into(t->HideTextPart(), kHideTextIndex);
        // The condition part takes the same index as the lifted button, which pushes the button
        // one place up and so keeps it on top. For the free draw's tip it is also moved sideways,
        // with its height unchanged.
        if (engine::GameObject* condition = t->ConditionPart()) {
            into(condition, kLiftedIndex);
            if (auto* rect = condition->GetComponent<engine::RectTransform>(); rect && tip == kTipFreeDraw)
                rect->SetAnchoredPosition({kConditionX, rect->anchoredPosition().y});
        }
    } else if (box) {
        engine::Destroy(box);
    }
}

// Returns a lifted button to its old parent and place and removes the extra tap handler. Clearing
// lifted_ at the end makes a second call do nothing, which matters because both
// OnTutorialOperation and RemoveTutorial call it.
void SummonController::PutBack() {
    engine::GameObject* control = lifted_.control.Get();
    if (control)
        if (auto* b = control->GetComponent<engine::Button>(); b && lifted_.listener >= 0)
            b->onClick.RemoveListener(lifted_.listener);
    if (control && lifted_.parent) {
        control->transform()->SetParent(lifted_.parent->transform(), true);
        control->transform()->SetSiblingIndex(lifted_.sibling);
    }
    lifted_ = {};
}

void SummonController::RemoveTutorial() {
    // Has to come before the overlay is destroyed: a lifted button is the overlay's child and
    // would be destroyed along with it.
    PutBack();
    if (engine::GameObject* box = tut_.Get())
        if (auto* tip = box->GetInterface<ITutorialTip>()) tip->DestroyAll();
    tut_ = nullptr;
    if (tu_) engine::Destroy(tu_.Get());
    tu_ = nullptr;
}

void SummonController::OnTutorialOperation(TutorialOperation op, int) {
    // Other operations leave this screen's tutorial parts as they are. tu_ keeps its reference
    // here, and RemoveTutorial deals with it later.
    if (op != TutorialOperation::TutorialOneTimeBack) return;
    // The hand itself goes with its step; the button and the tip come back here.
    PutBack();
    if (engine::GameObject* box = tut_.Get())
        if (auto* tip = box->GetInterface<ITutorialTip>()) tip->DestroyAll();
    tut_ = nullptr;
}

// The button goes home and the reveal's tweens stop before the screen closes, so no step is left
// to run on a closing screen.
void SummonController::PreClose() {
    RemoveTutorial();
    EndReveal();
}

void SummonController::OnClosed() {
    // The main menu counts the heroes owned now (its mission 50) and redraws its dots and currencies.
    ravude::ui::SetMissionHaveRavude(GameManager::Get(), DataController::Get());
    if (IMainMenu* menu = menu_.Get()) {
        menu->RefreshDots();
        menu->ContinueTutorial();
    }
}

// ---------------------------------------------------------------------------------------- the swipe

void SwipeImageEvent::Fields(engine::FieldVisitor& f) {
    f("_summonCon", _summonCon);
}

void SwipeImageEvent::OnBeginDrag(const engine::PointerEvent& e) {
    // Only a swipe that starts on a banner turns the carousel.
    armed_ = false;
    // Walks from the touched object up through its parents until a banner frame is found. The
    // search ends at this component's own object, which is itself tested for the tag first, or at
    // the root.
    for (engine::GameObject* o = e.target; o;
         o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr) {
        if (o->CompareTag("UIFrame")) {
            armed_ = true;
            break;
        }
        if (o == gameObject()) break;
    }
}

void SwipeImageEvent::OnEndDrag(const engine::PointerEvent& e) {
    const bool armed = armed_;
    // Cleared before any of the returns below, so one armed drag can turn the carousel once at
    // most.
    armed_ = false;
    SummonController* summon = _summonCon ? _summonCon->GetComponent<SummonController>() : nullptr;
    if (!armed || !summon) return;
    const engine::Vector2 move = e.position - e.pressPosition;
    // The drag must be long enough vertically and at least as tall as it is wide. A move of (80,
    // 50) is dropped as sideways; (50, -80) passes this second test and, if it reaches the
    // minimum, counts as a downward swipe.
    if (std::abs(move.y) < kMinimumSwipe || std::abs(move.y) < std::abs(move.x)) return;
    if (move.y > 0)
        summon->OnclickTop();
    else
        summon->OnclickBot();
}

ENGINE_COMPONENT(SummonController);
ENGINE_COMPONENT(SwipeImageEvent);
