/*
 * Covers the settings from their plain rules up to the live dialogs. The rules are called alone,
 * without a world; the other tests share a fixture with a world and a parent object, open a
 * dialog, work its handlers and sliders, and read the outcome from the profile, the engine
 * modules, the stored preferences or the opened links. The time scale is part of what is checked:
 * dialogs must close while the game clock stands still, and resuming from the settings sets it
 * back to 1, whereas closing the language dialog leaves it at 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "services/LinkOpener.h"
#include "services/Platform.h"
#include "support/TestWorld.h"
#include "ui/settings/SettingsRules.h"
#include "ui/settings/SystemLanguageController.h"
#include "ui/settings/SystemSettingController.h"

namespace {

using ravude::ui::SettingButtons;

// A button that is missing counts as hidden, and so does one whose parent is switched off.
bool Shown(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeInHierarchy();
}

TEST(SettingsRules, LayoutsLanguagesAndVolumes) {
    struct Case {
        int type;
        bool back, exit, resume, retreat, surrender;
    };
    // Type 7 has no layout of its own and gets the same buttons as type 0. Type 1 is the only one
    // here without Resume.
    const Case cases[] = {
        {1, true, true, false, false, false},  {2, false, false, true, false, true},
        {5, false, false, true, false, false}, {0, false, false, true, true, false},
        {7, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        const SettingButtons b = ravude::ui::SettingButtonsFor(c.type);
        EXPECT_EQ(b.back, c.back) << c.type;
        EXPECT_EQ(b.exit, c.exit) << c.type;
        EXPECT_EQ(b.resume, c.resume) << c.type;
        EXPECT_EQ(b.retreat, c.retreat) << c.type;
        EXPECT_EQ(b.surrender, c.surrender) << c.type;
        // Type 5 is the layout where Resume stands alone, and the only one that centres it.
        EXPECT_EQ(b.resumeCentred, c.type == 5);
    }
    // The list runs from 0 to 9. A name it lacks falls back to index 0, while an index past its
    // end gives an empty name.
    EXPECT_EQ(ravude::ui::LanguageIndex("German"), 9);
    EXPECT_EQ(ravude::ui::LanguageIndex("French"), 0);
    EXPECT_EQ(ravude::ui::LanguageAt(3), "Korean");
    EXPECT_EQ(ravude::ui::LanguageAt(10), "");
    EXPECT_NEAR(ravude::ui::MusicVolumeOf(0.7f), 0.5f, 1e-6);
}

class SettingsDialog : public testing::Test {
protected:
    // Runs after the members are built, so the world is ready to create the parent.
    void SetUp() override {
        services::Platform::Get();  // the texts by key
        parent = world.Create("PointMid");
    }
    TestWorld world;
    engine::GameObject* parent = nullptr;
};

TEST_F(SettingsDialog, MainMenuLayoutSlidersAndCloseInStoppedTime) {
    // Set before Open, because the dialog takes its slider positions from the profile. The two
    // values differ, so swapped sliders would show.
    GameManager::Get().key_music = 0.3f;
    GameManager::Get().key_sound = 0.8f;
    engine::Time::SetTimeScale(0);
    // Held in a Ref because the dialog removes itself on closing, and the last checks must be able
    // to see that.
    engine::Ref<SystemSettingController> dialog = SystemSettingController::Open(parent, 1);
    ASSERT_TRUE(dialog);
    world.Frame();
    EXPECT_TRUE(Shown(dialog->btnBack));
    EXPECT_TRUE(Shown(dialog->btnExit));
    EXPECT_FALSE(Shown(dialog->btnResume));
    EXPECT_FALSE(Shown(dialog->btnRetreat));
    EXPECT_FALSE(Shown(dialog->btnSurrender));
    EXPECT_FLOAT_EQ(dialog->sliderMusic->value(), 0.3f);
    EXPECT_FLOAT_EQ(dialog->sliderSound->value(), 0.8f);

    dialog->sliderMusic->SetValue(0.7f);
    // The profile keeps the slider's position, 0.7, while the audio module gets the volume worked
    // out from it, 0.5.
    EXPECT_FLOAT_EQ(GameManager::Get().key_music, 0.7f);
    EXPECT_NEAR(world.engine().Module<engine::Audio>().musicVolume(), 0.5f, 1e-5);
    dialog->sliderSound->SetValue(0.4f);
    EXPECT_FLOAT_EQ(GameManager::Get().key_sound, 0.4f);

    dialog->OnclickResume();
    world.Frames(21);  // 0.35 s: the close runs on the real clock while the game clock is stopped
    EXPECT_FALSE(dialog);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SettingsDialog, LanguagePickChangesTheTextsAndKeepsTheBattlePaused) {
    GameManager::Get().languageSave = "French";
    engine::GameObject* label = world.Create("Label");
    // A text outside both dialogs, to show that picking a language reaches what is already on
    // screen.
    auto* text = label->AddComponent<engine::Text>();
    text->SetKey("UIText/settings");
    EXPECT_EQ(text->DisplayedText(), "Settings");

    engine::Time::SetTimeScale(0);
    // Type 0 is a battle layout, opened with the clock stopped as in a paused battle.
    SystemSettingController* settings = SystemSettingController::Open(parent, 0);
    world.Frame();
    settings->OnlickLanguage();
    world.Frame();
    engine::Ref<SystemLanguageController> language =
        world.engine().FindObjectOfType<SystemLanguageController>();
    ASSERT_TRUE(language);
    EXPECT_EQ(language->picked(), 0) << "a name the list lacks shows English";
    // One button for each index from 0 to 9, so a button's place in this list is also the language
    // it picks.
    ASSERT_EQ(language->btnLanguage.size(), 10u);
    EXPECT_EQ(language->btnLanguage[0]->style(), language->selectLanguage);

    // The handler takes the index, but the profile stores the name. The highlight has to move as
    // well: the new button gains the selected style and the old one loses it.
    language->OnclickPickLanguage(9);
    EXPECT_EQ(GameManager::Get().languageSave, "German");
    EXPECT_EQ(language->picked(), 9);
    EXPECT_EQ(language->btnLanguage[9]->style(), language->selectLanguage);
    EXPECT_EQ(language->btnLanguage[0]->style(), language->normalLanguage);
    EXPECT_EQ(text->DisplayedText(), "Einstellungen");

    // Both dialogs are open, with the language list on top. One press must close that alone and
    // leave the settings below it standing.
    world.engine().Module<engine::Input>().TapKey("escape");
    world.Frames(36);  // 0.6 s of the real clock
    EXPECT_FALSE(language) << "Escape closes the newest dialog";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the battle stays paused";
    EXPECT_NE(world.engine().FindObjectOfType<SystemSettingController>(), nullptr);
}

TEST_F(SettingsDialog, TheQualityPickIsAppliedStoredAndShownOnItsButton) {
    SystemSettingController* settings = SystemSettingController::Open(parent, 1);
    ASSERT_NE(settings, nullptr);
    world.Frame();
    ASSERT_EQ(settings->btnQuality.size(), 3u);
    // The level in use is marked by a button that cannot be pressed, so false here means "this is
    // the current pick".
    auto interactable = [&](size_t i) {
        return settings->btnQuality[i]->GetInterface<engine::Selectable>()->interactable();
    };
    EXPECT_FALSE(interactable(2)) << "a run starts at the highest level";

    settings->SettingQuality(0);
    EXPECT_EQ(engine::GraphicsQuality::LevelOf(world.engine()), engine::GraphicsQuality::Low);
    EXPECT_FALSE(interactable(0));
    EXPECT_TRUE(interactable(2));
    EXPECT_EQ(services::Platform::Get().preferences()->GetInt(SystemSettingController::kQualityKey), 0);

    // The next title applies what was stored.
    world.engine().Module<engine::GraphicsQuality>().SetLevel(engine::GraphicsQuality::High);
    SystemSettingController::ApplyStoredQuality();
    EXPECT_EQ(engine::GraphicsQuality::LevelOf(world.engine()), engine::GraphicsQuality::Low);
}

TEST_F(SettingsDialog, TheSocialAndRatingButtonsOpenTheirAddresses) {
    SystemSettingController* settings = SystemSettingController::Open(parent, 1);
    world.Frame();
    // Reset first, so that the 1 checked at the end can only have come from RateGame.
    GameManager::Get().isRate = 0;
    settings->OpenFacebookPage();
    settings->OpenFacebookGroup();
    settings->RateGame();
    // The whole list is compared in the order of the calls, so a link opened twice or in the wrong
    // place fails too.
    EXPECT_EQ(services::LinkOpener::Get().opened(),
              (std::vector<std::string>{
                  "https://www.facebook.com/ravudelanes", "https://www.facebook.com/groups/ravudelanes",
                  "https://play.google.com/store/apps/details?id=com.brackwyngames.ravudelanes"}));
    EXPECT_EQ(GameManager::Get().isRate, 1);
}

}  // namespace
