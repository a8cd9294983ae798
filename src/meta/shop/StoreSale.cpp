#include "meta/shop/StoreSale.h"

#include "game/profile/GameManager.h"
#include "services/Payment.h"
#include "services/Platform.h"

namespace shop {

packs::Grant BuyFromStore(const std::string& productId, SetDataItemsInGame& roller) {
    GameManager& profile = GameManager::Get();
    const packs::Refusal refusal = packs::CanSell(profile, productId);
    if (refusal != packs::Refusal::None) return {refusal, {}};
    services::Result<services::Receipt> receipt = services::Payment::Get().Purchase(productId);
    if (!receipt) return {packs::Refusal::NotVerified, {}};
    return packs::Redeem(profile, services::Platform::Get().clock(), roller, receipt.Value(),
                         services::Payment::Get().Verify(receipt.Value()));
}

std::string ProductOf(const std::string& word) {
    return "com.telvar.vaskorel." + word;
}

}  // namespace shop
