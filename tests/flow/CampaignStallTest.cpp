// Every campaign battle of stages 1 to 10 of map 1 ends before its clock: the new player's team (hero 0
// alone, as the title's first route builds it), fighting on its own with Auto on, on seeds 1 to 50, in
// a headless engine and in a windowed one stepped as a window steps it. Heroes and monsters that pile
// into a corner of the lane used to stop hurting each other until the clock ran out; a battle that
// still reaches the clock fails naming every unit's place, health, state, target and running task, and
// whether any of them changed over the last seconds.
//
// One test case per stage and clock, so ctest runs them side by side; each simulates as fast as the
// engine steps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/MultiTaskSkill.h"
#include "battle/tasks/Task.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "flow/modes/UIGamePlayTest.h"
#include "framework/util/TypeName.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"

namespace {

using Framework::Character::Actor;

constexpr int kStages = 10, kSeeds = 50;
// The clock's 300 s, the ready banner and the walk in before it starts, and a margin.
constexpr int kMaxFrames = 60 * 320;
// Seconds of the battle's end looked back on when it reached the clock.
constexpr int kLookBack = 20;

enum class Clock { Headless, Windowed };

struct Case {
    int stage;
    Clock clock;
};

std::string Name(const testing::TestParamInfo<Case>& info) {
    return "Stage" + std::to_string(info.param.stage + 1) +
           (info.param.clock == Clock::Headless ? "Headless" : "Windowed");
}

// What a unit is doing at one moment.
struct Snapshot {
    std::string name;
    float x = 0, y = 0, health = 0;
    std::string state, target, skill, task;
};

Snapshot Take(const Actor* a) {
    Snapshot s;
    s.name = a->gameObject()->name();
    const auto p = a->transform()->position();
    s.x = p.x;
    s.y = p.y;
    s.health = a->Health() ? a->Health()->CurrentHealth() : 0;
    if (auto* st = a->CurrentStateBase()) s.state = BrackwynGames::Util::TypeName::Short(typeid(*st));
    if (const Actor* t = a->TargetFinder()->CurrentTargetEnemy()) s.target = t->gameObject()->name();
    if (auto* skill = a->SkillEngine()->CurrentSkill()) {
        s.skill = skill->gameObject()->name();
        if (auto* multi = dynamic_cast<Framework::Skills::MultiTaskSkill*>(skill))
            if (auto* task = multi->CurrentTask()) s.task = task->gameObject()->name();
    }
    return s;
}

std::vector<Snapshot> Units() {
    std::vector<Snapshot> out;
    auto add = [&](const auto& list) {
        for (const auto& o : list)
            if (const Actor* a = o ? o->template GetInterface<Actor>() : nullptr)
                if (a->gameObject()->activeInHierarchy() && !a->Die()) out.push_back(Take(a));
    };
    add(GameManager::Get().AllRavude);
    add(GameManager::Get().AllEnemies);
    return out;
}

// The stall named: every unit now, and whether its place or health moved since `before`.
std::string Describe(const std::vector<Snapshot>& before, const std::vector<Snapshot>& now) {
    std::ostringstream out;
    bool anyChange = before.size() != now.size();
    for (size_t i = 0; i < now.size(); ++i) {
        const Snapshot& s = now[i];
        const bool changed = i >= before.size() || before[i].name != s.name ||
                             std::abs(before[i].x - s.x) > 0.05f || std::abs(before[i].y - s.y) > 0.05f ||
                             before[i].health != s.health;
        anyChange = anyChange || changed;
        out << "\n  " << s.name << " at (" << s.x << ", " << s.y << ") health " << s.health << ", " << s.state
            << ", target " << (s.target.empty() ? "none" : s.target) << ", skill "
            << (s.skill.empty() ? "none" : s.skill) << (s.task.empty() ? "" : "/" + s.task)
            << (changed ? "" : ", unchanged");
    }
    return (anyChange
                ? std::string("fighting on, too slowly:")
                : "stalled, nothing moved or was hurt over the last " + std::to_string(kLookBack) + " s:") +
           out.str();
}

// An engine on the game's content, headless or windowed (without a display it opens no window, and
// sound goes to SDL's silent driver).
class BattleWorld {
public:
    BattleWorld(uint32_t seed, Clock clock) : clock_(clock) {
        engine::EngineOptions o;
        o.headless = clock == Clock::Headless;
        o.seed = seed;
        o.contentDir = RAVUDE_TEST_CONTENT_DIR;
        auto base = std::filesystem::temp_directory_path() / "ravude-test";
        std::filesystem::create_directories(base);
        std::string tmpl = (base / "stallXXXXXX").string();
        dataDir_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
        o.dataDir = dataDir_;
        engine_ = std::make_unique<engine::Engine>(o);
    }
    ~BattleWorld() {
        engine_.reset();
        std::error_code ec;
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
    }
    // One step as the game's loop takes it: headless a whole frame; windowed the fixed step, then the
    // picture (the window draws once the steps have caught up with the clock, which a test always has).
    void Step() {
        if (clock_ == Clock::Headless) {
            engine_->Frame();
        } else {
            engine_->Step();
            engine_->Render();
        }
    }
    engine::Engine& engine() { return *engine_; }

private:
    Clock clock_;
    std::string dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

class CampaignStall : public testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    // The new player's team on a stage of map 1 on normal, Auto on for attacks and skills.
    static void NewTeamOn(int stage) {
        ASSERT_TRUE(PlayerRecords::FillFromTables());
        PlayerRecords::Complete();
        GameManager& gm = GameManager::Get();
        gm.stage = stage;
        gm.key_EasyHardHelll = 0;
        gm.ravudeBattle = {0, -1, -1, -1};
        for (int hero = 0; hero < 3; ++hero) {
            gm.levelHero[static_cast<size_t>(hero)] = 30;
            if (auto info = DataController::Get().GetHeroByID(hero)) info->lvlSk.assign(6, 1);
        }
        gm.Tutorial = 10;
        gm._saveSupportStartGame = 2;
        gm.isAuto = true;
        gm.isAutoSkill = true;
    }
};

TEST_P(CampaignStall, EveryBattleEndsBeforeTheClock) {
    const Case c = GetParam();
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        BattleWorld world(seed, c.clock);
        NewTeamOn(c.stage);
        ASSERT_TRUE(world.engine().scenes().LoadSceneNow("GamePlay")) << world.engine().scenes().LastError();
        auto* battle = world.engine().FindObjectOfType<UIGamePlayTest>();
        ASSERT_NE(battle, nullptr);
        std::vector<std::vector<Snapshot>> seconds;  // one snapshot a second
        int frames = 0;
        for (; frames < kMaxFrames && battle->Outcome().empty(); ++frames) {
            world.Step();
            if (frames % 60 == 0) seconds.push_back(Units());
        }
        ASSERT_FALSE(battle->Outcome().empty()) << "undecided after " << frames / 60 << " s";
        if (battle->Outcome() == "lose" && battle->LoseReason() == UIGamePlayTest::kLoseClock) {
            const size_t back = seconds.size() > kLookBack ? seconds.size() - kLookBack : 0;
            ADD_FAILURE() << "stage " << c.stage + 1 << ", seed " << seed << ": the clock ran out, "
                          << Describe(seconds[back], Units());
        }
    }
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (Clock clock : {Clock::Headless, Clock::Windowed})
        for (int stage = 0; stage < kStages; ++stage) cases.push_back({stage, clock});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(MapOne, CampaignStall, testing::ValuesIn(AllCases()), Name);

}  // namespace
