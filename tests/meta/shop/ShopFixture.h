#pragma once
// What the shop's tests share: a world with the event bus and a probe that hears the mission events, a
// catalogue entry maker, and the analytics lines of a name.
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/Reflection.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "services/Platform.h"
#include "support/TestWorld.h"

namespace shopfix {

// Hears the mission events with their id and amount.
class MissionEars : public engine::Behaviour {
public:
    std::vector<std::pair<int, int>> heard;
    void On(const EventParam& p) {
        heard.emplace_back(static_cast<int>(EventParam::Number(p.data).value_or(-1)),
                           static_cast<int>(EventParam::Number(p.data2).value_or(-1)));
    }
};

// A world whose mission events are heard.
struct World {
    TestWorld world;
    MissionEars* ears = nullptr;
    World() {
        world.Create("Events")->AddComponent<EventManager>();
        ears = world.Create("Ears")->AddComponent<MissionEars>();
        EventManager::RegisterListener("MissionSystem", EventManager::Listener(ears, &MissionEars::On));
    }
};

// Adds a catalogue entry for a type, level id, colour and hero, with a sub-stat range so the roller has
// something to draw.
inline std::shared_ptr<ItemController> AddEntry(int type, int levelID, int colour, int heroID = -1) {
    auto e = std::make_shared<ItemController>();
    e->ItemID = static_cast<int>(DataController::Get().Items.size());
    e->type = type;
    e->levelID = levelID;
    e->colour = colour;
    e->heroID = heroID;
    e->requied = 1;
    e->nameImage = "Item" + std::to_string(type) + "_" + std::to_string(levelID);
    e->ATK = 4;
    e->priceUp = "10_20";
    e->priceUpGem = "1_2";
    e->priceSell = 9;
    for (auto* s : {&e->stringsubATK, &e->stringsubHP, &e->stringsubArmor, &e->stringsubAtkSpeed,
                    &e->stringsubSpeed, &e->stringsubAntiMagic, &e->stringsubDodge, &e->stringsubCrit})
        *s = "1-3";
    DataController::Get().Items.push_back(e);
    return e;
}

// Entries for every roll of the chests: each type at level ids 0 to 12 in colours 0 to 4, weapons for
// heroes 0 to 3 and artifacts for heroes 0 to 17.
inline void AddWholeCatalogue() {
    for (int colour = 0; colour <= 4; ++colour)
        for (int level = 0; level <= 12; ++level) {
            for (int h = 0; h <= 3; ++h) AddEntry(0, level, colour, h);
            for (int type = 3; type <= 8; ++type) AddEntry(type, level, colour);
            AddEntry(1, level, colour);
        }
    for (int h = 0; h <= 17; ++h) AddEntry(2, 0, 4, h);
}

// The analytics lines of an event name.
inline std::vector<nlohmann::json> AnalyticsNamed(const std::string& name) {
    std::ifstream in(services::Platform::Get().analytics().FilePath());
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) {
            auto j = nlohmann::json::parse(line);
            if (j.value("name", "") == name) out.push_back(j);
        }
    return out;
}

}  // namespace shopfix
