#include "online/persistence/ProfileStore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "game/data/ArtifactAffixes.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "game/profile/ProfileFieldVisitor.h"
#include "online/persistence/PlainKeySpace.h"
#include "online/persistence/StoredArrays.h"
#include "services/Clock.h"
#include "services/JsonRecord.h"
#include "services/PreferencesStore.h"
#include "services/TimeStamp.h"

namespace {

using services::JsonRecord;
using services::PreferencesStore;

// ---------------------------------------------------------------- record lists

// The stored form of a list as bytes: every field value its JSON text is written from, in order, with
// the lengths of texts and lists. Equal bytes give equal JSON texts, so a list whose bytes did not change
// since its text was made keeps that text. (Reference fields are left out, as the JSON leaves them.)
// The bytes are written over what the string held, with an end of their own (a field is a few bytes: the
// string's own append would cost more than the copy); the string gets its length at the end.
class ListSnapshot final : public engine::FieldVisitor {
public:
    explicit ListSnapshot(std::string& out) : out_(out) {
        if (out_.size() < 256) out_.resize(256);
    }
    ~ListSnapshot() override { out_.resize(size_); }
    ListSnapshot(const ListSnapshot&) = delete;
    ListSnapshot& operator=(const ListSnapshot&) = delete;

    void Value(const char*, bool& v) override { Raw<char>(v ? '\1' : '\0'); }
    void Value(const char*, int& v) override { Raw(v); }
    void Value(const char*, int64_t& v) override { Raw(v); }
    void Value(const char*, float& v) override { Raw(v); }
    void Value(const char*, double& v) override { Raw(v); }
    void Value(const char*, std::string& v) override {
        Raw(v.size());
        Bytes(v.data(), v.size());
    }
    void Value(const char*, engine::Vector2& v) override { Raw(v); }
    void Value(const char*, engine::Vector3& v) override { Raw(v); }
    void Value(const char*, engine::Color& v) override { Raw(v); }
    void Reference(const char*, const engine::RefAccess&) override {}
    void Record(const char*, const engine::RecordAccess& r) override { r.visit(*this); }
    void List(const char*, const engine::ListAccess& l) override {
        const size_t n = l.size();
        Raw(n);
        for (size_t i = 0; i < n; ++i) l.visitItem(i, *this);
    }

