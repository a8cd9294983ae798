#pragma once
// MailSystem: one mail of the mail box: a device mail (type 0) that a screen posts, or a server mail (type
// -1) of this run. Its rewards are the reward codes of idReward with the counts at the same positions, paid
// through GameManager's reward switch when the mail is claimed. A mail can also hold bag items (their
// stored records) that found no room in the bag when they were won; MailItems::Claim puts them in the bag.
#include <string>
#include <vector>

#include "engine/Reflection.h"
#include "game/data/ItemControllerObs.h"

struct MailSystem {
    int id = 0;
    int type = 0;  // 0 device, -1 server
    std::string _title;
    std::string _time;  // "MM-dd-yyyy", shown as it is
    std::string _content;
    std::vector<int> idReward;
    std::vector<int> countReward;
    int isRewarded = 0;
    std::vector<ItemControllerObs> items;
    bool operator==(const MailSystem&) const = default;

    MailSystem() = default;
    // Keeps copies of the reward arrays: changing the caller's arrays later does not change the mail.
    MailSystem(int id, int type, std::string title, std::string time, std::string content,
               const std::vector<int>& idReward, const std::vector<int>& countReward, int isRewarded)
        : id(id),
          type(type),
          _title(std::move(title)),
          _time(std::move(time)),
          _content(std::move(content)),
          idReward(idReward),
          countReward(countReward),
          isRewarded(isRewarded) {}

    void Fields(engine::FieldVisitor& f) {
        f("id", id);
        f("type", type);
        f("_title", _title);
        f("_time", _time);
        f("_content", _content);
        f("idReward", idReward);
        f("countReward", countReward);
        f("isRewarded", isRewarded);
        f("items", items);
    }
};
