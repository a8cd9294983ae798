// The nodes that write a template's stored attributes before units are made from it: a scaled copy of a
// reference group, and a monster's stats for a campaign stage and difficulty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageTables.h"
#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/tasks/nodes/TemplateAttributeTasks.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/attributes/AttributeGroup.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using Framework::Attributes::AttributeGroup;

struct StageWorld {
    BattleWorld bw;
    StageTables tables{bw.world.engine()};
    engine::GameObject* stager = bw.world.Spawn("nodes/Stager");
    AttributeGroup* minion = bw.world.Template("nodes/StagedMinion")->GetInterface<AttributeGroup>();

    template <class Node>
    Node* Begin(const std::string& child) {
        Node* node = stager->transform()->Find(child)->gameObject()->GetComponent<Node>();
        node->Begin();
        EXPECT_TRUE(node->IsCompleted()) << child;
        return node;
    }
    float Stored(const char* name) const { return minion->GetAttributeEditorValue(name); }
};

TEST(SetTemplateAttribute, CopiesTheListedValuesAndScalesTheFourMainStats) {
    StageWorld w;
    Actor* before = w.bw.Spawn("nodes/StagedMinion");
    w.Begin<Framework::Tasks::SetTemplateAttribute>("Copy");
    struct Case {
        const char* name;
        float value;
    } cases[] = {{"hp", 300},
                 {"attack", 60},
                 {"armor", 15},
                 {"crit", 0.25f},
                 {"speed", 1.5f},
                 // "antimagic" is not in the reference: the template keeps its own value.
                 {"antimagic", 0},
                 {"evasion", 0},
                 {"healing mul", 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(w.Stored(c.name), c.value) << c.name;
    // Units made afterwards start from the written values; one made before keeps its own.
    Actor* after = w.bw.Spawn("nodes/StagedMinion");
    EXPECT_FLOAT_EQ(after->Attribute()->GetAttributeBaseValue("hp"), 300);
    EXPECT_FLOAT_EQ(before->Attribute()->GetAttributeBaseValue("hp"), 100);
}

TEST(SetTemplateAttribute, ATemplateWithoutAttributesIsLeftAlone) {
    StageWorld w;
    w.Begin<Framework::Tasks::SetTemplateAttribute>("CopyNowhere");
    EXPECT_FLOAT_EQ(w.Stored("hp"), 100);
}

TEST(SetTemplateAttributeByStage, WritesTheMonsterStatsAtTheStageLevelsOfTheDifficulty) {
    struct Case {
        int difficulty;
        float curSpeed;
        float hp, attack, armor, speed;
    } cases[] = {
        {0, 165, 612, 65, 12, 1.5f},  // trunc(500 + 3 x 37.5)
        {1, 110, 500, 60, 8, 1},      // level 1: the row's base values
        {2, 400, 537, 70, 16, 3},     // speed capped at 3
        {3, 220, 462, 55, 6, 2},      // unknown difficulty: level 0, one increment below the base
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        StageWorld w;
        w.tables.difficulty = c.difficulty;
        w.tables.row.curSpeed = c.curSpeed;
        w.Begin<Framework::Tasks::SetTemplateAttributeByStage>("ByStage");
        EXPECT_FLOAT_EQ(w.Stored("hp"), c.hp);
        EXPECT_FLOAT_EQ(w.Stored("attack"), c.attack);
        EXPECT_FLOAT_EQ(w.Stored("armor"), c.armor);
        EXPECT_FLOAT_EQ(w.Stored("speed"), c.speed);
        EXPECT_FLOAT_EQ(w.Stored("crit"), 0.05f);
        EXPECT_FLOAT_EQ(w.Stored("antimagic"), 0.2f);
        EXPECT_FLOAT_EQ(w.Stored("evasion"), 0.1f);
        EXPECT_FLOAT_EQ(w.Stored("time cd"), 1.2f);
        EXPECT_FLOAT_EQ(w.Stored("moving_chance"), 0.3f);
        EXPECT_FLOAT_EQ(w.Stored("healing mul"), 1);
    }
}

TEST(SetTemplateAttributeByStage, TakesThePlayedStageOrKeepsTheTemplateWhenARowIsMissing) {
    {
        StageWorld w;
        w.Begin<Framework::Tasks::SetTemplateAttributeByStage>("ByCurrentStage");
        EXPECT_FLOAT_EQ(w.Stored("hp"), 687);  // stage 9, hp level 6: 500 + 5 x 37.5
    }
    {
        StageWorld w;
        w.tables.stage = 10;  // no wave row
        w.Begin<Framework::Tasks::SetTemplateAttributeByStage>("ByCurrentStage");
        EXPECT_FLOAT_EQ(w.Stored("hp"), 100);
        w.Begin<Framework::Tasks::SetTemplateAttributeByStage>("ByUnknownMonster");
        EXPECT_FLOAT_EQ(w.Stored("hp"), 100);
        EXPECT_FLOAT_EQ(w.Stored("speed"), 2);
    }
}

}  // namespace
}  // namespace battletest
