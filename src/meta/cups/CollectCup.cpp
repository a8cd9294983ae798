/*
 * Runs the reward dialog of a stage's cup: the cup shakes open, three cards are dealt, two turn
 * for free and the last can turn after a rewarded video. SetCup has to come before PreShow, which
 * parses the cup text and starts a chain of tweens through BreakCup and DealCards; cards accept
 * turns only once that chain has ended. Free taps and finished videos both lead to TurnCard, which
 * draws, grants and records a reward before the flip shows it. Closing reports back to the stage
 * window given in SetCup.
 */
#include "meta/cups/CollectCup.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/data/StageInfo.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/IStageWindow.h"
#include "meta/cups/CupRules.h"
#include "services/RewardedVideo.h"

namespace {

// The dealt cards stand this far apart, the middle one at the centre.
constexpr float kCardSpacing = 340;
// The greyed look of a card that can no longer be turned.
constexpr engine::Color kGreyed{0.45f, 0.45f, 0.5f, 1};

void PlayEvent(const char* name) {
    engine::Engine::Current().Module<engine::Audio>().PlayGroup("UISFX", name);
}

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

// Gives null for an index outside the list as well as for an empty reference, so one null check at
// the caller covers both.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].Get() : nullptr;
}

}  // namespace

CollectCup::CollectCup() : ads(std::make_shared<services::RewardedVideo>()) {}
CollectCup::~CollectCup() = default;

void CollectCup::Fields(engine::FieldVisitor& f) {
    f("curstage", curstage);
    f("card", card);
    f("BGMo", BGMo);
    f("IconBonus", IconBonus);
    f("textBonus", textBonus);
    f("allHideCard", allHideCard);
    f("btnvideo", btnvideo);
    f("CupFake", CupFake);
    f("btnOK", btnOK);
    f("spriteBonus", spriteBonus);
}

// Only stores its arguments. With a null stageInfo PreShow has no text to parse, and the dialog
// logs an error.
void CollectCup::SetCup(int stage, std::shared_ptr<StageInfo> stageInfo, engine::GameObject* windowStage) {
    curstage = stage;
    _stageInfo = std::move(stageInfo);
    _WindowStage = windowStage;
}

void CollectCup::PreShow() {
    Show(btnOK, false);
    // TurnCard and CalculateReceive read this same setting again when they grant and mark, so it
    // must not change while the dialog is open.
    const int difficulty = GameManager::Get().key_EasyHardHelll;
    if (_stageInfo) {
        if (auto parsed = cups::Parse(_stageInfo->CupText(difficulty))) {
            _cupData = std::move(*parsed);
            readable_ = true;
        }
    }
    if (!readable_)
        engine::Log::Error("cup cards: stage {} has no readable cup text for difficulty {}", curstage,
                           difficulty);
    for (auto& face : allHideCard) Show(face, false);
    for (auto& b : btnvideo) Show(b, false);
    // Indexes of the cup entries not yet given out. They are not tied to card positions: TurnCard
    // draws from this list whichever card is tapped.
    _listTam = {0, 1, 2};
    for (int i = 0; i < cups::kCards; ++i) {
        SetCardTappable(i, false);
        if (engine::GameObject* c = At(card, i)) c->transform()->SetLocalScale({0, 0, 1});
    }

    PlayEvent("CollectCup");
    auto& tweens = engine::Tweens::Current();
    if (engine::GameObject* bg = BGMo.Get())
        if (auto* panel = bg->GetComponent<engine::Panel>()) {
            panel->SetAlpha(0);
            tweens.Between<float>(0, 1.f, 0.5f, [panel](float a) { panel->SetAlpha(a); })
                .Easing(engine::Ease::Linear)
                .Bind(bg);
        }
    engine::Ref<CollectCup> self(this);
    engine::GameObject* cup = CupFake.Get();
    // Without a cup object the chain skips ahead instead of stopping, since only its end brings up
    // the cards or the OK button.
    if (!cup) {
        BreakCup();
        return;
    }
    tweens.LocalMoveTo(cup->transform(), {0, 0, 0}, 0.5f)
        .Easing(engine::Ease::Linear)
        .Bind(this)
        .WhenDone([self] {
            if (self) self->BreakCup();
        });
}

