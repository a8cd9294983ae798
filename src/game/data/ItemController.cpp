/*
 * Builds item records, converts them to and from their stored twins, and reads the joined number
 * texts that catalogue entries carry. Both conversions copy the whole shared field block, so a
 * later change to one side leaves the other as it was. Going from twin to record also fills in
 * missing affix arrays. The text readers hold no state and hand number parsing to InvariantNumber,
 * turning its failures into an empty optional or an empty list of pairs.
 */
#include "game/data/ItemController.h"

#include "game/data/InvariantNumber.h"
#include "game/data/RecordList.h"

namespace {

// An empty source becomes six zeros, so code that indexes a slot finds an entry there; any other
// length is copied unchanged, neither padded nor cut.
std::vector<int> AffixArray(const std::vector<int>& source) {
    return source.empty() ? std::vector<int>(ItemController::kAffixSlots, 0)
                          : ItemController::FromInt(source);
}

}  // namespace

ItemController::ItemController() : ItemRecordFields(kAffixSlots) {}

std::shared_ptr<ItemController> ItemController::Create(
    int ItemID, int type, int levelID, int colour, int heroID, int levelItem, int requied, int isUse,
    int posList, std::string nameImage, const ItemStats& stats, std::string stringsubHP,
    std::string stringsubATK, std::string stringsubArmor, std::string stringsubAntiMagic,
    std::string stringsubSpeed, std::string stringsubAtkSpeed, std::string stringsubDodge,
    std::string stringsubCrit, std::string priceUp, std::string priceUpGem, int priceSell, int idSubStat,
    int idSubStat2, int idSpecial, int percentSpecial, std::string idMaterial, std::string numberMaterial,
    int priceCraft, float numberFailed, int levelAwaken, int expAwaken, const std::vector<int>& idArtifact,
    const std::vector<int>& attributeArtifact) {
    auto r = std::make_shared<ItemController>();
    r->ItemID = ItemID;
    r->type = type;
    // Assigns only the sheet part of the record, stats included, so ItemID and type set above
    // survive. The given isUse replaces the -1 a new record starts with.
    static_cast<ItemSheet&>(*r) = ItemSheet::Of(levelID, colour, heroID, levelItem, requied, isUse, posList,
                                                std::move(nameImage), stats);
    r->stringsubHP = std::move(stringsubHP);
    r->stringsubATK = std::move(stringsubATK);
    r->stringsubArmor = std::move(stringsubArmor);
    r->stringsubAntiMagic = std::move(stringsubAntiMagic);
    r->stringsubSpeed = std::move(stringsubSpeed);
    r->stringsubAtkSpeed = std::move(stringsubAtkSpeed);
    r->stringsubDodge = std::move(stringsubDodge);
    r->stringsubCrit = std::move(stringsubCrit);
    r->priceUp = std::move(priceUp);
    r->priceUpGem = std::move(priceUpGem);
    r->priceSell = priceSell;
    r->idSubStat = idSubStat;
    r->idSubStat2 = idSubStat2;
    r->idSpecial = idSpecial;
    r->percentSpecial = percentSpecial;
    r->idMaterial = std::move(idMaterial);
    r->numberMaterial = std::move(numberMaterial);
    r->priceCraft = priceCraft;
    r->numberFailed = numberFailed;
    r->levelAwaken = levelAwaken;
    r->expAwaken = expAwaken;
    // The arrays are taken at the length given: an empty argument replaces the six zeros from the
    // constructor with an empty array.
    r->idArtifact = FromInt(idArtifact);
    r->attributeArtifact = FromInt(attributeArtifact);
    return r;
}

ItemControllerObs ItemControllerObs::Create(
    int ItemID, int type, int levelID, int colour, int heroID, int levelItem, int requied, int isUse,
    int posList, std::string nameImage, const ItemStats& stats, std::string stringsubHP,
    std::string stringsubATK, std::string stringsubArmor, std::string stringsubAntiMagic,
    std::string stringsubSpeed, std::string stringsubAtkSpeed, std::string stringsubDodge,
    std::string stringsubCrit, std::string priceUp, std::string priceUpGem, int priceSell, int idSubStat,
    int idSubStat2, int idSpecial, int percentSpecial, std::string idMaterial, std::string numberMaterial,
    int priceCraft, float numberFailed, int levelAwaken, int expAwaken, std::vector<int> idArtifact,
    std::vector<int> attributeArtifact) {
    // Goes through a temporary record so that the field assignments exist once. The many
    // neighbouring int and string arguments convert silently, so a swapped pair would still
    // compile; keep this order equal to the factory's.
    auto made = ItemController::Create(
        ItemID, type, levelID, colour, heroID, levelItem, requied, isUse, posList, std::move(nameImage),
        stats, std::move(stringsubHP), std::move(stringsubATK), std::move(stringsubArmor),
        std::move(stringsubAntiMagic), std::move(stringsubSpeed), std::move(stringsubAtkSpeed),
        std::move(stringsubDodge), std::move(stringsubCrit), std::move(priceUp), std::move(priceUpGem),
        priceSell, idSubStat, idSubStat2, idSpecial, percentSpecial, std::move(idMaterial),
        std::move(numberMaterial), priceCraft, numberFailed, levelAwaken, expAwaken, idArtifact,
        attributeArtifact);
    return ItemController::Create(*made);
}

