#pragma once
// MailItems: the bag items a mail holds. An item won while the bag is full goes into a device mail instead
// of being lost; claiming the mail puts its items in the bag once the bag has room for all of them.
#include <memory>
#include <string>
#include <vector>

class ItemController;
struct MailSystem;

namespace MailItems {

// The bag items worn by nobody: what the bag's slots hold.
int UnwornCount();
// Whether the bag has room for n more items.
bool BagHasRoom(int n);

// Posts a device mail (id above every other, kind 0, not yet claimed) holding the items; none for no items.
std::shared_ptr<MailSystem> Post(const std::string& title, const std::string& date, const std::string& body,
                                 const std::vector<std::shared_ptr<ItemController>>& items);

// Puts the mail's items in the bag, each with a new running item id at the end of the bag, and empties the
// mail's item list. False and nothing changed when the bag lacks room for all of them.
bool Claim(MailSystem& mail);

}  // namespace MailItems
