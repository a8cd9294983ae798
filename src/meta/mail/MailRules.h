#pragma once
// MailRules: the mail box's rules over its two lists. The screen lists the device mails followed by the
// server mails, claimed ones before unclaimed ones, and draws them from the last to the first, so the
// top row is an unclaimed mail while any is left. A device mail pays at once; a server mail only once
// the back end has marked it claimed. A mail's rewards are checked before anything is paid: lists of
// equal length, at most 20 pairs, codes the game knows, counts of 1 to 1,000,000.
#include <memory>
#include <vector>

class GameManager;
class MailBox;
struct MailSystem;

namespace engine {
class GameObject;
}

namespace mail_rules {

inline constexpr size_t kRewardsMax = 20;
inline constexpr int kCountMax = 1'000'000;

bool IsKnownRewardCode(int code);
// Whether a mail's rewards can be paid as they stand.
bool RewardsValid(const MailSystem& mail);

// The screen's list in drawing order: top row first.
std::vector<std::shared_ptr<MailSystem>> Rows(const MailBox& box);

// Pays a mail's rewards through the profile's reward switch, with a toast per pair under parent, puts its
// bag items in the bag, and marks it claimed. Nothing is paid for a claimed mail, rewards that fail the
// check, or items the bag has no room for.
enum class Paid { Paid, Refused, NoRoom };
Paid Pay(GameManager& profile, MailSystem& mail, engine::GameObject* parent);

// Removes a claimed mail from its list (server mails from the server list); false for an unclaimed one.
bool Delete(MailBox& box, const std::shared_ptr<MailSystem>& mail);

}  // namespace mail_rules
