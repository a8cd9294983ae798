// The UI kit's templates and the galleries built from them load cleanly and show what they promise.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiTestSupport.h"

namespace {

TEST(UiKit, EveryKitTemplateBuildsUnderACanvasWithoutAnError) {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(std::string(RAVUDE_TEST_CONTENT_DIR) + "/ui/kit"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    ASSERT_GE(names.size(), 16u);
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    for (const std::string& name : names) {
        engine::Log::ClearRecent();
        engine::GameObject* t = w.Template("ui/kit/" + name);
        ASSERT_NE(t, nullptr) << name;
        engine::GameObject* o = w.engine().Instantiate(t, canvas->transform());
        w.Frame();
        for (const std::string& line : engine::Log::Recent())
            EXPECT_EQ(line.find("error"), std::string::npos) << name << ": " << line;
        // Every panel names a style the theme holds.
        for (engine::Panel* p : o->GetComponentsInChildren<engine::Panel>(true)) {
            if (p->style().empty()) continue;
            EXPECT_NE(w.engine().Module<engine::UiTheme>().Panel(p->style()), nullptr)
                << name << ": " << p->style();
        }
    }
}

}  // namespace
