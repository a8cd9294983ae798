#pragma once
// GiftCodeMaker: asks the back end for a batch of gift codes: GiftCode.php MakeNewGiftCode with event 10,
// 100 codes that end after 7 days and serve one player each, every one paying 333 coins, 33 soul stones
// and 3 wheel tickets. The reply is logged: "Success" and the reply (the codes, one a line), or "Error"
// and the fault.
#include <string>

#include "services/HttpRequest.h"

namespace ravude::tools {

class AdminPost;

struct GiftCodeMaker {
    static constexpr int kEventId = 10, kCount = 100, kDayEnd = 7, kMultiple = 1;
    static constexpr const char* kValueCode = R"({"_id":[0,2,6],"_count":[333,33,3]})";

    static services::HttpFields Form();
    // Sends the one request; true when the back end answered with success.
    static bool MakeEvent(AdminPost& post);
};

}  // namespace ravude::tools