std::shared_ptr<ItemController> ItemController::Create(const ItemControllerObs& stored) {
    auto r = std::make_shared<ItemController>(stored);
    // Each array is checked by itself, so a twin that has ids but no values keeps its ids and gets
    // six zero values. Converting the result back gives a twin with the zeros, not with empty
    // arrays.
    if (stored.idArtifact.empty()) r->idArtifact = AffixArray(stored.idArtifact);
    if (stored.attributeArtifact.empty()) r->attributeArtifact = AffixArray(stored.attributeArtifact);
    return r;
}

ItemControllerObs ItemController::Create(const ItemController& item) {
    // The copy copies the arrays too: the twin shares nothing with the record.
    return ItemControllerObs{static_cast<const ItemRecordFields&>(item)};
}

std::vector<std::shared_ptr<ItemController>> ItemController::CreateList(
    const std::vector<ItemControllerObs>& stored) {
    return RecordsFromTwins<ItemController>(stored);
}

std::vector<ItemControllerObs> ItemController::CreateList(
    const std::vector<std::shared_ptr<ItemController>>& items) {
    return TwinsFromRecords<ItemController, ItemControllerObs>(items);
}

// A bag item holds "0" in both texts, which parses to a single 0 and is then dropped, so it yields
// no materials.
std::vector<std::pair<int, int>> ItemController::CraftMaterials() const {
    return MaterialPairs(idMaterial, numberMaterial);
}

std::vector<std::pair<int, int>> ItemController::MaterialPairs(std::string_view ids,
                                                               std::string_view counts) {
    std::vector<std::pair<int, int>> pairs;
    auto idList = ParseList(ids);
    auto countList = ParseList(counts);
    // One unreadable entry in either text discards every pair, not just its own.
    if (!idList || !countList) return pairs;
    // Surplus entries of the longer list are ignored. Ids "12_0_30" with counts "2_5_1" give (12,
    // 2) and (30, 1); a repeated id stays as separate pairs.
    size_t n = std::min(idList->size(), countList->size());
    for (size_t i = 0; i < n; ++i) {
        if ((*idList)[i] > 0 && (*countList)[i] > 0) pairs.emplace_back((*idList)[i], (*countList)[i]);
    }
    return pairs;
}

std::optional<std::pair<int, int>> ItemController::ParseRange(std::string_view text) {
    // The minimum may itself be negative ("-5-3"), so the separator is the first "-" after the first digit.
    size_t from = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    // For "-5-3" the search starts at index 1 and finds the dash at 2, giving -5 and 3. A lone
    // "-5" has no further dash and gives none.
    size_t dash = text.find('-', from);
    if (dash == std::string_view::npos) return std::nullopt;
    auto low = InvariantNumber::ParseInt(text.substr(0, dash));
    auto high = InvariantNumber::ParseInt(text.substr(dash + 1));
    if (!low || !high) return std::nullopt;
    // The order of the two ends is not checked: "9-3" comes back as (9, 3).
    return std::make_pair(low.Value(), high.Value());
}

std::optional<std::vector<int>> ItemController::ParseList(std::string_view text) {
    std::vector<int> values;
    size_t start = 0;
    while (true) {
        size_t bar = text.find('_', start);
        auto value = InvariantNumber::ParseInt(
            text.substr(start, bar == std::string_view::npos ? text.npos : bar - start));
        // An empty entry is not a number, so "", "10_" and "10__20" all give none, and a returned
        // list has at least one value.
        if (!value) return std::nullopt;
        values.push_back(value.Value());
        if (bar == std::string_view::npos) break;
        // After a trailing bar this equals the text's length, which substr still accepts,
        // returning an empty piece.
        start = bar + 1;
    }
    return values;
}
