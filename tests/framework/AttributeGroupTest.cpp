#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/attributes/AttributeReader.h"
#include "framework/events/Callback.h"
#include "support/TestWorld.h"

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using Framework::Attributes::AttributeData;
using Framework::Attributes::AttributeGroup;
using Framework::Attributes::AttributeReader;

namespace fwtest {

// Hears attribute changes.
class StatWatcher : public engine::Behaviour {
public:
    std::vector<float> heard;
    void OnChange(float v) { heard.push_back(v); }
    AttributeGroup::Listener Callback() { return {this, &StatWatcher::OnChange}; }
};

// Hears attribute changes and then does what the test asks of it (edit the listeners, mostly).
class Meddler : public engine::Behaviour {
public:
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> act;
    void OnChange(float) {
        log->push_back(name);
        if (act) act();
    }
    AttributeGroup::Listener Callback() { return {this, &Meddler::OnChange}; }
};

}  // namespace fwtest

ENGINE_COMPONENT(fwtest::StatWatcher);
ENGINE_COMPONENT(fwtest::Meddler);

namespace {

using fwtest::Meddler;
using fwtest::StatWatcher;

class Group : public ::testing::Test {
protected:
    AttributeGroup* MakeGroup(std::vector<AttributeData> data, bool initialize = true) {
        engine::GameObject* go = world.Create("Unit");
        auto* g = go->AddComponent<AttributeGroup>();
        g->StoredAttributes() = std::move(data);
        watcher = go->AddComponent<StatWatcher>();
        if (initialize) g->Initialize();
        return g;
    }
    TestWorld world{TestWorld::Fixtures("framework")};
    StatWatcher* watcher = nullptr;
};

TEST_F(Group, KeysItDoesNotHoldReadAsZeroAndAreIgnored) {
    AttributeGroup* g = MakeGroup({AttributeData("Stats/hp", 100)}, false);
    EXPECT_EQ(g->GetAttributeValue("hp"), 0);  // before Initialize
    g->SetBaseValue("hp", 5);
    g->Initialize();
    EXPECT_EQ(g->GetAttributeValue("hp"), 100);
    EXPECT_EQ(g->GetAttributeValue("speed"), 0);
    EXPECT_EQ(g->GetAttributeBaseValue("speed"), 0);
    EXPECT_FALSE(g->HasAttribute("speed"));
    g->SetBaseValue("speed", 3);
    g->AddModifier("speed", std::make_shared<AttributeModifier>(1.0f, AttributeModType::Flat));
    g->AddListener("speed", watcher->Callback());
    EXPECT_TRUE(watcher->heard.empty());
    EXPECT_EQ(g->CountModifierFromSource("speed", nullptr), 0);
}

TEST_F(Group, TheFirstEntryOfAKeyWins) {
    AttributeGroup* g =
        MakeGroup({AttributeData("A/hp", 10), AttributeData("B/hp", 99), AttributeData("speed", 2)});
    EXPECT_EQ(g->GetAttributeValue("hp"), 10);
    const auto names = g->AttributeNames();
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()),
              (std::vector<std::string>{"hp", "speed"}));
    EXPECT_EQ(g->GetAttributeEditorValue("hp"), 10);
}

// Whatever the number of keys and however they repeat, the group holds each key once, in the order of
// its first entry, with that entry's values, and reads every other text as a key it does not hold.
TEST_F(Group, HoldsEachKeyOnceInTheOrderOfItsFirstEntry) {
    std::vector<std::string> everyKeyTwice;
    for (int round = 0; round < 2; ++round)
        for (const char* key : AttributeKey::All)
            everyKeyTwice.push_back(std::string(round ? "B/" : "A/") + key);
    const struct Case {
        const char* what;
        std::vector<std::string> paths;
    } cases[] = {
        {"no entry", {}},
        {"one entry", {"Stats/hp"}},
        {"a repeated key behind another", {"A/hp", "A/speed", "B/hp"}},
        {"a key without category and an empty key", {"hp", "Stats/", "A/hp", "Stats/armor"}},
        {"keys that share a beginning", {"S/crit", "S/crit mul", "S/crit dmg receive mul", "S/cri"}},
        {"every fixed key, twice", everyKeyTwice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<AttributeData> data;
        for (size_t i = 0; i < c.paths.size(); ++i) data.emplace_back(c.paths[i], static_cast<float>(i + 1));
        AttributeGroup* g = MakeGroup(data);

        std::vector<std::string> keys;
        std::vector<float> values;
        for (size_t i = 0; i < c.paths.size(); ++i) {
            std::string key = data[i].Name();
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
            keys.push_back(key);
            values.push_back(static_cast<float>(i + 1));
        }
        const auto names = g->AttributeNames();
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), keys);
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(g->GetAttributeValue(keys[i]), values[i]) << keys[i];
            EXPECT_EQ(g->GetAttribute(keys[i])->BaseValue(), values[i]) << keys[i];
        }
        for (const char* other : {"h", "hp ", "Stats/hp", "crit mul x", "HP"}) {
            EXPECT_FALSE(g->HasAttribute(other)) << other;
            EXPECT_EQ(g->GetAttributeValue(other), 0) << other;
        }
    }
}