    template <class T>
    static void Of(std::vector<T>& items, std::string& out) {
        ListSnapshot writer(out);
        static_cast<engine::FieldVisitor&>(writer)("Items", items);
    }

private:
    template <class T>
    void Raw(const T& v) {
        Bytes(&v, sizeof(T));
    }
    void Bytes(const void* bytes, size_t n) {
        if (n == 0) return;
        if (size_ + n > out_.size()) out_.resize(std::max(out_.size() * 2, size_ + n));
        std::memcpy(out_.data() + size_, bytes, n);
        size_ += n;
    }
    std::string& out_;
    size_t size_ = 0;
};

// The last text made for a record list, with the bytes it was made from.
struct ListText {
    bool made = false;
    std::string snapshot;
    std::string text;
};

// Brings the kept text up to the list's stored form: the form's bytes are made (in `scratch`) and the text
// is made again only when they differ from those it was made from.
template <class T>
void Refresh(std::vector<T>& stored, ListText& kept, std::string& scratch) {
    ListSnapshot::Of(stored, scratch);
    if (kept.made && scratch == kept.snapshot) return;
    JsonRecord::ArrayToJson(stored, kept.text);
    kept.snapshot.swap(scratch);
    kept.made = true;
}

// One record list of the profile: its key, its stored JSON text, the refreshing of a kept text (the stored
// form is made once for both its bytes and, when they changed, its text), and the reading of such a text
// (false with the reason when it cannot be read; the list is then left as it was).
struct RecordListKey {
    std::string key;
    std::function<std::string()> write;
    std::function<void(ListText&, std::string&)> refresh;
    std::function<services::Status(std::string_view)> read;
};

// A list of live records stored as the list of their plain twins, converted both ways by CreateList.
template <class Live, class Stored>
RecordListKey TwinList(const char* key, RecordList<Live>& list) {
    return {key,
            [&list] {
                std::vector<Stored> stored = Live::CreateList(list);
                return JsonRecord::ArrayToJson(stored);
            },
            [&list](ListText& kept, std::string& scratch) {
                std::vector<Stored> stored = Live::CreateList(list);
                Refresh(stored, kept, scratch);
            },
            [&list](std::string_view text) {
                std::vector<Stored> stored;
                services::Status status = JsonRecord::ArrayFromJson(text, stored);
                if (status) list = Live::CreateList(stored);
                return status;
            }};
}

// A list of plain values (or of records that are their own stored form).
template <class T>
RecordListKey PlainList(const char* key, std::vector<T>& list) {
    return {key, [&list] { return JsonRecord::ArrayToJson(list); },
            [&list](ListText& kept, std::string& scratch) { Refresh(list, kept, scratch); },
            [&list](std::string_view text) { return JsonRecord::ArrayFromJson(text, list); }};
}

// A list of shared records stored as the records themselves.
template <class T>
RecordListKey SharedList(const char* key, RecordList<T>& list) {
    return {key,
            [&list] {
                std::vector<T> stored;
                stored.reserve(list.size());
                for (const auto& record : list) stored.push_back(record ? *record : T{});
                return JsonRecord::ArrayToJson(stored);
            },
            [&list](ListText& kept, std::string& scratch) {
                std::vector<T> stored;
                stored.reserve(list.size());
                for (const auto& record : list) stored.push_back(record ? *record : T{});
                Refresh(stored, kept, scratch);
            },
            [&list](std::string_view text) {
                std::vector<T> stored;
                services::Status status = JsonRecord::ArrayFromJson(text, stored);
                if (!status) return status;
                RecordList<T> loaded;
                loaded.reserve(stored.size());
                for (T& record : stored) loaded.push_back(std::make_shared<T>(std::move(record)));
                list = std::move(loaded);
                return status;
            }};
}

// The lists of the running engine's game context.
std::vector<RecordListKey> RecordLists() {
    return {
        SharedList("listMail", MailBox::Get().listMail),
        TwinList<ItemController, ItemControllerObs>("ItemBags", DataController::Get().ItemBags),
        TwinList<HeroInfo, HeroInfoObs>("ListHeroInfo", DataController::Get().ListHeroInfo),
        TwinList<MissionMain, MissionMainObs>("ListMissionSystem", DataController::Get().ListMissionSystem),
        TwinList<MissionMain, MissionMainObs>("ListMissionDaily", DataController::Get().ListMissionDaily),
        TwinList<MissionMain, MissionMainObs>("ListMissionEvent", DataController::Get().ListMissionEvent),
        TwinList<MissionMain, MissionMainObs>("ListMissionSpecial", DataController::Get().ListMissionSpecial),
        TwinList<ItemsRefresh, ItemsRefreshObs>("ListItemRefresh", DataController::Get().ListItemRefresh),
        TwinList<ItemsRefresh, ItemsRefreshObs>("ListItemChaoGate", DataController::Get().ListItemChaoGate),
        // The skin records are written field for field; their twin has the same four fields.
        TwinList<SkinRavude, SkinRavudeObs>("ListSkinRavude", DataController::Get().ListSkinRavude),
        PlainList("ListNewMonster", DataController::Get().ListNewMonster),
    };
}

// The list's stored text: the one made last time when its stored form has not changed since.
const std::string& CurrentText(size_t index, const RecordListKey& list) {
    static std::vector<ListText> texts(RecordLists().size());
    static std::string snapshot;
    ListText& kept = texts[index];
    list.refresh(kept, snapshot);
    return kept.text;
}

// ---------------------------------------------------------------- numbers, texts and arrays

class WriteFields final : public ProfileFieldVisitor {
public:
    explicit WriteFields(PreferencesStore& store) : store_(store) {}
    void Int(const char* key, int& field, int) override { store_.SetInt(key, field); }
    void Float(const char* key, float& field, float) override { store_.SetFloat(key, field); }
    void Text(const char* key, std::string& field, const char*, bool) override {
        store_.SetString(key, field);
    }
    void IntArray(const char* key, std::vector<int>& field, const std::vector<int>&) override {
        StoredArrays::SetIntArray(store_, key, GameManager::ToIntArray(field));
    }
    void TextArray(const char* key, std::vector<std::string>& field,
                   const std::vector<std::string>&) override {
        StoredArrays::SetStringArray(store_, key, field);
    }

private:
    PreferencesStore& store_;
};

class ReadFields final : public ProfileFieldVisitor {
public:
    explicit ReadFields(const PreferencesStore& store) : store_(store) {}
    void Int(const char* key, int& field, int start) override {
        field = store_.KindOf(key) == PreferencesStore::Kind::Int ? store_.GetInt(key) : start;
    }
    void Float(const char* key, float& field, float start) override {
        // A number stored as an int reads as a float too.
        auto kind = store_.KindOf(key);
        field = kind && *kind != PreferencesStore::Kind::String ? store_.GetFloat(key) : start;
    }
    void Text(const char* key, std::string& field, const char* start, bool) override {
        field =
            store_.KindOf(key) == PreferencesStore::Kind::String ? store_.GetString(key) : std::string(start);
    }
    void IntArray(const char* key, std::vector<int>& field, const std::vector<int>&) override {
        if (store_.HasKey(PlainKeySpace::Key(key)))
            field = ProfileStore::FixIntArrayAfterUpdate(store_, field, key);
    }
    void TextArray(const char* key, std::vector<std::string>& field,
                   const std::vector<std::string>&) override {
        if (store_.HasKey(PlainKeySpace::Key(key)))
            field = ProfileStore::FixStringArrayAfterUpdate(store_, field, key);
    }

private:
    const PreferencesStore& store_;
};

class JsonFields final : public ProfileFieldVisitor {
public:
    explicit JsonFields(nlohmann::ordered_json& out) : out_(out) {}
    void Int(const char* key, int& field, int) override { out_[key] = field; }
    // The shortest decimal that reads back as the same float (0.1, not 0.10000000149011612).
    void Float(const char* key, float& field, float) override {
        if (std::isfinite(field))
            out_[key] = std::strtod(fmt::format("{}", field).c_str(), nullptr);
        else
            out_[key] = nullptr;
    }
    void Text(const char* key, std::string& field, const char*, bool) override { out_[key] = field; }
    void IntArray(const char* key, std::vector<int>& field, const std::vector<int>&) override {
        out_[key] = field;
    }
    void TextArray(const char* key, std::vector<std::string>& field,
                   const std::vector<std::string>&) override {
        out_[key] = field;
    }

private:
    nlohmann::ordered_json& out_;
};

template <class T>
std::vector<T> Completed(std::vector<T> stored, const std::vector<T>& current) {
    for (size_t i = stored.size(); i < current.size(); ++i) stored.push_back(current[i]);
    return stored;
}

}  // namespace

