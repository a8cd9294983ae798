#include "meta/modes/SideModeLobby.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/ravudeui/PickHero.h"
#include "meta/ravudeui/SystemHeroController.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"

namespace {

constexpr float kInSeconds = 0.5f;
constexpr float kOutSeconds = 0.25f;
// How far off its place each frame waits: the top above the screen, the left and right beside it.
const engine::Vector2 kOffTop{0, 400};
const engine::Vector2 kOffLeft{-1300, 0};
const engine::Vector2 kOffRight{1300, 0};

void Slide(engine::RectTransform* frame, engine::Vector2 from, engine::Vector2 to, float seconds,
           engine::Ease ease, std::function<void()> done) {
    frame->SetAnchoredPosition(from);
    auto t =
        engine::Tweens::Current()
            .To<engine::Vector2>([frame] { return frame->anchoredPosition(); },
                                 [frame](engine::Vector2 v) { frame->SetAnchoredPosition(v); }, to, seconds)
            .Easing(ease)
            .Bind(frame);
    if (done) t.WhenDone(std::move(done));
}

}  // namespace

SideModeLobby::SideModeLobby(side_lobby::Lobby lobby) : lobby_(lobby) {}

void SideModeLobby::Fields(engine::FieldVisitor& f) {
    f("pointParent", pointParent);
    f("_pickHero", _pickHero);
    f("TextKey", TextKey);
    f("top", top);
    f("left", left);
    f("right", right);
    f("btnBack", btnBack);
    f("btnStart", btnStart);
    f("btnModify", btnModify);
    f("btnInfo", btnInfo);
    f("btnNormalHardHell", btnNormalHardHell);
    f("markNormalHardHell", markNormalHardHell);
}

void SideModeLobby::SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* popupPoint) {
    _main = menu;
    pointParent = popupPoint;
}

void SideModeLobby::Bind() {
    if (bound_) return;
    bound_ = true;
    ravude::ui::OnTap(btnBack, this, &SideModeLobby::OnclickBack);
    ravude::ui::OnTap(btnStart, this, &SideModeLobby::OnclickStart);
    ravude::ui::OnTap(btnModify, this, &SideModeLobby::OnclickModify);
    ravude::ui::OnTap(btnInfo, this, &SideModeLobby::OnclickInfo);
    for (size_t i = 0; i < btnNormalHardHell.size(); ++i)
        if (engine::Button* b = btnNormalHardHell[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickBtnNormalHardHell(static_cast<int>(i)); });
}

void SideModeLobby::PreShow() {
    Bind();
    ravude::ui::PlayGroup("UISFX", "openDialog");
    SetText();
    PreShowMode();
    if (!btnNormalHardHell.empty()) OnclickBtnNormalHardHell(0);
}

void SideModeLobby::OnClosed() {
    if (_main) _main->RefreshDots();
}

void SideModeLobby::SetText() {
    GameManager& p = GameManager::Get();
    if (const int* key = side_lobby::KeyOf(p, lobby_))
        ravude::ui::SetText(TextKey.Get(), std::to_string(*key));
}

engine::GameObject* SideModeLobby::Anchor() const {
    return pointParent ? pointParent.Get() : gameObject();
}

// ------------------------------------------------------------------ slides

void SideModeLobby::SlideFrames(bool in, std::function<void()> done) {
    engine::RectTransform* frames[] = {top.Get(), left.Get(), right.Get()};
    const engine::Vector2 offsets[] = {kOffTop, kOffLeft, kOffRight};
    if (rest_.empty())
        for (engine::RectTransform* f : frames)
            rest_.push_back(f ? f->anchoredPosition() : engine::Vector2{});
    int last = -1;
    for (int i = 0; i < 3; ++i)
        if (frames[i]) last = i;
    if (last < 0) {
        if (done) done();
        return;
    }
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* f = frames[i];
        if (!f) continue;
        const engine::Vector2 rest = rest_[static_cast<size_t>(i)];
        const engine::Vector2 away = rest + offsets[i];
        Slide(f, in ? away : f->anchoredPosition(), in ? rest : away, in ? kInSeconds : kOutSeconds,
              in ? engine::Ease::OutSine : engine::Ease::Linear, i == last ? done : nullptr);
    }
}

