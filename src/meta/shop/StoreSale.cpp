/*
 * Sells packs through the store and words their prices. BuyFromStore runs in a fixed order:
 * permission, payment, verification, grant. The price texts come from a table of cents and play no
 * part in what the store charges.
 */
#include "meta/shop/StoreSale.h"

#include <map>

#include "game/profile/GameManager.h"
#include "services/NumberFormat.h"
#include "services/Payment.h"
#include "services/Platform.h"

namespace shop {

packs::Grant BuyFromStore(const std::string& productId, SetDataItemsInGame& roller) {
    GameManager& profile = GameManager::Get();
    const packs::Refusal refusal = packs::CanSell(profile, productId);
    if (refusal != packs::Refusal::None) return {refusal, {}};
    services::Result<services::Receipt> receipt = services::Payment::Get().Purchase(productId);
    // No receipt, for whatever reason, is reported as NotVerified, and nothing is granted.
    if (!receipt) return {packs::Refusal::NotVerified, {}};
    return packs::Redeem(profile, services::Platform::Get().clock(), roller, receipt.Value(),
                         services::Payment::Get().Verify(receipt.Value()));
}

std::string ProductOf(const std::string& word) {
    return "com.telvar.vaskorel." + word;
}

int PriceCents(const std::string& productId) {
    // Keys are the words without the product prefix. A pack missing here, such as "double.gold",
    // has price 0 and so gets empty texts.
    static const std::map<std::string, int> prices = {
        {"pack.equip15", 199},  {"pack.equip20", 499},  {"pack.equip25", 999}, {"pack.equip30", 1999},
        {"pack.equip35", 2999}, {"pack.equip40", 4999}, {"starter.pack", 99},  {"big.monthly", 999},
        {"small.monthly", 499}, {"double.pack", 499},   {"team.bundle", 999},  {"kamadier", 499},
        {"shimon", 999},        {"azula", 1499},        {"wuku", 1999},
    };
    const std::string prefix = ProductOf("");
    // Searching from position 0 tests the start of the id alone; a foreign id is refused before
    // substr cuts it.
    if (productId.rfind(prefix, 0) != 0) return 0;
    const auto it = prices.find(productId.substr(prefix.size()));
    return it == prices.end() ? 0 : it->second;
}

std::string PriceText(const std::string& productId) {
    const int cents = PriceCents(productId);
    if (cents <= 0) return {};
    // The cents are padded to two digits: 1999 gives "$19.99".
    return "$" + std::to_string(cents / 100) + "." + services::NumberFormat::ZeroPad(cents % 100, 2);
}

std::string SaleText(const std::string& productId, int times) {
    const int cents = PriceCents(productId);
    if (cents <= 0) return {};
    // Multiplied in 64 bits, then cut down to whole dollars: 499 five times is 2495 cents, shown
    // as "$24".
    return "$" + services::NumberFormat::Thousands(static_cast<int64_t>(cents) * times / 100);
}

}  // namespace shop