// Listeners may edit the listeners while they are told. Those of the key told hear it in the order
// they were added; one removed before its turn is not told, nobody behind a removed one is skipped, one
// added to the key told is told in the same walk, and the listeners of other keys are not touched.
TEST_F(Group, ListenersMayEditTheListenersWhileTheyAreTold) {
    std::vector<std::string> log;
    auto* unit = MakeGroup({AttributeData("S/hp", 10), AttributeData("S/speed", 2)});
    auto meddler = [&](const char* name) {
        auto* m = world.Create(name)->AddComponent<Meddler>();
        m->name = name;
        m->log = &log;
        return m;
    };
    Meddler* first = meddler("first");
    Meddler* self = meddler("self");
    Meddler* remover = meddler("remover");
    Meddler* removed = meddler("removed");
    Meddler* adder = meddler("adder");
    Meddler* added = meddler("added");
    Meddler* onSpeed = meddler("onSpeed");
    Meddler* last = meddler("last");
    unit->AddListener("speed", onSpeed->Callback());
    for (Meddler* m : {first, self, remover, removed, adder, last}) unit->AddListener("hp", m->Callback());
    log.clear();

    self->act = [&] { unit->RemoveListener("hp", self->Callback()); };
    remover->act = [&] {
        unit->RemoveListener("hp", first->Callback());    // already told
        unit->RemoveListener("hp", removed->Callback());  // not yet told
        unit->RemoveListener("speed", onSpeed->Callback());
    };
    bool addOnce = true;
    adder->act = [&] {
        if (std::exchange(addOnce, false))
            unit->AddListener("hp", added->Callback());  // told at once, and again in this walk
    };
    unit->SetBaseValue("hp", 20);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "self", "remover", "adder", "added", "last", "added"}));

    log.clear();
    remover->act = nullptr;
    unit->SetBaseValue("hp", 30);
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "adder", "last", "added"}));
    unit->SetBaseValue("speed", 3);
    EXPECT_EQ(log.size(), 4u);  // its listener was removed while hp was told
}

// A receiver listening to two keys is removed from the one named only, first entry first.
TEST_F(Group, RemovingAListenerLeavesItsOtherKeysAndItsLaterEntries) {
    AttributeGroup* g = MakeGroup({AttributeData("S/hp", 1), AttributeData("S/armor", 1)});
    g->AddListener("hp", watcher->Callback());
    g->AddListener("armor", watcher->Callback());
    g->AddListener("hp", watcher->Callback());
    g->RemoveListener("hp", watcher->Callback());
    watcher->heard.clear();
    g->SetBaseValue("hp", 2);
    g->SetBaseValue("armor", 3);
    EXPECT_EQ(watcher->heard, (std::vector<float>{2, 3}));
    g->RemoveListener("speed", watcher->Callback());  // a key not held: nothing happens
    g->RemoveListener("hp", watcher->Callback());
    g->RemoveListener("hp", watcher->Callback());  // none left: nothing happens
    g->SetBaseValue("hp", 4);
    g->SetBaseValue("armor", 5);
    EXPECT_EQ(watcher->heard, (std::vector<float>{2, 3, 5}));
}

