#pragma once
// Payment: the platform store through which packs are bought for real money. No store is reachable in
// this build, so the stand-in completes a purchase at once and issues a receipt with a transaction id of
// its own; it verifies only receipts it issued itself, for the product they were issued for. The store
// knows nothing of the game's products: the game decides what a receipt is worth and keeps the
// transaction ids it has already granted. One per engine (a module), so every test starts with a new
// store; a test may make the store decline.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "services/Result.h"

namespace services {

struct Receipt {
    std::string transactionId;
    std::string productId;
    bool operator==(const Receipt&) const = default;
};

class Payment : public engine::EngineModule {
public:
    explicit Payment(engine::Engine&) {}
    static Payment& Get() { return engine::Engine::Current().Module<Payment>(); }

    // Buys one of a product; its receipt, or why the store gave none (an empty product id, a declined
    // purchase). A receipt is issued for any product id the store is asked for: the game refuses the ones
    // it does not sell when it redeems them.
    Result<Receipt> Purchase(const std::string& productId);
    // True for a receipt this store issued, unchanged.
    bool Verify(const Receipt& receipt) const;
    // Every receipt issued in this run, oldest first: what a restore hands the game again.
    const std::vector<Receipt>& issued() const { return issued_; }

    // Test control: while set, every purchase is declined.
    void SetDeclining(bool declining) { declining_ = declining; }

private:
    std::vector<Receipt> issued_;
    bool declining_ = false;
};

}  // namespace services
