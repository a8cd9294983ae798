// Records written in short, as the list of their field values: a layout group's padding and a button's
// template calls, which screens spell this way.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

TEST(TemplateShortForm, ARecordTakesItsFieldsInOrderAndAShortListLeavesTheRest) {
    TestWorld w(TestWorld::Fixtures("ui"));
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    engine::GameObject* screen =
        w.engine().Instantiate(w.Template("templates/ShortForm"), canvas->transform());
    ASSERT_NE(screen, nullptr) << w.resources().LastError();
    w.Frame();
    engine::Transform* column = screen->transform()->Find("Column");
    const engine::RectOffset& padding =
        column->gameObject()->GetComponent<engine::VerticalLayoutGroup>()->padding;
    EXPECT_EQ(padding.left, 5);
    EXPECT_EQ(padding.right, 0);
    EXPECT_EQ(padding.top, 8);
    EXPECT_EQ(padding.bottom, 0);  // not given: left as it was
    // The column is at the canvas's top-left corner (720 high): padding left 5, top 8, spacing 10.
    engine::Rect once = dynamic_cast<engine::RectTransform*>(column->Find("Once"))->WorldRect();
    engine::Rect twice = dynamic_cast<engine::RectTransform*>(column->Find("Twice"))->WorldRect();
    EXPECT_FLOAT_EQ(once.x, 5);
    EXPECT_FLOAT_EQ(once.y, 720 - 8 - 30);
    EXPECT_FLOAT_EQ(twice.y, 720 - 8 - 30 - 10 - 30);

    // A call's list holds its target, component, method and, for a method that takes one, the argument;
    // the long form still reads beside it.
    auto* probe = screen->GetComponent<uitest::UiProbe>();
    column->Find("Once")->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(probe->bumps, 1);
    column->Find("Twice")->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(probe->bumps, 4);
}

TEST(TemplateShortForm, AListThatDoesNotFitTheRecordStopsTheLoadNamingTheField) {
    TestWorld w(TestWorld::Fixtures("ui"));
    struct Case {
        const char* path;
        std::vector<std::string> mustMention;
    };
    const Case cases[] = {
        // Bump takes no argument, so the fourth value has no field to go to.
        {"templates/short/TooLong",
         {"short/TooLong.json", "onClick.calls[0]", "at most 3", "target, component, method"}},
        {"templates/short/NotAList", {"short/NotAList.json", "padding", "an object or a list"}},
        {"templates/short/WrongKind", {"short/WrongKind.json", "padding", "whole number", "\"wide\""}},
    };
    for (const Case& c : cases) {
        size_t before = w.engine().ObjectCount();
        EXPECT_EQ(w.resources().Load(c.path), nullptr) << c.path;
        const std::string& error = w.resources().LastError();
        for (const std::string& m : c.mustMention)
            EXPECT_NE(error.find(m), std::string::npos) << c.path << ": " << error;
        EXPECT_EQ(w.engine().ObjectCount(), before) << c.path;
    }
}

}  // namespace
