#pragma once
// SkinRavude: the player's record of one skin, owned by DataController::Get().ListSkinRavude.
#include <memory>
#include <vector>

#include "game/data/SkinRavudeFields.h"
#include "game/data/SkinRavudeObs.h"

class SkinRavude : public SkinRavudeFields {
public:
    static std::shared_ptr<SkinRavude> Create(const SkinRavudeObs& stored);
    static SkinRavudeObs Create(const SkinRavude& skin);
    static std::shared_ptr<SkinRavude> Create(int skinID, int unlock, int heroID, int type);
    // Whole lists, order and length kept (a missing record becomes a default twin).
    static std::vector<std::shared_ptr<SkinRavude>> CreateList(const std::vector<SkinRavudeObs>& stored);
    static std::vector<SkinRavudeObs> CreateList(const std::vector<std::shared_ptr<SkinRavude>>& skins);
};
