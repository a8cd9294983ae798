// The rating prompt: its texts in the device's language (English for a language not among its 26, or
// one the game has no texts for), rate setting isRate and ending at once, remind later storing nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/GameObject.h"
#include "game/profile/GameManager.h"
#include "online/social/DialogRate.h"
#include "services/Platform.h"
#include "support/TestWorld.h"

namespace {

// The device's language for the test, put back after it.
class DeviceLanguage {
public:
    // LC_ALL and LC_MESSAGES take precedence over LANG, so all three are cleared first; otherwise
    // the machine's own setting could win over the locale under test.
    explicit DeviceLanguage(const char* locale) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(name);
            // The value is copied before unsetenv, because the pointer from getenv may not outlive
            // the change. An unset variable is kept as an empty string.
            saved_[i_++] = v ? v : "";
            unsetenv(name);
        }
        setenv("LANG", locale, 1);
    }
    ~DeviceLanguage() {
        int i = 0;
        // The names must stay in the constructor's order, since saved_ is matched to them by index
        // alone.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (saved_[i].empty()) {
                unsetenv(name);
            } else {
                setenv(name, saved_[i].c_str(), 1);
            }
            ++i;
        }
    }

private:
    std::string saved_[3];
    int i_ = 0;
};

TEST(DialogRate, TheLanguagePositionFallsBackToEnglish) {
    struct Case {
        const char* language;
        int position;
    };
    // Arabic and Vietnamese are the two ends of the 26 positions, 0 and 25. An unknown or empty
    // name gives 5, the position of English itself.
    for (const Case& c : {Case{"Arabic", 0}, Case{"English", 5}, Case{"Vietnamese", 25}, Case{"Finnish", 5},
                          Case{"", 5}, Case{"english", 5}}) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(DialogRate::LanguagePosition(c.language), c.position);
    }
}

TEST(DialogRate, ShowsItsTextsInTheDeviceLanguageAndRatesOnce) {
    struct Case {
        const char* locale;
        const char* shown;
        const char* rate;
    };
    for (const Case& c :
         {Case{"vi_VN.UTF-8", "Vietnamese", "Đánh giá ngay"}, Case{"de_DE.UTF-8", "German", "Jetzt bewerten"},
          Case{"fi_FI.UTF-8", "English", "Rate now"}}) {
        SCOPED_TRACE(c.locale);
        // Declared before the world, so it is destroyed after it and the locale holds for the
        // world's whole life.
        DeviceLanguage device(c.locale);
        TestWorld world;
        // With the profile set to English, Vietnamese or German texts can only come from the
        // device's locale.
        services::Platform::Get().localization().SetLanguage("English");  // the profile's language
        engine::GameObject* parent = world.Create("Win");
        engine::Ref<DialogRate> dialog = DialogRate::Open(parent);
        ASSERT_TRUE(dialog);
        world.Frames(40);
        EXPECT_EQ(dialog->ShownLanguage(), c.shown);
        EXPECT_EQ(dialog->_txtRate->text(), c.rate);
        EXPECT_NE(dialog->_content->text().find(DialogRate::kProductName), std::string::npos);
        EXPECT_FALSE(dialog->_txtThank->text().empty());

        GameManager::Get().isRate = 0;
        dialog->RateGame();
        EXPECT_EQ(GameManager::Get().isRate, 1);
        // The Ref turns false once its object is destroyed, so it is checked after one frame, too
        // few for a closing animation.
        world.Frame();
        EXPECT_FALSE(dialog) << "rate ends the dialog at once";
    }
}

TEST(DialogRate, RemindLaterStoresNothingAndClosesWithItsAnimation) {
    TestWorld world;
    engine::Ref<DialogRate> dialog = DialogRate::Open(world.Create("Win"));
    ASSERT_TRUE(dialog);
    world.Frames(40);
    GameManager::Get().isRate = 0;
    dialog->Remind();
    world.Frame();
    EXPECT_TRUE(dialog) << "it shrinks first";
    // Forty frames let the shrinking finish; only then is the dialog gone, with isRate still 0.
    world.Frames(40);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(GameManager::Get().isRate, 0);
}

}  // namespace
