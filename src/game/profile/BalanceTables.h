#pragma once
// BalanceTables: every constant balance table of the game in one place. The profile holder derives from it,
// so the tables read as its own static members (GameManager::maxExpLevelHero, GameManager::percent, ...).
#include "game/profile/EventMilestoneTables.h"
#include "game/profile/HeroBalanceTables.h"
#include "game/profile/ItemBalanceTables.h"
#include "game/profile/StageMissionTables.h"

struct BalanceTables : HeroBalanceTables, ItemBalanceTables, StageMissionTables, EventMilestoneTables {};
