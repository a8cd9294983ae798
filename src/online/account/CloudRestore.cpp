/*
 * Turns a fetched user record into the live profile in two passes over the same parsers. Check
 * runs each parser with a last argument of false, which reads without writing; Apply runs them
 * again to write once the whole record has passed. Settle is a separate step for after a
 * successful Apply, because it empties the device's mail and ties the store to the copy. The two
 * Figures functions feed the comparison and write nothing to the profile.
 */
#include "online/account/CloudRestore.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "online/persistence/CloudRecord.h"
#include "online/persistence/CloudUpload.h"
#include "online/persistence/ProfileStore.h"
#include "services/PreferencesStore.h"

namespace CloudRestore {

namespace {

// A whole number of the record, 0 when absent; false when present and not a whole number.
bool Number(const nlohmann::json& record, const char* key, long long& out) {
    if (!record.contains(key)) return true;
    const nlohmann::json& v = record[key];
    // The JSON type decides, not the value: 12 passes, while 12.0 and "12" are refused. An absent
    // key leaves out as the caller set it.
    if (!v.is_number_integer()) return false;
    out = v.get<long long>();
    return true;
}

// The event missions, which the profile screen's restore leaves as they are.
bool Written(const SaveServer::ListField& l, Parts parts) {
    return parts == Parts::Whole || std::string_view(l.field) != "listMissionEvent";
}

services::Status Check(const SaveServer::UserRecord& record, Parts parts) {
    if (record["standardData"].empty())
        return services::Status::Failure("the record holds no profile record");
    if (services::Status s = CloudRecord::ParseUserData(record["standardData"], false); !s) return s;
    if (parts == Parts::Whole)
        if (services::Status s = CloudRecord::ParseEventData(record["eventSpecial"], false); !s) return s;
    for (const SaveServer::ListField& l : SaveServer::kListFields) {
        const std::string& text = record[l.field];
        // An empty list is no error, and a list this restore will not write cannot make it fail.
        if (text.empty() || !Written(l, parts)) continue;
        if (services::Status s = ProfileStore::ReadRecordListText(l.list, text, false); !s)
            return services::Status::Failure(fmt::format("the record's {}: {}", l.field, s.Message()));
    }
    return services::Status::Success();
}

}  // namespace

Figures LocalFigures() {
    const GameManager& p = GameManager::Get();
    return {p.levelTeam, p.totalCoin, p.totalGem, p.userName};
}

services::Status RecordFigures(const SaveServer::UserRecord& record, Figures& out) {
    // With exceptions off, bad text gives a discarded value, which the is_object test below also
    // catches.
    const nlohmann::json standard = nlohmann::json::parse(record["standardData"], nullptr, false);
    if (!standard.is_object())
        return services::Status::Failure("the record's profile record is not a JSON object");
    long long level = 0;
    // The numbers go straight into out, so after a failure it may be half filled; read it only on
    // success.
    if (!Number(standard, "levelTeam", level) || !Number(standard, "totalCoin", out.totalCoin) ||
        !Number(standard, "totalGem", out.totalGem))
        return services::Status::Failure("the record's figures are not whole numbers");
    out.levelTeam = static_cast<int>(level);
    out.userName = record["userName"];
    return services::Status::Success();
}

services::Status Apply(const SaveServer::UserRecord& record, Parts parts) {
    if (services::Status readable = Check(record, parts); !readable) return readable;
    // Every part was checked above, so none of these writes can fail half-way.
    CloudRecord::ParseUserData(record["standardData"]);
    if (parts == Parts::Whole) CloudRecord::ParseEventData(record["eventSpecial"]);
    GameManager::Get().userName = record["userName"];
    for (const SaveServer::ListField& l : SaveServer::kListFields)
        if (!record[l.field].empty() && Written(l, parts))
            ProfileStore::ReadRecordListText(l.list, record[l.field]);
    return services::Status::Success();
}

void Settle(services::PreferencesStore& store, const SaveServer::UserRecord& record) {
    MailBox::Get().listMail.clear();
    // The link goes into the store before Save, so that the save includes it.
    CloudUpload::Link(store, record["userID"], record.revision);
    store.Save();
}

}  // namespace CloudRestore
