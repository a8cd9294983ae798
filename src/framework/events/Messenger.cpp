/*
 * Holds the process-wide handler table and the parts of the bus that need no template arguments.
 * The templates in the header look entries up through Find, change or replace the handler list,
 * and write back through Store or Erase. The message builders supply the texts of the exceptions
 * those templates throw.
 */
#include "framework/events/Messenger.h"

#include <unordered_map>

#include <fmt/format.h>

namespace BrackwynGames::EventSystem {

namespace {

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Table {
    std::unordered_map<std::string, detail::MessengerEntry, KeyHash, std::equal_to<>> events;
    std::vector<std::string> permanentMessages;
};

}  // namespace

// The bus is a static facility: one table for the whole run.
static Table& TheTable() {
    // Built on first use, so a listener added while other static objects are being constructed
    // already finds a table.
    static Table table;
    return table;
}

const Messenger::Entry* Messenger::Find(std::string_view key) {
    auto& events = TheTable().events;
    auto it = events.find(key);
    return it == events.end() ? nullptr : &it->second;
}

// An entry has no default constructor because of its type_index, which rules out operator[].
// Replacing an entry drops only the table's hold on the old list; a running broadcast keeps its
// own.
void Messenger::Store(std::string_view key, Entry entry) {
    auto& events = TheTable().events;
    auto it = events.find(key);
    if (it == events.end())
        events.emplace(std::string(key), std::move(entry));
    else
        it->second = std::move(entry);
}

// Pointers from Find to this entry dangle afterwards, so RemoveListener returns straight after
// calling it.
void Messenger::Erase(std::string_view key) {
    auto& events = TheTable().events;
    auto it = events.find(key);
    if (it != events.end()) events.erase(it);
}

size_t Messenger::HandlerCount(std::string_view key) {
    const Entry* e = Find(key);
    return e ? e->count : 0;
}

void Messenger::MarkAsPermanent(std::string_view key) {
    // The key need not have a listener yet, and marking it twice changes nothing in Cleanup.
    TheTable().permanentMessages.emplace_back(key);
}

// Live handlers go with their key, so a later RemoveListener for a dropped key throws as for an
// unknown one. The permanent marks themselves stay.
void Messenger::Cleanup() {
    Table& t = TheTable();
    std::erase_if(t.events, [&t](const auto& kv) {
        for (const std::string& p : t.permanentMessages)
            if (p == kv.first) return false;
        return true;
    });
}

// Used only while the stored list has a live handler; a list of dead ones is replaced by the new
// signature.
std::string Messenger::AddMismatchText(std::string_view key, const std::string& stored,
                                       const std::string& added) {
    return fmt::format(
        "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have "
        "type {1} "
        "and listener being added has type {2}",
        key, stored, added);
}

std::string Messenger::RemoveUnknownText(std::string_view key) {
    return fmt::format(
        "Attempting to remove listener for type \"{0}\" but Messenger doesn't know about this event type.",
        key);
}

std::string Messenger::RemoveNullText(std::string_view key) {
    return fmt::format(
        "Attempting to remove listener with for event type \"{0}\" but current listener is null.", key);
}

std::string Messenger::RemoveMismatchText(std::string_view key, const std::string& stored,
                                          const std::string& removed) {
    return fmt::format(
        "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners "
        "have type "
        "{1} and listener being removed has type {2}",
        key, stored, removed);
}

// The signature comes from the argument types without conversion: broadcasting an int to handlers
// that take a float ends here.
std::string Messenger::BroadcastMismatchText(std::string_view key) {
    return fmt::format(
        "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.", key);
}

}  // namespace BrackwynGames::EventSystem