// The cup shakes open and is gone; the cards come out of it.
void CollectCup::BreakCup() {
    engine::Ref<CollectCup> self(this);
    engine::GameObject* cup = CupFake.Get();
    if (!cup) {
        DealCards();
        return;
    }
    engine::Tweens::Current()
        .PunchScale(cup->transform(), {0.4f, 0.4f, 0}, 0.35f)
        .Bind(this)
        .WhenDone([self] {
            if (!self) return;
            Show(self->CupFake, false);
            PlayEvent("OpenCard");
            self->DealCards();
        });
}

void CollectCup::DealCards() {
    auto& tweens = engine::Tweens::Current();
    engine::Ref<CollectCup> self(this);
    for (int i = 0; i < cups::kCards; ++i) {
        engine::GameObject* c = At(card, i);
        if (!c) continue;
        engine::Transform* t = c->transform();
        t->SetLocalPosition({0, 30, 0});
        // With a spacing of 340, cards 0, 1 and 2 slide from the centre to x = -340, 0 and 340.
        tweens.LocalMoveTo(t, {kCardSpacing * static_cast<float>(i - 1), 30, 0}, 0.3f)
            .Easing(engine::Ease::OutBack)
            .StartAfter(0.1f * static_cast<float>(i))
            .Bind(c);
        // Each card lands with a bounce to its full size.
        tweens.ScaleTo(t, 1.0f, 1.0f)
            .Easing(engine::Ease::OutBounce)
            .StartAfter(0.1f * static_cast<float>(i))
            .Bind(c);
    }
    // The wait is 0.1 * 3 + 0.3 = 0.6 s. The last card starts at 0.2 s and stops sliding at 0.5 s,
    // so taps open after the slide but while the one-second bounce still runs.
    tweens
        .After(0.1f * cups::kCards + 0.3f,
               [self] {
                   if (!self) return;
                   self->dealt_ = true;
                   for (int i = 0; i < cups::kCards; ++i) self->SetCardTappable(i, self->readable_);
                   // An unreadable cup leaves the cards locked, so no turn would ever bring up OK;
                   // it is shown here at once.
                   if (!self->readable_) self->ShowOk();
               })
        .Bind(this);
}

void CollectCup::OnclickOpenCard(int id) {
    // Only the two free cards turn by a tap; the third needs its video.
    if (countReceive < 2) TurnCard(id);
}

// Turns a card for either route. The two-card limit is left to OnclickOpenCard so that a video can
// turn the third; the guard here stops early turns and a second reward from the same card.
void CollectCup::TurnCard(int id) {
    if (!dealt_ || !readable_ || id < 0 || id >= cups::kCards || isReceive[static_cast<size_t>(id)]) return;
    PlayEvent("OpenCard");
    GameManager& gm = GameManager::Get();
    const int difficulty = gm.key_EasyHardHelll;
    const int r = engine::Random::Source().Range(0, 100);
    idBonusCup = cups::DrawEntry(_listTam, r);
    // Removing the drawn entry keeps it from being given twice in one cup.
    std::erase(_listTam, idBonusCup);
    const CupInfo& entry = _cupData.cup[static_cast<size_t>(idBonusCup)];
    const int amount = cups::Grant(gm, entry, difficulty);
    value = static_cast<float>(amount);
    // Must be set before CalculateReceive, which takes cards without this mark as the ones left
    // over.
    isReceive[static_cast<size_t>(id)] = 1;
    SetCardTappable(id, false);
    CalculateReceive();
    OpenCard(id, entry.type, amount);
}

