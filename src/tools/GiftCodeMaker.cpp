/*
 * Sends a single request for a batch of gift codes and logs the outcome. MakeEvent posts the
 * fields built by Form and reports success or failure to its caller.
 */
#include "tools/GiftCodeMaker.h"

#include <nlohmann/json.hpp>

#include "tools/AdminPost.h"

namespace ravude::tools {

services::HttpFields GiftCodeMaker::Form() {
    // The two lists pair up by position: id 0 with 333, id 2 with 33, id 6 with 3.
    nlohmann::ordered_json rewards;
    rewards["_id"] = {0, 2, 6};
    rewards["_count"] = {333, 33, 3};
    return {{"MakeNewGiftCode", ""},
            {"EventID", std::to_string(kEventId)},
            {"Count", std::to_string(kCount)},
            {"DayEnd", std::to_string(kDayEnd)},
            {"Multiple", std::to_string(kMultiple)},
            {"ValueCode", rewards.dump()}};
}

bool GiftCodeMaker::MakeEvent(AdminPost& post) {
    const AdminPost::Reply reply = post.Post("/GiftCode.php", Form());
    if (!reply.ok) {
        post.Log(true, "Error" + reply.error + (reply.text.empty() ? "" : " " + reply.text));
        return false;
    }
    post.Log(false, "Success" + reply.text);
    return true;
}

}  // namespace ravude::tools
