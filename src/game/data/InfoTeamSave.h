#pragma once
// InfoTeamSave: a saved team layout: a name, a star count and a hero id per slot.
#include <memory>
#include <string>
#include <vector>

#include "engine/Reflection.h"

class InfoTeamSave {
public:
    std::string name;
    std::vector<int> Star = std::vector<int>(4, 0);
    std::vector<int> idArmy = std::vector<int>(4, -1);

    // Holds the given arrays as they are.
    static std::shared_ptr<InfoTeamSave> Create(std::string name, std::vector<int> Star,
                                                std::vector<int> idArmy) {
        auto r = std::make_shared<InfoTeamSave>();
        r->name = std::move(name);
        r->Star = std::move(Star);
        r->idArmy = std::move(idArmy);
        return r;
    }

    void Fields(engine::FieldVisitor& f) {
        f("name", name);
        f("Star", Star);
        f("idArmy", idArmy);
    }
};
