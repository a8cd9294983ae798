#pragma once
// SetDataItemsInGame: the item stat roller. RandomStatItem turns a catalogue entry into rolled numbers
// (main stats copied by type, one or two sub stats, the special bonus of colour-2 items, the five affixes
// of an artifact) held in the result fields; CreateBagItem then builds the bag item from the entry and
// those results the one way every item creator uses, and appends it to the bag. The roller itself never
// touches the profile or the bag.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/items/RollSource.h"

class ItemController;

class SetDataItemsInGame {
public:
    SetDataItemsInGame();
    // Draws from the engine's seeded source unless a source is given (it must outlive the roller).
    explicit SetDataItemsInGame(RollSource& source);

    void RandomStatItem(const std::shared_ptr<ItemController>& entry);
    // A tier by weight, then a value of that tier's range for affix id 1 to 18; 0 for any other id.
    int RandomAttributeArtifact(int id);

    // Builds the bag item of the last roll (id = the profile's running item counter, placed at the end of
    // the bag), appends it and advances the counter. Null when nothing was rolled yet.
    std::shared_ptr<ItemController> CreateBagItem();
    // The same item record, made but left out of the bag (id and place as if it were appended now).
    std::shared_ptr<ItemController> BuildItem() const;
    // Roll and build in one step; null for a null entry.
    std::shared_ptr<ItemController> CreateItem(const std::shared_ptr<ItemController>& entry);

    // Result fields.
    int idSubStat = 0, idSubStat2 = 0, idSpecial = 0, percentSpecial = 0;
    int ATK = 0, Armor = 0;
    float HP = 0, AntiMagic = 0, Speed = 0, AtkSpeed = 0, Crit = 0, CritDamage = 0, Dodge = 0;
    int subATK = 0, subArmor = 0;
    float subHP = 0, subAntiMagic = 0, subSpeed = 0, subAtkSpeed = 0, subDodge = 0, subCrit = 0;
    std::vector<int> idArtifact = std::vector<int>(6, 0);
    std::vector<int> attributeArtifact = std::vector<int>(6, 0);
    std::shared_ptr<ItemController> itemGet;

    // Tables by item type 0 to 8.
    static const std::array<std::vector<int>, 9> SubFollowType;
    static const std::array<std::vector<int>, 9> SpecialFollowType;
    static const std::array<std::vector<float>, 9> percentSpecialFollowType;
    static const std::vector<float> pointRandomAffix;
    static const std::vector<float> pointRandomTier;

private:
    void SetStatItem();
    void SetNumberSpecial();
    void SetRandomSubStat(int id);
    void SetRandomPercentSpecial();
    void RandomArtifact();
    int RollRange(const std::string& text, int kind);
    int Weighted(const std::vector<float>& weights);

    EngineRollSource engineSource_;
    RollSource* source_;
    std::vector<int> listFake;
};