void SideModeLobby::OpenMotion(std::function<void()> shown) {
    SlideFrames(true, std::move(shown));
}

void SideModeLobby::CloseMotion(std::function<void()> closed) {
    ravude::ui::PlayGroup("UISFX", "closeDialog");
    SlideFrames(false, std::move(closed));
}

// ------------------------------------------------------------------ team

void SideModeLobby::OnclickModify() {
    auto* hero = ravude::ui::Screen::OpenOn<SystemHeroController>(Anchor());
    if (!hero) {
        engine::Log::Warning("side-mode lobby: no hero screen '{}'", SystemHeroController::kTemplate);
        return;
    }
    hero->pointParent = Anchor();
    engine::Ref<SystemHeroController> screen = hero;
    engine::Ref<SideModeLobby> self = this;
    hero->onBack = [self, screen] {
        SideModeLobby* lobby = self.Get();
        if (!lobby) return;
        lobby->SetAgainPower();
        if (SystemHeroController* h = screen.Get(); h && h->isHaveChangeSkin) lobby->SetSkeletonAgain();
    };
}

void SideModeLobby::SetAgainPower() {
    if (PickHero* picker = _pickHero.Get()) {
        picker->SetPowerTeam();
        picker->SetBoxHeroAgain();
    }
}

void SideModeLobby::SetSkeletonAgain() {
    if (PickHero* picker = _pickHero.Get()) picker->SetSkeletonStart();
}

int SideModeLobby::checkNumberHeroBattle() const {
    return side_lobby::TeamCount(GameManager::Get());
}

void SideModeLobby::FillTeam() {
    if (PickHero* picker = _pickHero.Get()) {
        picker->OnclickHero(0);
        return;
    }
    std::vector<int>& team = GameManager::Get().ravudeBattle;
    if (!team.empty()) team[0] = 0;
}

// ------------------------------------------------------------------ difficulty and start

void SideModeLobby::OnclickBtnNormalHardHell(int id) {
    if (!side_lobby::ChooseDifficulty(GameManager::Get(), lobby_, id)) {
        DifficultyRefused(id);
        return;
    }
    DifficultyChanged();
    for (size_t i = 0; i < btnNormalHardHell.size(); ++i) {
        const bool chosen = static_cast<int>(i) == id;
        if (engine::Button* b = btnNormalHardHell[i].Get()) b->SetInteractable(!chosen);
        ravude::ui::SetActive(ravude::ui::At(markNormalHardHell, i), chosen);
    }
}

void SideModeLobby::OnclickStart() {
    if (closing() || PreStart()) return;
    switch (side_lobby::Start(GameManager::Get(), lobby_)) {
        case side_lobby::StartStep::NoKey:
            NoKey();
            return;
        case side_lobby::StartStep::FillTeam:
            FillTeam();
            return;
        case side_lobby::StartStep::Go:
            SetText();
            GoLoading();
            return;
    }
}

bool SideModeLobby::GoLoading() {
    if (gameObject()->engine().scenes().LoadScene("Loading")) return true;
    engine::Log::Error("side-mode lobby: the scene \"Loading\" did not load");
    return false;
}

void SideModeLobby::NoKey() {
    ShowTextNotice(kNoKeyText, 0);
}

// ------------------------------------------------------------------ notices

void SideModeLobby::ShowTextNotice(const std::string& key, int kind) {
    lastNotice_ = key;
    NotificeController::OpenText(notice_, Anchor(), ravude::ui::Localized(key), kind, 0);
}

void SideModeLobby::ShowNumberedNotice(int number, bool banner) {
    lastNotice_ = std::to_string(number);
    NotificeController::Open(notice_, Anchor(), number,
                             banner ? NotificeController::Kind::Banner : NotificeController::Kind::Dialog);
}
