#pragma once
// SystemSettingController: the settings dialog "UIGP/systemSetting", the main menu's settings screen (layout
// 1: Back and Exit) and a battle's pause screen (Resume and Retreat). Music and sound volumes, the joystick
// type and the language (through SystemLanguageController) are written into the profile at once and saved
// with it; the graphics quality goes to the preferences store. The social and rating buttons open their
// addresses through the link opener, which shows them in a banner. The board scales in unscaled time, so it
// moves while a battle's clock is stopped.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/Screen.h"
#include "ui/settings/SystemLanguageController.h"

namespace engine {
class GameObject;
class Slider;
class Toggle;
}  // namespace engine
class UIGamePlayTest;
class NotificeController;

// What the main menu does when its settings dialog closes: show the team's level again.
class ISettingsOpener {
public:
    virtual ~ISettingsOpener() = default;
    virtual void SetAboutLevelTeam() = 0;
};

class SystemSettingController : public ravude::ui::Screen, public ILanguageDialogOwner {
public:
    static constexpr const char* kTemplate = "UIGP/systemSetting";
    static constexpr float kScaleTime = 0.25f;
    static constexpr float kClosedScale = 0.1f;

    SystemSettingController()
        : Screen({.openFrom = kClosedScale,
                  .openSeconds = kScaleTime,
                  .openEase = engine::Ease::OutBack,
                  .closeTo = kClosedScale,
                  .closeSeconds = kScaleTime,
                  .unscaled = true}) {}

    int type = 0;
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::GameObject> pointMid;
    engine::Ref<engine::Slider> sliderMusic;
    engine::Ref<engine::Slider> sliderSound;
    engine::Ref<engine::GameObject> btnBack, btnResume, btnRetreat, btnSurrender, btnExit;
    engine::Ref<engine::GameObject> bgMo;
    engine::Ref<UIGamePlayTest> _UIGamePlay;
    engine::Ref<engine::GameObject> _Main;  // the opener's object, told through ISettingsOpener
    engine::Ref<engine::Toggle> _toggle;
    // One button per graphics quality level (index = level); the current level's is locked.
    std::vector<engine::Ref<engine::GameObject>> btnQuality;

    // The preferences key of the chosen graphics quality, applied again when the title starts.
    static constexpr const char* kQualityKey = "graphicsQuality";
    // Applies the stored quality level (High when none is stored).
    static void ApplyStoredQuality();

    // Creates the dialog under parent with its layout; pointMid is the parent.
    static SystemSettingController* Open(engine::GameObject* parent, int type);

    void changeValueMusic(float value);
    void changeValueSound(float value);
    void SettingJoystick(int joystick);
    // Sets and stores the graphics quality level (0 low, 1 medium, 2 high).
    void SettingQuality(int typeQuality);
    // The maker's social page and group, and the store page for a rating: the address is opened and shown.
    void OpenFacebookPage();
    void OpenFacebookGroup();
    void RateGame();
    void OnlickLanguage();
    void OnclickResume();
    void OnclickRetreat();
    void OnclickSurrender();
    void OnclickExitGame();
    void Refresh();
    void LanguagePicked() override { Refresh(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
    // Escape closes as Resume (or Back) does.
    void Back() override { OnclickResume(); }
    void PreClose() override;
    void OnClosed() override;

private:
    void CloseThen(bool retreat);
    void ShowQuality();
    void Open(const std::string& url);

    bool retreat_ = false;  // the close ends the running battle as lost
    engine::Ref<NotificeController> banner_;
};