// The flip: the card narrows and stretches, then shows its face and settles back.
void CollectCup::OpenCard(int id, int type, int amount) {
    if (engine::Image* icon = At(IconBonus, id)) {
        if (type >= 0 && static_cast<size_t>(type) < spriteBonus.size())
            icon->SetSprite(spriteBonus[static_cast<size_t>(type)]);
        const float s = type >= cups::kConditionA ? 2.5f : 1.f;
        icon->transform()->SetLocalScale({s, s, 1});
    }
    if (engine::Text* text = At(textBonus, id)) text->SetText(std::to_string(amount));
    engine::GameObject* c = At(card, id);
    if (!c) return;
    engine::Ref<engine::GameObject> cardRef(c);
    engine::Ref<CollectCup> self(this);
    auto& tweens = engine::Tweens::Current();
    tweens.ScaleTo(c->transform(), {0.2f, 1.2f, 1}, 0.25f).Bind(c).WhenDone([self, cardRef, id, type] {
        engine::GameObject* g = cardRef.Get();
        if (!self || !g) return;
        // Despite the list's name, its objects are hidden at the start and switched on here, when
        // the card is at its narrowest.
        Show(self->allHideCard[static_cast<size_t>(id)], true);
        if (auto* panel = g->GetComponent<engine::Panel>())
            panel->SetStyle(type == cups::kGem ? "gem" : "card");
        engine::Tweens::Current().ScaleTo(g->transform(), 1.0f, 0.45f).Easing(engine::Ease::OutBack).Bind(g);
    });
}

void CollectCup::CalculateReceive() {
    GameManager& gm = GameManager::Get();
    ++countReceive;
    if (countReceive == 2) {
        // Tutorial players up to step 8 get no video offer; their last card is greyed out, as it
        // is when no video is ready.
        const bool video = gm.Tutorial > 8 && ads && ads->Ready();
        for (int i = 0; i < cups::kCards; ++i) {
            SetCardTappable(i, false);
            if (isReceive[static_cast<size_t>(i)]) continue;
            if (video) {
                Show(btnvideo[static_cast<size_t>(i)], true);
            } else if (engine::GameObject* c = At(card, i)) {
                if (auto* panel = c->GetComponent<engine::Panel>()) panel->SetColor(kGreyed);
                if (auto* b = c->GetComponent<engine::Button>()) b->SetInteractable(false);
            }
        }
        // The flip takes 0.25 + 0.45 = 0.7 s, so OK comes up after the second card has settled.
        engine::Ref<CollectCup> self(this);
        engine::Tweens::Current()
            .After(1.0f,
                   [self] {
                       if (self) self->ShowOk();
                   })
            .Bind(this);
    } else if (countReceive >= 3) {
        for (auto& b : btnvideo) Show(b, false);
    }
    // Runs on every turn, the first included, so a cup closed after one card already counts as
    // collected.
    cups::MarkCollected(gm, gm.key_EasyHardHelll, curstage);
    if (gm.Tutorial == 4) {
        gm.Tutorial = 5;
        gm.TutorialNoSave = 10;
    }
}

// Accepts a card only between the second and third turn. The id is kept in a field because the
// reward waits for the video's callback.
void CollectCup::WatchVideo(int id) {
    if (id < 0 || id >= cups::kCards || isReceive[static_cast<size_t>(id)] || countReceive != 2) return;
    idOpenCardVideo = id;
    engine::Ref<CollectCup> self(this);
    if (!ads || !ads->Show([self] {
            if (self) self->OpenCardVideo();
        }))
        engine::Log::Info("cup cards: no rewarded video could be played");
}

// The count is checked again when the video reports back; once the third card has turned it is 3,
// and a repeated callback grants nothing.
void CollectCup::OpenCardVideo() {
    if (idOpenCardVideo < 0 || countReceive != 2) return;
    TurnCard(idOpenCardVideo);
}

// The window is told on every close, whether or not a card was turned, and is skipped if its
// object is gone.
void CollectCup::PreClose() {
    if (engine::GameObject* window = _WindowStage.Get())
        if (auto* stageWindow = window->GetInterface<IStageWindow>()) stageWindow->AfterCollectBonus();
}

void CollectCup::SetCardTappable(int id, bool on) {
    if (engine::GameObject* c = At(card, id))
        if (auto* b = c->GetComponent<engine::Button>()) b->SetInteractable(on);
}

void CollectCup::ShowOk() {
    Show(btnOK, true);
}

// Reads the button's own active flag; a missing button counts as not shown.
bool CollectCup::btnOKShown() const {
    const engine::GameObject* ok = btnOK.Get();
    return ok && ok->activeSelf();
}

ENGINE_COMPONENT(CollectCup);
ENGINE_METHOD(CollectCup, OnclickOpenCard);
ENGINE_METHOD(CollectCup, WatchVideo);
ENGINE_METHOD(CollectCup, OnclickOk);