const std::vector<std::string>& ProfileStore::RecordListKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        for (const RecordListKey& list : RecordLists()) out.push_back(list.key);
        return out;
    }();
    return keys;
}

bool ProfileStore::Save(PreferencesStore& store) {
    WriteFields write(store);
    GameManager::Get().VisitProfile(write);
    // A list is written again only when its stored form changed; the store then saves the changed keys.
    const auto& lists = RecordLists();
    for (size_t i = 0; i < lists.size(); ++i) store.SetString(lists[i].key, CurrentText(i, lists[i]));
    services::Status saved = store.Save();
    if (!saved) {
        engine::Log::Error("the profile could not be saved: {}", saved.Message());
        return false;
    }
    return true;
}

void ProfileStore::Load(const PreferencesStore& store, const services::Clock& clock) {
    ReadFields read(store);
    GameManager::Get().VisitProfile(read);
    for (const RecordListKey& list : RecordLists()) {
        const std::string text = store.KindOf(list.key) == PreferencesStore::Kind::String
                                     ? store.GetString(list.key)
                                     : std::string();
        services::Status status = list.read(text);  // an empty text reads as the empty list
        if (!status) {
            engine::Log::Error("the stored list \"{}\" cannot be read ({}); it starts empty", list.key,
                               status.Message());
            list.read("");
        }
    }
    // Affixes stored past the roller's maxima by older versions are clamped here once, never on display.
    ArtifactAffixes::Repair(DataController::Get().ItemBags);
    FixTime(clock);
}

void ProfileStore::FixTime(const services::Clock& clock) {
    const std::string now = services::TimeStamp::NowText(clock);
    auto fill = [](std::string& stamp, const std::string& value) {
        if (stamp.empty()) stamp = value;
    };
    fill(GameManager::Get()._saveTimeMissionSpecial, now);
    fill(GameManager::Get()._saveTime, now);
    fill(GameManager::Get()._saveTimeEventWeek, now);
    fill(GameManager::Get()._saveTimeEventMonth, now);
    if (GameManager::Get()._saveTimeEvent.empty()) {
        auto start = services::Clock::Parse("30-01-2019 12:00:00", "dd-MM-yyyy HH:mm:ss");
        GameManager::Get()._saveTimeEvent =
            start ? services::TimeStamp::Encode({*start, services::DateKind::Unspecified}, clock) : now;
    }
    fill(GameManager::Get()._saveTimeItemShop, now);
    fill(GameManager::Get()._saveTimeSummon, now);
    fill(GameManager::Get()._saveTimeGoldMine, now);
    fill(GameManager::Get()._saveTimeEnergyMine, now);
    fill(GameManager::Get()._saveTimeSoulMine, now);
    fill(GameManager::Get()._saveTimeBigGemMine, now);
    fill(GameManager::Get()._saveTimeSmallGemMine, now);
}

std::vector<int> ProfileStore::FixIntArrayAfterUpdate(const PreferencesStore& store,
                                                      const std::vector<int>& array, std::string_view key) {
    return Completed(StoredArrays::GetIntArray(store, key), array);
}

std::vector<std::string> ProfileStore::FixStringArrayAfterUpdate(const PreferencesStore& store,
                                                                 const std::vector<std::string>& array,
                                                                 std::string_view key) {
    return Completed(StoredArrays::GetStringArray(store, key), array);
}

