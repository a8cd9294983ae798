/*
 * Creates skin records and converts them to and from stored twins, singly or as lists.
 */
#include "game/data/SkinRavude.h"

#include "game/data/RecordList.h"

std::shared_ptr<SkinRavude> SkinRavude::Create(const SkinRavudeObs& stored) {
    // Goes through the four-value factory, so a field added to SkinRavudeFields must be added
    // there too, while the opposite conversion copies the whole base.
    return Create(stored.skinID, stored.unlock, stored.heroID, stored.type);
}

SkinRavudeObs SkinRavude::Create(const SkinRavude& skin) {
    SkinRavudeObs twin;
    static_cast<SkinRavudeFields&>(twin) = skin;
    return twin;
}

std::shared_ptr<SkinRavude> SkinRavude::Create(int skinID, int unlock, int heroID, int type) {
    auto r = std::make_shared<SkinRavude>();
    r->skinID = skinID;
    r->unlock = unlock;
    r->heroID = heroID;
    r->type = type;
    return r;
}

std::vector<std::shared_ptr<SkinRavude>> SkinRavude::CreateList(const std::vector<SkinRavudeObs>& stored) {
    return RecordsFromTwins<SkinRavude>(stored);
}

std::vector<SkinRavudeObs> SkinRavude::CreateList(const std::vector<std::shared_ptr<SkinRavude>>& skins) {
    return TwinsFromRecords<SkinRavude, SkinRavudeObs>(skins);
}