TEST_F(Group, ListenersHearEveryChangeMadeThroughTheGroup) {
    AttributeGroup* g = MakeGroup({AttributeData("Stats/attack", 10)});
    g->AddListener("attack", watcher->Callback());  // told at once
    g->SetBaseValue("attack", 10);                  // unchanged: told again
    int source = 0;
    auto mod = std::make_shared<AttributeModifier>(0.5f, AttributeModType::PercentAdd);
    g->AddModifier("attack", mod, &source);
    g->RemoveModifier("attack",
                      std::make_shared<AttributeModifier>(1.0f, AttributeModType::Flat));  // not held
    mod->SetValue(1.0f);  // a direct write recalculates but tells nobody
    g->UpdateModifierValues("attack");
    g->RemoveModifiersFromSource(&source);
    g->RemoveModifiersFromSource(&source);  // nothing lost: nobody told
    EXPECT_EQ(watcher->heard, (std::vector<float>{10, 10, 15, 15, 20, 10}));
    g->RemoveListener("attack", watcher->Callback());
    g->SetBaseValue("attack", 1);
    EXPECT_EQ(watcher->heard.size(), 6u);
}

TEST_F(Group, AddModifierReplacesTheModifiersSource) {
    AttributeGroup* g = MakeGroup({AttributeData("Stats/armor", 10)});
    int status = 0;
    auto mod = std::make_shared<AttributeModifier>(5.0f, AttributeModType::Flat, &status);
    g->AddModifier("armor", mod);  // no source given: the modifier loses its own
    EXPECT_EQ(g->CountModifierFromSource("armor", &status), 0);
    g->RemoveModifiersFromSource(&status);
    EXPECT_EQ(g->GetAttributeValue("armor"), 15);
}

TEST_F(Group, ALimitSetLaterAppliesAtTheNextRecalculation) {
    AttributeGroup* g = MakeGroup({AttributeData("Stats/crit", 0.5f)});
    g->SetAttributeMaxValue("crit", 1);
    auto mod = std::make_shared<AttributeModifier>(0.8f, AttributeModType::Flat);
    g->AddModifier("crit", mod);
    EXPECT_FLOAT_EQ(g->GetAttributeValue("crit"), 1);
    g->SetAttributeMaxValue("crit", 0.9f);
    EXPECT_FLOAT_EQ(g->GetAttributeValue("crit"), 1);
    g->UpdateModifierValues("crit");
    EXPECT_FLOAT_EQ(g->GetAttributeValue("crit"), 0.9f);
}

TEST_F(Group, CopyTakesBaseValuesOfSharedKeysTimesThePercentage) {
    AttributeGroup* from =
        MakeGroup({AttributeData("S/hp", 100), AttributeData("S/attack", 40), AttributeData("S/crit", 1)});
    from->AddModifier("hp", std::make_shared<AttributeModifier>(50.0f, AttributeModType::Flat));
    AttributeGroup* to = MakeGroup({AttributeData("S/hp", 1), AttributeData("S/attack", 1)});
    to->SetAttributeMaxValue("attack", 15);
    to->Copy(*from, 0.5f);
    EXPECT_EQ(to->GetAttributeValue("hp"), 50);      // base, not final
    EXPECT_EQ(to->GetAttributeValue("attack"), 15);  // clamped to this group's limit
    EXPECT_FALSE(to->HasAttribute("crit"));
    to->Copy(*from, {BrackwynGames::Inspector::Keyword("S/hp")}, 2);
    EXPECT_EQ(to->GetAttributeValue("hp"), 50);
}

TEST_F(Group, StoredArrayOperationsWorkWithoutInitialize) {
    AttributeGroup* g = MakeGroup({AttributeData("S/hp", 100)}, false);
    g->AddListener("hp", watcher->Callback());
    g->SetAttributeEditorData("hp", 70);
    EXPECT_EQ(g->GetAttributeEditorValue("hp"), 70);
    EXPECT_EQ(g->GetAttributeEditorData("speed"), nullptr);
    g->Initialize();
    EXPECT_EQ(g->GetAttributeValue("hp"), 70);
    EXPECT_TRUE(watcher->heard.empty());
}

