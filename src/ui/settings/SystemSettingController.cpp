/*
 * Runs the settings dialog from creation to close. Awake fills the toggle and quality buttons and
 * connects the controls, PreShow chooses the buttons for the layout and copies the volumes in, and
 * the handlers write changes straight to GameManager, the audio module or the preferences store.
 * Resume, Back and Retreat go through CloseThen, which notes the choice in retreat_ for OnClosed
 * to act on. OnClosed restarts the clock, informs the opener and, on a retreat, ends the battle;
 * Surrender and Exit take their own way out.
 */
#include "ui/settings/SystemSettingController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "flow/modes/UIGamePlayTest.h"
#include "flow/setup/IBattleRetreat.h"
#include "framework/util/ResourceTemplate.h"
#include "game/profile/GameManager.h"
#include "services/Platform.h"
#include "ui/notices/NotificeController.h"
#include "ui/settings/GameLinks.h"
#include "ui/settings/SettingsRules.h"
#include "ui/settings/SystemLanguageController.h"

namespace {

// An unset reference is skipped, so a template may lack some of the buttons.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Gives null when the template cannot be created or does not carry this component.
SystemSettingController* SystemSettingController::Open(engine::GameObject* parent, int type) {
    engine::GameObject* object = BrackwynGames::Util::InstantiateTemplate(kTemplate, parent);
    if (!object) return nullptr;
    engine::Transform* t = object->transform();
    // Only a RectTransform has an anchored position; a plain transform is left where the template
    // put it.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) rt->SetAnchoredPosition({0, 0});
    auto* dialog = object->GetComponent<SystemSettingController>();
    if (!dialog) return nullptr;
    // Must be in place before PreShow, which chooses the buttons from it. Awake does not read it.
    dialog->type = type;
    dialog->pointMid = parent;
    return dialog;
}

void SystemSettingController::Awake() {
    // The toggle is filled before its listener is added, and without notifying, so the stored
    // value is not taken for a player's change.
    Refresh();
    if (engine::Slider* s = sliderMusic.Get())
        s->onValueChanged.AddListener(this, [this](float v) { changeValueMusic(v); });
    if (engine::Slider* s = sliderSound.Get())
        s->onValueChanged.AddListener(this, [this](float v) { changeValueSound(v); });
    if (engine::Toggle* t = _toggle.Get())
        t->onValueChanged.AddListener(this, [this](bool on) { SettingJoystick(on ? 1 : 0); });
}

// The search below runs only when no battle is bound and the layout is not the main menu's.
// Finding none is allowed: OnClosed then looks for an IBattleRetreat instead.
void SystemSettingController::PreShow() {
    // A battle's pause popup is opened by the battle HUD, which sits below the screens and cannot bind
    // the dialog itself: the dialog finds the running battle.
    if (!_UIGamePlay && type != 1) _UIGamePlay = gameObject()->engine().FindObjectOfType<UIGamePlayTest>();
    const ravude::ui::SettingButtons shown = ravude::ui::SettingButtonsFor(type);
    Show(btnBack, shown.back);
    Show(btnExit, shown.exit);
    Show(btnResume, shown.resume);
    Show(btnRetreat, shown.retreat);
    Show(btnSurrender, shown.surrender);
    // Only x changes. The current y is read back, so the button stays in its row.
    if (shown.resumeCentred) {
        if (engine::GameObject* resume = btnResume.Get()) {
            if (auto* rt = dynamic_cast<engine::RectTransform*>(resume->transform()))
                rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
        }
    }
    // Set without notifying, since the listeners from Awake would otherwise write the same values
    // back to the profile and the audio module.
    if (engine::Slider* s = sliderMusic.Get()) s->SetValueWithoutNotify(GameManager::Get().key_music);
    if (engine::Slider* s = sliderSound.Get()) s->SetValueWithoutNotify(GameManager::Get().key_sound);
}

// The profile keeps the slider's own value and only the audio module gets the reduced one: 0.7 is
// stored as 0.7 and played at 0.5. Storing the reduced value would move the slider down at the
// next opening.
void SystemSettingController::changeValueMusic(float value) {
    GameManager::Get().key_music = value;
    gameObject()->engine().Module<engine::Audio>().SetMusicVolume(ravude::ui::MusicVolumeOf(value));
}

// Unlike the music, the sound volume is passed on undivided.
void SystemSettingController::changeValueSound(float value) {
    GameManager::Get().key_sound = value;
    gameObject()->engine().Module<engine::Audio>().SetSoundVolume(value);
}

// Any number but 1 is stored as 0, so this handler leaves joystickType at 0 or 1, the value
// Refresh compares with.
void SystemSettingController::SettingJoystick(int joystick) {
    GameManager::Get().joystickType = joystick == 1 ? 1 : 0;
}

// Static and working on Engine::Current(), so it needs no open dialog. Without a preferences store
// the level is High, the same as for a missing key.
void SystemSettingController::ApplyStoredQuality() {
    const services::PreferencesStore* store = services::Platform::Get().preferences();
    engine::Engine::Current().Module<engine::GraphicsQuality>().SetLevel(
        store ? store->GetInt(kQualityKey, engine::GraphicsQuality::High) : engine::GraphicsQuality::High);
}

void SystemSettingController::SettingQuality(int typeQuality) {
    auto& quality = gameObject()->engine().Module<engine::GraphicsQuality>();
    quality.SetLevel(typeQuality);
    if (services::PreferencesStore* store = services::Platform::Get().preferences()) {
        // The level is read back from the module, so the stored number is the one in force even if
        // SetLevel adjusted the request.
        store->SetInt(kQualityKey, quality.level());
        // A failed save is only logged; the new level still holds for this run.
        if (services::Status saved = store->Save(); !saved)
            engine::Log::Warning("graphics quality not stored: {}", saved.Message());
    }
    ShowQuality();
}

// Unlocks the other buttons as well as locking the current one, so it can be repeated after a
// change. At level 2, buttons 0 and 1 can be pressed and button 2 cannot.
void SystemSettingController::ShowQuality() {
    const int level = engine::GraphicsQuality::LevelOf(gameObject()->engine());
    for (size_t i = 0; i < btnQuality.size(); ++i) {
        engine::GameObject* button = btnQuality[i].Get();
        // The empty entry still counts as an index, so later buttons keep matching their levels.
        if (!button) continue;
        if (auto* s = button->GetInterface<engine::Selectable>())
            s->SetInteractable(static_cast<int>(i) != level);
    }
}

void SystemSettingController::Open(const std::string& url) {
    // With pointMid unset, the banner is placed under the dialog itself.
    engine::GameObject* parent = pointMid.Get() ? pointMid.Get() : gameObject();
    ravude::ui::OpenLink(url, banner_, parent);
}

void SystemSettingController::OpenFacebookPage() {
    // The link file is read again on each click. An address it lacks arrives empty and ends in the
    // failure banner.
    Open(ravude::ui::GameLinks::Load(gameObject()->engine()).socialPage);
}

void SystemSettingController::OpenFacebookGroup() {
    Open(ravude::ui::GameLinks::Load(gameObject()->engine()).socialGroup);
}

void SystemSettingController::RateGame() {
    // The qualified name is needed: inside the class, plain RateGame finds this member and hides
    // the free function.
    ravude::ui::RateGame(gameObject()->engine(), banner_, pointMid.Get() ? pointMid.Get() : gameObject());
}

// Also the answer to LanguagePicked, so it can run while the dialog is open. It leaves the volume
// sliders alone; PreShow fills those.
void SystemSettingController::Refresh() {
    if (engine::Toggle* t = _toggle.Get()) t->SetIsOnWithoutNotify(GameManager::Get().joystickType == 1);
    ShowQuality();
}

void SystemSettingController::OnlickLanguage() {
    engine::GameObject* parent = pointMid.Get();
    // Falls back to this dialog's own parent, which makes the language dialog a sibling and not a
    // child that would scale with this one.
    if (!parent && gameObject()->transform()->parent())
        parent = gameObject()->transform()->parent()->gameObject();
    // Passing this as the owner is what brings a pick back through LanguagePicked.
    SystemLanguageController::Open(parent, this);
}

void SystemSettingController::OnclickResume() {
    CloseThen(false);
}

void SystemSettingController::OnclickRetreat() {
    CloseThen(true);
}

void SystemSettingController::CloseThen(bool retreat) {
    // Set before Close because OnClosed reads it. Resume writes false, so an earlier true cannot
    // linger.
    retreat_ = retreat;
    Close();
}

void SystemSettingController::PreClose() {
    gameObject()->engine().Module<engine::Audio>().PlayGroup("UISFX", "closeDialog");
    // The background stops taking presses once closing begins, so it cannot ask for a second
    // close.
    if (engine::GameObject* bg = bgMo.Get()) {
        if (auto* button = bg->GetInterface<engine::Selectable>()) button->SetInteractable(false);
    }
}

void SystemSettingController::OnClosed() {
    // The clock is restarted before the opener or the battle is called, so Lose and Retreat begin
    // at time scale 1.
    engine::Time::SetTimeScale(1);
    if (engine::GameObject* main = _Main.Get()) {
        if (auto* opener = main->GetInterface<ISettingsOpener>()) opener->SetAboutLevelTeam();
    }
    // A retreat ends the running battle as lost; the argument is the delay before its defeat screen.
    if (retreat_) {
        // The bound battle comes first, and another mode is looked up by interface only when there
        // is none. If neither exists, a retreat just closes the dialog.
        if (UIGamePlayTest* battle = _UIGamePlay.Get())
            battle->Lose(1);
        else if (auto* other = gameObject()->engine().FindObjectOfType<IBattleRetreat>())
            other->Retreat();
    }
}

// This path does not call Close, so it cannot count on OnClosed to restart the clock and does so
// itself.
void SystemSettingController::OnclickSurrender() {
    // The scene this button once named is not part of the game: surrendering goes back to the main menu
    // through the loading gate, which saves on the way.
    engine::Time::SetTimeScale(1);
    // Has to precede the load, because the loading screen takes its target scene from
    // indexLoading.
    GameManager::Get().indexLoading = 0;
    gameObject()->engine().scenes().LoadScene("Loading");
}

void SystemSettingController::OnclickExitGame() {
    gameObject()->engine().Quit();
}

// retreat_ and banner_ are not visited; they hold state of the running dialog only.
void SystemSettingController::Fields(engine::FieldVisitor& f) {
    f("layout", type);  // a component's "type" key in a template names its class
    f("board", board);
    f("pointMid", pointMid);
    f("sliderMusic", sliderMusic);
    f("sliderSound", sliderSound);
    f("btnBack", btnBack);
    f("btnResume", btnResume);
    f("btnRetreat", btnRetreat);
    f("btnSurrender", btnSurrender);
    f("btnExit", btnExit);
    f("bgMo", bgMo);
    f("_UIGamePlay", _UIGamePlay);
    f("_Main", _Main);
    f("_toggle", _toggle);
    f("btnQuality", btnQuality);
}

// The two volume handlers are not in the list below, as Awake connects them in code.
ENGINE_COMPONENT(SystemSettingController);
ENGINE_METHOD(SystemSettingController, OnlickLanguage);
ENGINE_METHOD(SystemSettingController, OnclickResume);
ENGINE_METHOD(SystemSettingController, OnclickRetreat);
ENGINE_METHOD(SystemSettingController, OnclickSurrender);
ENGINE_METHOD(SystemSettingController, OnclickExitGame);
ENGINE_METHOD(SystemSettingController, SettingJoystick);
ENGINE_METHOD(SystemSettingController, SettingQuality);
ENGINE_METHOD(SystemSettingController, OpenFacebookPage);
ENGINE_METHOD(SystemSettingController, OpenFacebookGroup);
ENGINE_METHOD(SystemSettingController, RateGame);
