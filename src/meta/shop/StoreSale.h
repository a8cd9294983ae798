#pragma once
// StoreSale: a real-money pack bought from any panel: what the pack grant refuses is refused before the
// store is asked (nothing is paid for a pack that cannot be granted), then the store's receipt is redeemed
// (verified, once per transaction). The panel shows the result: the refusal's text, or what was granted.
#include <string>

#include "meta/shop/PackGrants.h"

class SetDataItemsInGame;

namespace shop {

packs::Grant BuyFromStore(const std::string& productId, SetDataItemsInGame& roller);

// The product id of a pack's word ("double.gold" → "com.telvar.vaskorel.double.gold").
std::string ProductOf(const std::string& word);

// The store price of the packs the offer panels label themselves, in cents (0 for another product), its
// text ("$4.99") and the crossed-out comparison price beside it: `times` the price in whole dollars with
// dots between thousands ("$24"). Both texts are empty for a product without a price.
int PriceCents(const std::string& productId);
std::string PriceText(const std::string& productId);
std::string SaleText(const std::string& productId, int times);

}  // namespace shop
