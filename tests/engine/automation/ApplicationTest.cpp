/*
 * Runs the whole application from its options to its exit code and checks what it leaves behind:
 * the code, the engine pointer, the notices in the probe's journal and the folders on disk. The
 * fixture gives a test its own temporary folder and a set of headless options, which the test
 * adjusts before calling Run(). The journal and the quit fault outlive a single Application, so
 * they are cleared between runs that must not see each other. The last test runs no application;
 * it calls the data folder functions directly and changes the process environment meanwhile.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/automation/Application.h"
#include "engine/automation/AutomationProbes.h"
#include "support/TestWorld.h"

namespace {

using engine::Application;
namespace fs = std::filesystem;

class AutomationApplication : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // The journal is shared by the tests of one process, so notices left by an earlier run
        // would break the exact comparisons below.
        autotest::AutoProbeApp::Journal().clear();
        // Process id plus test name keeps test processes that run side by side out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("ravude-app-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        engine::Log::SetQuiet(false);
        fs::remove_all(dir_);
    }
    Application::Options Options() const {
        Application::Options o;
        o.headless = true;
        o.contentDir = TestWorld::Fixtures("automation");
        o.dataDir = (dir_ / "data").string();
        o.firstScene = "Fixture";
        return o;
    }
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the path is returned. A second call in the same test overwrites the first script.
    std::string Script(const std::string& text) const {
        std::string file = (dir_ / "script.json").string();
        std::ofstream(file) << text;
        return file;
    }
    fs::path dir_;
};

TEST_F(AutomationApplication, ExitCodesTellPassFailAndCannotStart) {
    struct Case {
        const char* script;  // null: no script
        const char* scene;
        int code;
    } cases[] = {
        {R"({"steps": [{"click": "Canvas/Main/BtnPlay"}, {"expect": {"text": "Canvas/Main/Counter", "equals": "Clicks: 1"}}]})",
         "Fixture", Application::kExitOk},
        {R"({"steps": [{"expect": {"text": "Canvas/Main/Counter", "equals": "Clicks: 9"}}]})", "Fixture",
         Application::kExitStepFailed},
        {R"({"steps": [{"wait_frames": "many"}]})", "Fixture", Application::kExitCannotStart},
        {R"({"steps": [{"wait_frames": 1}]})", "Missing", Application::kExitCannotStart},
        {R"({"steps": [{"wait_frames": 1}]})", "Broken", Application::kExitCannotStart},
        {nullptr, "Fixture", Application::kExitOk},
    };
    // A fresh Application per row, so no clicks carry over. The row without a script ends by its
    // frame count of 3.
    for (const Case& c : cases) {
        Application::Options o = Options();
        if (c.script) o.scriptFile = Script(c.script);
        o.firstScene = c.scene;
        o.frames = 3;
        EXPECT_EQ(Application(o).Run(), c.code) << (c.script ? c.script : "frames") << " on " << c.scene;
    }
}

TEST_F(AutomationApplication, ABadScriptStopsBeforeAnyEngineRuns) {
    Application::Options o = Options();
    // The first step is valid and the second is not. The empty journal and null engine show that
    // the whole script is checked before step 1 is played.
    o.scriptFile = Script(R"({"steps": [{"wait_frames": 1}, {"jump": true}]})");
    Application app(o);
    EXPECT_EQ(app.Run(), Application::kExitCannotStart);
    EXPECT_EQ(app.engine(), nullptr);
    EXPECT_TRUE(autotest::AutoProbeApp::Journal().empty());
}

TEST_F(AutomationApplication, TheRunEndsWithPauseThenQuitNotices) {
    Application::Options o = Options();
    o.frames = 2;
    EXPECT_EQ(Application(o).Run(), Application::kExitOk);
    EXPECT_EQ(autotest::AutoProbeApp::Journal(), (std::vector<std::string>{"pause", "quit"}));

    // The journal keeps growing across runs; without this the second comparison would see four
    // notices.
    autotest::AutoProbeApp::Journal().clear();
    // The count of 2 is taken back, so here it is the quit button that ends the run, with the same
    // two notices in the same order.
    o.frames = -1;
    o.scriptFile = Script(R"({"steps": [{"click": "Canvas/Main/BtnQuit"}]})");
    EXPECT_EQ(Application(o).Run(), Application::kExitOk);
    EXPECT_EQ(autotest::AutoProbeApp::Journal(), (std::vector<std::string>{"pause", "quit"}));
}

// A save that fails at the quit (after the last step) fails a script's run; a run without a script ends
// as it would.
TEST_F(AutomationApplication, AFaultAtTheQuitFailsTheScriptRun) {
    // The fault stays set until it is cleared, so it meets both of the next two runs.
    autotest::AutoProbeApp::QuitFault() = "the profile could not be saved";
    Application::Options o = Options();
    o.scriptFile = Script(R"({"steps": [{"wait_frames": 1}]})");
    EXPECT_EQ(Application(o).Run(), Application::kExitStepFailed);
    o.scriptFile.clear();
    o.frames = 2;
    EXPECT_EQ(Application(o).Run(), Application::kExitOk);
    // SetUp does not reset the fault. The same script passing afterwards shows that the fault, not
    // the step, failed the first run.
    autotest::AutoProbeApp::QuitFault().clear();
    o.scriptFile = Script(R"({"steps": [{"wait_frames": 1}]})");
    EXPECT_EQ(Application(o).Run(), Application::kExitOk);
}

TEST_F(AutomationApplication, DataFolderIsMadeAndItsDefaultFollowsXdg) {
    std::string error;
    // Neither "a" nor "a/b" exists yet, so both levels have to be made.
    std::string made = (dir_ / "a" / "b").string();
    EXPECT_TRUE(Application::PrepareDataDir(made, error)) << error;
    EXPECT_TRUE(fs::is_directory(made));
    std::ofstream((dir_ / "file").string()) << "x";
    EXPECT_FALSE(Application::PrepareDataDir((dir_ / "file").string(), error));
    EXPECT_NE(error.find("cannot make the data folder"), std::string::npos);
    EXPECT_FALSE(Application::PrepareDataDir("", error));

    // Copied into strings, because the pointers from getenv may not survive the setenv calls
    // below.
    std::string oldXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Application::DefaultDataDir(), "/srv/xdg/ravude");
    // The XDG rules accept absolute paths only, so a relative value falls back to the folder under
    // HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(Application::DefaultDataDir(), "/home/player/.local/share/ravude");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    // With neither variable there is no default, and PrepareDataDir refuses the empty path, as
    // checked above.
    EXPECT_EQ(Application::DefaultDataDir(), "");
    // The environment belongs to the whole process, so it is put back. A variable that was unset
    // or empty before stays unset.
    if (!oldXdg.empty()) setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    if (!oldHome.empty()) setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
