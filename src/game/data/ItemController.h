#pragma once
// ItemController: one piece of equipment: a catalogue entry, a bag item (worn or not), a battle drop or an
// item of an arena team. Records are owned by the list that holds them and shared by reference; screens
// change their fields in place. A new record holds two six-entry affix arrays of zeros, and the factory and
// the converters copy arrays, so a record never shares one with its source.
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/ItemControllerObs.h"
#include "game/data/ItemRecordFields.h"

class ItemController : public ItemRecordFields {
public:
    static constexpr int kAffixSlots = 6;

    ItemController();
    // A record holding the given stored fields (a copy, which counts as no write).
    explicit ItemController(const ItemRecordFields& fields) : ItemRecordFields(fields) {}

    // The factory: one value per field, in this order, the stats as one value (stringsubHP before
    // stringsubATK).
    static std::shared_ptr<ItemController> Create(
        int ItemID, int type, int levelID, int colour, int heroID, int levelItem, int requied, int isUse,
        int posList, std::string nameImage, const ItemStats& stats, std::string stringsubHP,
        std::string stringsubATK, std::string stringsubArmor, std::string stringsubAntiMagic,
        std::string stringsubSpeed, std::string stringsubAtkSpeed, std::string stringsubDodge,
        std::string stringsubCrit, std::string priceUp, std::string priceUpGem, int priceSell, int idSubStat,
        int idSubStat2, int idSpecial, int percentSpecial, std::string idMaterial, std::string numberMaterial,
        int priceCraft, float numberFailed, int levelAwaken, int expAwaken,
        const std::vector<int>& idArtifact, const std::vector<int>& attributeArtifact);

    // A runtime record from a stored twin; a twin without affix arrays leaves the six zeros.
    static std::shared_ptr<ItemController> Create(const ItemControllerObs& stored);
    // The stored twin of a record.
    static ItemControllerObs Create(const ItemController& item);
    // Whole lists, order and length kept (a missing record becomes a default twin).
    static std::vector<std::shared_ptr<ItemController>> CreateList(
        const std::vector<ItemControllerObs>& stored);
    static std::vector<ItemControllerObs> CreateList(
        const std::vector<std::shared_ptr<ItemController>>& items);
    // A copy of an integer array, element by element.
    static std::vector<int> FromInt(const std::vector<int>& values) { return values; }

    // The crafting materials of a catalogue entry as (material id, count) pairs, in list order. The two
    // lists are paired by position and a pair is kept only when both its id and its count are above 0, so a
    // 0 in one list never shifts the pairing of the entries after it.
    std::vector<std::pair<int, int>> CraftMaterials() const;
    static std::vector<std::pair<int, int>> MaterialPairs(std::string_view ids, std::string_view counts);
    // A roll range "min-max" as (min, max); none when the text is not two whole numbers joined by "-".
    static std::optional<std::pair<int, int>> ParseRange(std::string_view text);
    // The whole numbers of an underscore-joined list ("10_20_30"); none when an entry is not a number.
    static std::optional<std::vector<int>> ParseList(std::string_view text);
};
