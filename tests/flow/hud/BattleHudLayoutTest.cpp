// The campaign battle's HUD on the reference screen and on a wide phone: every widget (its label
// included) lies on the screen, clear of every other widget and of the lane where the figures walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "flow/modes/UIGamePlayTest.h"
#include "game/profile/GameManager.h"
#include "support/CampaignPlayer.h"
#include "support/TestWorld.h"

namespace {

struct ScreenSize {
    int width, height;
};

// How far a figure reaches beyond its feet: up to the top of its health bar, a little below for its
// shadow, and half its width to each side.
constexpr float kFigureUp = 1.4f, kFigureDown = 0.2f, kFigureSide = 0.5f;

const char* const kWidgets[] = {
    "Team/Hero0",    "Team/Hero1",    "Team/Hero2",          "TextStage",        "TextNameMap",
    "TextWave",      "Clock",         "BtnMission",          "BtnSetting",       "BtnAuto",
    "BtnAutoSkill",  "Potions",       "JoystickArea/Static", "Skills/BtnAttack", "Skills/Skill0",
    "Skills/Skill1", "Skills/Skill2", "Skills/BtnDash",
};

engine::Rect Union(engine::Rect a, engine::Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The screen rect of a widget and of everything shown under it.
engine::Rect Extent(engine::Transform* t) {
    auto* rt = dynamic_cast<engine::RectTransform*>(t);
    engine::Rect r = rt ? rt->WorldRect() : engine::Rect{};
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::Transform* c = t->GetChild(i); c->gameObject()->activeSelf()) r = Union(r, Extent(c));
    return r;
}

// Overlap of more than half a pixel both ways.
bool Overlap(engine::Rect a, engine::Rect b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0.5f && h > 0.5f;
}

std::string Show(engine::Rect r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) +
           ")";
}

class BattleHudLayout : public testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        ASSERT_TRUE(campaign_player::FillRecordsWithLearntSkills());
        campaign_player::LoneHeroOnStageZero();
        GameManager& gm = GameManager::Get();
        gm.ravudeBattle = {0, 1, 2, -1};                              // three cards
        gm.idPotionSupport.assign(gm.numberPotionSupport.size(), 1);  // a full row of potions
        ASSERT_TRUE(world.LoadScene("GamePlay"));
        // Past the ready banner, which hides the auto switches.
        for (int i = 0; i < 12 * 60 && !world.engine().Find("Canvas/Hud/BtnAuto"); ++i) world.Frame();
    }
    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 1, GetParam().width, GetParam().height};
};

TEST_P(BattleHudLayout, EveryWidgetIsOnTheScreenClearOfTheOthersAndOfTheLane) {
    const ScreenSize size = GetParam();
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const auto lane = UIGamePlayTest::WaveArea(0);
    const engine::Vector3 low =
        cam->WorldToScreenPoint({lane.XLow - kFigureSide, lane.YLow - kFigureDown, 0});
    const engine::Vector3 high =
        cam->WorldToScreenPoint({lane.XHigh + kFigureSide, lane.YHigh + kFigureUp, 0});
    const engine::Rect play{low.x, low.y, high.x - low.x, high.y - low.y};
    const engine::Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    EXPECT_TRUE(play.x >= 0 && play.y >= 0 && play.x + play.width <= screen.width &&
                play.y + play.height <= screen.height)
        << "the whole lane is in view: " << Show(play);

    std::vector<std::pair<std::string, engine::Rect>> shown;
    for (const char* path : kWidgets) {
        engine::GameObject* o = world.engine().Find(std::string("Canvas/Hud/") + path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        shown.emplace_back(path, Extent(o->transform()));
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& [name, r] = shown[i];
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= screen.width + 0.5f &&
                    r.y + r.height <= screen.height + 0.5f)
            << name << " " << Show(r) << " leaves the screen";
        EXPECT_FALSE(Overlap(r, play)) << name << " " << Show(r) << " covers the lane " << Show(play);
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(r, shown[j].second))
                << name << " " << Show(r) << " and " << shown[j].first << " " << Show(shown[j].second);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleHudLayout,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
