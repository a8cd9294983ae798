#pragma once
// InfoArmy: the record of an army unit (part of the data vocabulary; nothing creates one).
#include <string>

struct InfoArmy {
    int id = 0;
    int idArmy = 0;
    int idClass = 0;
    int star = 0;
    float time = 0;
    int cost = 0;
    int level = 0;
    std::string name;
    int attack = 0;
    int defence = 0;
    float hp = 0;
    int speed = 0;
};
