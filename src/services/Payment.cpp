#include "services/Payment.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "services/Platform.h"
#include "services/TimeStamp.h"

namespace services {

namespace {

// A transaction id no other purchase has, in this run or another: the UTC time in ticks, the purchase's
// number in the run and a random part, so two stores started at one instant still differ.
std::string NewTransactionId(size_t number) {
    const int64_t ticks = TimeStamp::ToTicks(Platform::Get().clock().UtcNow());
    std::random_device device;
    char text[64];
    std::snprintf(text, sizeof text, "RL.%lld.%zu.%08x", static_cast<long long>(ticks), number,
                  static_cast<unsigned>(device()));
    return text;
}

}  // namespace

Result<Receipt> Payment::Purchase(const std::string& productId) {
    if (productId.empty()) return Status::Failure("no product id");
    if (declining_) return Status::Failure("the store declined the purchase of '" + productId + "'");
    Receipt receipt{NewTransactionId(issued_.size() + 1), productId};
    issued_.push_back(receipt);
    return receipt;
}

bool Payment::Verify(const Receipt& receipt) const {
    return !receipt.transactionId.empty() &&
           std::find(issued_.begin(), issued_.end(), receipt) != issued_.end();
}

}  // namespace services
