#pragma once
// SkinRavudeObs: the stored twin of a player skin record.
#include "game/data/SkinRavudeFields.h"

struct SkinRavudeObs : SkinRavudeFields {};