// An entry keeps its keyword path whole through a copy of its unit, whatever the path's shape, and
// its key is the path's last segment.
TEST_F(Group, AnEntryKeepsItsPathThroughACopyOfItsUnit) {
    const struct Case {
        const char* path;
        const char* key;
    } cases[] = {
        {"Stats/hp", "hp"}, {"hp", "hp"}, {"Stats/", ""},
        {"/hp", "hp"},      {"", ""},     {"Units/Stats/crit dmg receive mul", "crit dmg receive mul"},
    };
    std::vector<AttributeData> data;
    for (const Case& c : cases) data.emplace_back(c.path, 1);
    AttributeGroup* original = MakeGroup(data, false);
    engine::GameObject* copy = world.engine().Instantiate(original->gameObject());
    ASSERT_NE(copy, nullptr);
    const auto& copied = copy->GetComponent<AttributeGroup>()->StoredAttributes();
    ASSERT_EQ(copied.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_EQ(copied[i].Keyword().fullPath(), cases[i].path);
        EXPECT_EQ(copied[i].Name(), cases[i].key);
        EXPECT_EQ(copied[i].NameView(), cases[i].key);
        EXPECT_EQ(data[i].Keyword().fullPath(), cases[i].path);
    }
}

TEST_F(Group, ANegativeBaseBecomesZeroAtConstruction) {
    AttributeData d("S/hp", -5);
    EXPECT_EQ(d.Attribute().BaseValue(), 0);
    EXPECT_EQ(d.Name(), "hp");
}

TEST_F(Group, AListenerWhoseReceiverIsDestroyedIsNotCalled) {
    AttributeGroup* g = MakeGroup({AttributeData("S/hp", 1)});
    auto* other = world.Create("Watcher")->AddComponent<StatWatcher>();
    g->AddListener("hp", other->Callback());
    world.engine().Destroy(other->gameObject());
    world.Frame();
    EXPECT_NO_FATAL_FAILURE(g->SetBaseValue("hp", 2));
}

TEST_F(Group, LoadsFromATemplate) {
    engine::GameObject* unit = world.Spawn("templates/StatUnit");
    ASSERT_NE(unit, nullptr);
    auto* g = unit->GetComponent<AttributeGroup>();
    g->Initialize();
    EXPECT_FLOAT_EQ(g->GetAttributeValue("hp"), 165);  // stored modifiers apply
    EXPECT_FLOAT_EQ(g->GetAttributeValue("attack speed"), 10);
    EXPECT_EQ(g->GetAttribute("hp")->ModifierCount(), 2u);
    EXPECT_EQ(g->GetAttribute("hp")->GetModifier(0)->Attribute(), g->GetAttribute("hp"));
}

// A reader keeps the attribute it found: it must answer what the group answers after every change,
// before the group is initialised, for a key the group lacks, and when it is handed another group.
TEST_F(Group, AReaderAnswersWhatTheGroupAnswersThroughEveryChange) {
    AttributeGroup* a = MakeGroup({AttributeData("Stats/hp", 100), AttributeData("Stats/speed", 2)}, false);
    AttributeGroup* b = MakeGroup({AttributeData("Stats/hp", 40)});
    AttributeReader hp(AttributeKey::HEALTH), armor(AttributeKey::ARMOR);
    EXPECT_EQ(hp.Value(nullptr), 0);
    EXPECT_EQ(hp.Value(a), 0);  // not initialised yet: read as the group reads, then looked up again
    a->Initialize();
    EXPECT_EQ(hp.Value(a), 100);

    const auto plus = std::make_shared<AttributeModifier>(0.5f, AttributeModType::PercentAdd);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"modifier added", [&] { a->AddModifier("hp", plus); }},
        {"base written", [&] { a->SetBaseValue("hp", 60); }},
        {"modifier removed", [&] { a->RemoveModifier("hp", plus); }},
        {"modifiers of a source removed",
         [&] {
             a->AddModifier("hp", std::make_shared<AttributeModifier>(7.0f, AttributeModType::Flat), this);
             a->RemoveModifiersFromSource(this);
         }},
        {"a limit applied",
         [&] {
             a->SetAttributeMaxValue("hp", 50);
             a->UpdateModifierValues("hp");
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        EXPECT_FLOAT_EQ(hp.Value(a), a->GetAttributeValue("hp"));
    }
    EXPECT_FLOAT_EQ(hp.Value(a), 50);

    // Handed another group it reads that one, and the first again after.
    EXPECT_FLOAT_EQ(hp.Value(b), 40);
    EXPECT_FLOAT_EQ(hp.Value(a), 50);
    EXPECT_EQ(hp.Of(b), b->GetAttribute("hp"));

    // A key the group lacks reads 0 and is not held.
    EXPECT_FALSE(armor.Holds(a));
    EXPECT_EQ(armor.Value(a), 0);
}

}  // namespace