std::string ProfileStore::ProfileJson() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    JsonFields fields(out);
    GameManager::Get().VisitProfile(fields);
    for (const RecordListKey& list : RecordLists()) {
        nlohmann::ordered_json stored = nlohmann::ordered_json::parse(list.write(), nullptr, false);
        out[list.key] = stored.is_object() && stored.contains("Items") ? stored["Items"]
                                                                       : nlohmann::ordered_json::array();
    }
    return out.dump();
}

namespace {

// The kind of every stored profile key.
class KeyKinds final : public ProfileFieldVisitor {
public:
    enum class Kind { Int, Float, Text, IntArray, TextArray };
    std::map<std::string, Kind, std::less<>> kinds;
    void Int(const char* key, int&, int) override { kinds[key] = Kind::Int; }
    void Float(const char* key, float&, float) override { kinds[key] = Kind::Float; }
    void Text(const char* key, std::string&, const char*, bool) override { kinds[key] = Kind::Text; }
    void IntArray(const char* key, std::vector<int>&, const std::vector<int>&) override {
        kinds[key] = Kind::IntArray;
    }
    void TextArray(const char* key, std::vector<std::string>&, const std::vector<std::string>&) override {
        kinds[key] = Kind::TextArray;
    }
};

bool IsInt(const nlohmann::json& v) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
    int64_t i = v.get<int64_t>();
    return i >= INT32_MIN && i <= INT32_MAX;
}

}  // namespace

namespace {

// The hand-over fields of one run: written by the screen that leaves for "Loading", never stored.
std::optional<int GameManager::*> HandOverField(std::string_view key) {
    if (key == "indexLoading") return &GameManager::indexLoading;
    if (key == "stage") return &GameManager::stage;
    if (key == "key_EasyHardHelll") return &GameManager::key_EasyHardHelll;
    return std::nullopt;
}

}  // namespace

std::string ProfileStore::StoreKeys(PreferencesStore& store, std::string_view text) {
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_object()) return "the profile keys must be a JSON object";
    KeyKinds fields;
    GameManager::Get().VisitProfile(fields);
    using Kind = KeyKinds::Kind;
    std::vector<std::function<void()>> writes;
    const std::vector<RecordListKey> lists = RecordLists();
    for (auto& [key, value] : doc.items()) {
        auto list =
            std::find_if(lists.begin(), lists.end(), [&](const RecordListKey& l) { return l.key == key; });
        if (list != lists.end()) {
            if (!value.is_array()) return fmt::format("\"{}\" is a list of records: give an array", key);
            std::string stored = nlohmann::json{{"Items", value}}.dump();
            // Read here once, so a record that cannot be read is refused before anything is written.
            services::Status readable = list->read(stored);
            if (!readable) return fmt::format("\"{}\": {}", key, readable.Message());
            writes.push_back([&store, key, stored] { store.SetString(key, stored); });
            continue;
        }
        if (auto handOver = HandOverField(key)) {
            if (!IsInt(value)) return fmt::format("\"{}\" takes a whole number", key);
            writes.push_back([member = *handOver, v = value.get<int>()] { GameManager::Get().*member = v; });
            continue;
        }
        auto field = fields.kinds.find(key);
        if (field == fields.kinds.end()) return fmt::format("the profile has no key \"{}\"", key);
        switch (field->second) {
            case Kind::Int:
                if (!IsInt(value)) return fmt::format("\"{}\" takes a whole number", key);
                writes.push_back([&store, key, v = value.get<int>()] { store.SetInt(key, v); });
                break;
            case Kind::Float:
                if (!value.is_number()) return fmt::format("\"{}\" takes a number", key);
                writes.push_back([&store, key, v = value.get<float>()] { store.SetFloat(key, v); });
                break;
            case Kind::Text:
                if (!value.is_string()) return fmt::format("\"{}\" takes a text", key);
                writes.push_back([&store, key, v = value.get<std::string>()] { store.SetString(key, v); });
                break;
            case Kind::IntArray: {
                std::vector<int> values;
                for (auto& item : value.is_array() ? value : nlohmann::json::array({nullptr})) {
                    if (!IsInt(item)) return fmt::format("\"{}\" takes an array of whole numbers", key);
                    values.push_back(item.get<int>());
                }
                writes.push_back([&store, key, values] { StoredArrays::SetIntArray(store, key, values); });
                break;
            }
            case Kind::TextArray: {
                std::vector<std::string> values;
                for (auto& item : value.is_array() ? value : nlohmann::json::array({nullptr})) {
                    if (!item.is_string()) return fmt::format("\"{}\" takes an array of texts", key);
                    values.push_back(item.get<std::string>());
                }
                writes.push_back([&store, key, values] { StoredArrays::SetStringArray(store, key, values); });
                break;
            }
        }
    }
    for (auto& write : writes) write();
    return {};
}
