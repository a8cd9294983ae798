/*
 * Moves won items between the bag and device mails: Post copies them into a new mail's stored
 * records, and Claim turns those records back into bag items. Room is judged by unworn items
 * against totalSlotBag, although worn ones stay in the same ItemBags list.
 */
#include "game/profile/MailItems.h"

#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "game/profile/MailSystem.h"

namespace MailItems {

int UnwornCount() {
    int n = 0;
    for (const auto& it : DataController::Get().ItemBags)
        if (it && it->isUse == -1) ++n;
    return n;
}

bool BagHasRoom(int n) {
    return UnwornCount() + n <= GameManager::Get().totalSlotBag;
}

std::shared_ptr<MailSystem> Post(const std::string& title, const std::string& date, const std::string& body,
                                 const std::vector<std::shared_ptr<ItemController>>& items) {
    if (items.empty()) return nullptr;
    auto& list = MailBox::Get().listMail;
    const int id = MailBox::Get().NextId();
    auto mail =
        std::make_shared<MailSystem>(id, 0, title, date, body, std::vector<int>{}, std::vector<int>{}, 0);
    for (const auto& item : items)
        if (item) mail->items.push_back(ItemController::Create(*item));
    list.push_back(mail);
    return mail;
}

bool Claim(MailSystem& mail) {
    if (mail.items.empty()) return true;
    // Tested for the whole mail before the first push, so a refusal changes nothing: 28 unworn
    // plus 3 items is 31, too many for 30 slots.
    if (!BagHasRoom(static_cast<int>(mail.items.size()))) return false;
    auto& bag = DataController::Get().ItemBags;
    for (const ItemControllerObs& stored : mail.items) {
        auto item = ItemController::Create(stored);
        item->ItemID = GameManager::Get().countList++;
        item->isUse = -1;
        item->posList = static_cast<int>(bag.size());
        bag.push_back(item);
    }
    // With the list emptied, a second claim returns true above and adds nothing.
    mail.items.clear();
    return true;
}

}  // namespace MailItems
