#include "online/persistence/ProfileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/data/ArtifactAffixes.h"
#include "game/data/DataController.h"
#include "game/data/TrackedField.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "game/profile/ProfileFieldVisitor.h"
#include "online/persistence/PlainKeySpace.h"
#include "online/persistence/StoredArrays.h"
#include "services/Clock.h"
#include "services/JsonRecord.h"
#include "services/PreferencesStore.h"
#include "services/Result.h"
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

// What a list held when its text was last made, to tell in place whether it changed since: the records'
// stored fields compared as values, with no stored form made (values that compare equal, such as 0 and
// -0, count as unchanged; a record that is missing counts as changed).
template <class Stored>
struct ListShadow {
    bool made = false;
    std::vector<Stored> records;
};

// The shadow of a list of records whose stored fields count their writes (Tracked): beside the values, the
// records themselves as they stood in the list, held so that no new record can take an old one's address,
// and the record edit count at that time. While the list holds the same records in the same places and the
// count has not moved, the list is unchanged without a record being read.
template <class Live, class Stored>
struct CountedShadow : ListShadow<Stored> {
    RecordList<Live> held;
    uint64_t edits = 0;

    bool SameRecordsHeld(const RecordList<Live>& live) const {
        if (live.size() != held.size()) return false;
        for (size_t i = 0; i < live.size(); ++i)
            if (live[i].get() != held[i].get()) return false;
        return true;
    }
    // Notes the list as the shadow's values now stand for it. The save calls this only on its own thread,
    // and nothing writes a live record while the save runs (the stored forms it makes are copies).
    void Hold(const RecordList<Live>& live) {
        held = live;
        edits = RecordEdits().load(std::memory_order_relaxed);
    }
};

// Whether a list's records count their writes.
template <class Shared>
constexpr bool kCountsEdits = requires {
    Shared::kCountsEdits;
};

// Whether every live record's stored fields (the part `Shared` the record and its stored form have in
// common) equal those of the stored record at its place.
template <class Shared, class Live, class Stored>
bool SameRecords(const RecordList<Live>& live, const std::vector<Stored>& stored) {
    if (live.size() != stored.size()) return false;
    for (size_t i = 0; i < live.size(); ++i) {
        if (!live[i] || !(static_cast<const Shared&>(*live[i]) == static_cast<const Shared&>(stored[i])))
            return false;
    }
    return true;
}

// One record list of the profile: its key, its stored JSON text, the refreshing of a kept text (the stored
// form is made once for both its bytes and, when they changed, its text; the list's shadow is taken from
// it), whether the list is unchanged since its last refresh (false before the first), the reading of such a
// text (false with the reason when it cannot be read; the list is then left as it was, and with apply false
// it is left as it was in any case), and the salvage of a text that cannot be read whole: the list
// becomes the records that can be read, with the counts of records kept and lost.
struct RecordListKey {
    std::string key;
    std::function<std::string()> write;
    std::function<void(ListText&, std::string&)> refresh;
    std::function<bool()> unchanged;
    std::function<services::Status(std::string_view, bool apply)> read;
    std::function<std::pair<size_t, size_t>(std::string_view)> salvage;
};

// The length of the UTF-8 sequence at `at`, or 0 when the byte there does not start a valid one (an
// overlong form, a surrogate, past U+10FFFF, or cut short).
size_t Utf8Sequence(std::string_view s, size_t at) {
    auto byte = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = byte(at);
    if (c < 0x80) return 1;
    size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + n > s.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < n; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return n;
}

// The text with every byte that is not part of valid UTF-8 replaced by what `bad` gives for it.
template <class Bad>
std::string RepairUtf8(std::string_view text, Bad bad) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t n = Utf8Sequence(text, at);
        if (n == 0) {
            out += bad(static_cast<unsigned char>(text[at]));
            ++at;
        } else {
            out.append(text, at, n);
            at += n;
        }
    }
    return out;
}

bool IsUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t n = Utf8Sequence(text, at);
        if (n == 0) return false;
        at += n;
    }
    return true;
}

// A text for a JSON document: as it is when it is UTF-8, else with each stray byte written as the four
// characters \xHH.
std::string Escaped(const std::string& text) {
    if (IsUtf8(text)) return text;
    return RepairUtf8(text, [](unsigned char b) { return fmt::format("\\x{:02X}", b); });
}

// The elements of the "Items" list of a stored text, each as its own text, found by their brackets and
// quotes alone, so that one element that is not JSON leaves the others to be read.
std::vector<std::string_view> ListElements(std::string_view text) {
    std::vector<std::string_view> out;
    size_t at = text.find("\"Items\"");
    if (at == std::string_view::npos) return out;
    at = text.find('[', at);
    if (at == std::string_view::npos) return out;
    ++at;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ','; };
    while (at < text.size()) {
        while (at < text.size() && blank(text[at])) ++at;
        if (at >= text.size() || text[at] == ']') break;
        const size_t start = at;
        int depth = 0;
        bool inText = false;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (inText) {
                if (c == '\\')
                    ++at;
                else if (c == '"')
                    inText = false;
            } else if (c == '"') {
                inText = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0) break;
                if (--depth == 0) {
                    ++at;
                    break;
                }
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        size_t end = std::min(at, text.size());
        while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
        if (end > start) out.push_back(text.substr(start, end - start));
    }
    return out;
}

// The records of a stored text that can be read, one by one; bytes that are not UTF-8 become U+FFFD, as
// the writer itself stores them. Returns the count of elements that could not be read.
template <class Stored>
size_t SalvageRecords(std::string_view text, std::vector<Stored>& out) {
    const std::string clean = RepairUtf8(text, [](unsigned char) { return std::string("\xEF\xBF\xBD"); });
    size_t lost = 0;
    for (std::string_view element : ListElements(clean)) {
        std::vector<Stored> one;
        const std::string wrapped = "{\"Items\":[" + std::string(element) + "]}";
        if (JsonRecord::ArrayFromJson(wrapped, one) && one.size() == 1)
            out.push_back(std::move(one.front()));
        else
            ++lost;
    }
    return lost;
}

// A list of live records stored as the list of their plain twins, converted both ways by CreateList; the
// two share the stored fields `Shared`.
template <class Live, class Stored, class Shared>
RecordListKey TwinList(const char* key, RecordList<Live>& list) {
    using Shadow = std::conditional_t<kCountsEdits<Shared>, CountedShadow<Live, Stored>, ListShadow<Stored>>;
    auto shadow = std::make_shared<Shadow>();
    return {key,
            [&list] {
                std::vector<Stored> stored = Live::CreateList(list);
                return JsonRecord::ArrayToJson(stored);
            },
            [&list, shadow](ListText& kept, std::string& scratch) {
                std::vector<Stored> stored = Live::CreateList(list);
                Refresh(stored, kept, scratch);
                shadow->records = std::move(stored);
                shadow->made = true;
                if constexpr (kCountsEdits<Shared>) shadow->Hold(list);
            },
            [&list, shadow] {
                if (!shadow->made) return false;
                if constexpr (kCountsEdits<Shared>) {
                    if (shadow->edits == RecordEdits().load(std::memory_order_relaxed) &&
                        shadow->SameRecordsHeld(list))
                        return true;
                    // Something was written or the list's records moved: the values tell.
                    if (!SameRecords<Shared>(list, shadow->records)) return false;
                    shadow->Hold(list);
                    return true;
                } else {
                    return SameRecords<Shared>(list, shadow->records);
                }
            },
            [&list](std::string_view text, bool apply) {
                std::vector<Stored> stored;
                services::Status status = JsonRecord::ArrayFromJson(text, stored);
                if (status && apply) list = Live::CreateList(stored);
                return status;
            },
            [&list](std::string_view text) {
                std::vector<Stored> stored;
                const size_t lost = SalvageRecords(text, stored);
                list = Live::CreateList(stored);
                return std::pair<size_t, size_t>(stored.size(), lost);
            }};
}

// A list of plain values (or of records that are their own stored form).
template <class T>
RecordListKey PlainList(const char* key, std::vector<T>& list) {
    auto shadow = std::make_shared<ListShadow<T>>();
    return {key,
            [&list] { return JsonRecord::ArrayToJson(list); },
            [&list, shadow](ListText& kept, std::string& scratch) {
                Refresh(list, kept, scratch);
                shadow->records = list;
                shadow->made = true;
            },
            [&list, shadow] { return shadow->made && list == shadow->records; },
            [&list](std::string_view text, bool apply) {
                std::vector<T> read;
                services::Status status = JsonRecord::ArrayFromJson(text, read);
                if (status && apply) list.swap(read);
                return status;
            },
            [&list](std::string_view text) {
                std::vector<T> read;
                const size_t lost = SalvageRecords(text, read);
                list.swap(read);
                return std::pair<size_t, size_t>(list.size(), lost);
            }};
}

// A list of shared records stored as the records themselves.
template <class T>
RecordListKey SharedList(const char* key, RecordList<T>& list) {
    auto share = [&list](std::vector<T>& stored) {
        RecordList<T> loaded;
        loaded.reserve(stored.size());
        for (T& record : stored) loaded.push_back(std::make_shared<T>(std::move(record)));
        list = std::move(loaded);
    };
    auto shadow = std::make_shared<ListShadow<T>>();
    return {key,
            [&list] {
                std::vector<T> stored;
                stored.reserve(list.size());
                for (const auto& record : list) stored.push_back(record ? *record : T{});
                return JsonRecord::ArrayToJson(stored);
            },
            [&list, shadow](ListText& kept, std::string& scratch) {
                std::vector<T> stored;
                stored.reserve(list.size());
                for (const auto& record : list) stored.push_back(record ? *record : T{});
                Refresh(stored, kept, scratch);
                shadow->records = std::move(stored);
                shadow->made = true;
            },
            [&list, shadow] { return shadow->made && SameRecords<T>(list, shadow->records); },
            [share](std::string_view text, bool apply) {
                std::vector<T> stored;
                services::Status status = JsonRecord::ArrayFromJson(text, stored);
                if (status && apply) share(stored);
                return status;
            },
            [share](std::string_view text) {
                std::vector<T> stored;
                const size_t lost = SalvageRecords(text, stored);
                const size_t kept = stored.size();
                share(stored);
                return std::pair<size_t, size_t>(kept, lost);
            }};
}

// The lists of the running engine's game context.
std::vector<RecordListKey> RecordLists() {
    return {
        SharedList("listMail", MailBox::Get().listMail),
        TwinList<ItemController, ItemControllerObs, ItemRecordFields>("ItemBags",
                                                                      DataController::Get().ItemBags),
        TwinList<HeroInfo, HeroInfoObs, HeroInfoFields>("ListHeroInfo", DataController::Get().ListHeroInfo),
        TwinList<MissionMain, MissionMainObs, MissionMainFields>("ListMissionSystem",
                                                                 DataController::Get().ListMissionSystem),
        TwinList<MissionMain, MissionMainObs, MissionMainFields>("ListMissionDaily",
                                                                 DataController::Get().ListMissionDaily),
        TwinList<MissionMain, MissionMainObs, MissionMainFields>("ListMissionEvent",
                                                                 DataController::Get().ListMissionEvent),
        TwinList<MissionMain, MissionMainObs, MissionMainFields>("ListMissionSpecial",
                                                                 DataController::Get().ListMissionSpecial),
        TwinList<ItemsRefresh, ItemsRefreshObs, ItemsRefreshFields>("ListItemRefresh",
                                                                    DataController::Get().ListItemRefresh),
        TwinList<ItemsRefresh, ItemsRefreshObs, ItemsRefreshFields>("ListItemChaoGate",
                                                                    DataController::Get().ListItemChaoGate),
        // The skin records are written field for field; their twin has the same four fields.
        TwinList<SkinRavude, SkinRavudeObs, SkinRavudeFields>("ListSkinRavude",
                                                              DataController::Get().ListSkinRavude),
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

// ---------------------------------------------------------------- what a load could not read

template <class T>
std::vector<T> Completed(std::vector<T> stored, const std::vector<T>& current) {
    for (size_t i = stored.size(); i < current.size(); ++i) stored.push_back(current[i]);
    return stored;
}

// The numbers, texts and arrays as the last save handed them to the store, in the order of the profile's
// walk, with that store and its revision right after the save's writes. While the store is that one and
// nothing changed it since, a field equal to its saved value needs no writing, and a record list equal to
// its shadow neither.
struct SavedFields {
    const PreferencesStore* store = nullptr;
    uint64_t revision = 0;
    std::vector<int> ints;
    std::vector<uint32_t> floats;  // their bits: 0 and -0 differ, a NaN equals itself
    std::vector<std::string> texts;
    std::vector<std::vector<int>> intArrays;
    std::vector<std::vector<std::string>> textArrays;
};

// What the last load of a run found unreadable, kept for the saves of that run, and what the saves of the
// run wrote (one per engine, as the profile itself).
class StoredProfileState final : public engine::EngineModule {
public:
    explicit StoredProfileState(engine::Engine&) {}
    // The record lists of this engine's profile, made at the first save after a load (each keeps the
    // shadow of what it last wrote).
    const std::vector<RecordListKey>& Lists() {
        if (lists.empty()) lists = RecordLists();
        return lists;
    }
    // Forgets what was written: the next save compares nothing and hands the store every value.
    void Forget() {
        saved = {};
        lists.clear();
    }
    SavedFields saved;
    std::vector<RecordListKey> lists;
    ProfileStore::LoadReport report;
    // The values whose stored rows are kept: key -> the field's value at the end of the load, in bytes.
    std::map<std::string, std::string, std::less<>> keptRows;
    // The record lists whose stored text could not be copied aside yet: key -> that text.
    std::map<std::string, std::string, std::less<>> notCopied;
};

StoredProfileState* State() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    return e ? &e->Module<StoredProfileState>() : nullptr;
}

const char* KindName(std::optional<PreferencesStore::Kind> kind) {
    if (!kind) return "nothing";
    switch (*kind) {
        case PreferencesStore::Kind::Int:
            return "a whole number";
        case PreferencesStore::Kind::Float:
            return "a decimal number";
        case PreferencesStore::Kind::String:
            return "a text";
    }
    return "a value";
}

// A field's value as bytes, to tell whether it changed since the load.
template <class T>
std::string Print(const T& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof(T));
}
std::string Print(const std::string& value) {
    return value;
}
std::string Print(const std::vector<int>& value) {
    return std::string(reinterpret_cast<const char*>(value.data()), value.size() * sizeof(int));
}
std::string Print(const std::vector<std::string>& value) {
    std::string out;
    for (const std::string& text : value) {
        out += Print(text.size());
        out += text;
    }
    return out;
}

// Fills the prints of the keys already in the map.
class PrintFields final : public ProfileFieldVisitor {
public:
    explicit PrintFields(std::map<std::string, std::string, std::less<>>& prints) : prints_(prints) {}
    void Int(const char* key, int& field, int) override { Put(key, Print(field)); }
    void Float(const char* key, float& field, float) override { Put(key, Print(field)); }
    void Text(const char* key, std::string& field, const char*, bool) override { Put(key, Print(field)); }
    void IntArray(const char* key, std::vector<int>& field, const std::vector<int>&) override {
        Put(key, Print(field));
    }
    void TextArray(const char* key, std::vector<std::string>& field,
                   const std::vector<std::string>&) override {
        Put(key, Print(field));
    }

private:
    void Put(const char* key, std::string print) {
        auto at = prints_.find(key);
        if (at != prints_.end()) at->second = std::move(print);
    }
    std::map<std::string, std::string, std::less<>>& prints_;
};

// Writes a record list's stored text into a new file beside the store, flushed to the disk. The path, or
// the reason it could not be written.
services::Result<std::filesystem::path> CopyAside(const PreferencesStore& store, std::string_view key,
                                                  std::string_view text) {
    const std::filesystem::path folder = store.FilePath().parent_path();
    for (int n = 1; n <= 1000; ++n) {
        const std::filesystem::path path =
            folder / (n == 1 ? fmt::format("prefs-unreadable-{}.txt", key)
                             : fmt::format("prefs-unreadable-{}-{}.txt", key, n));
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;  // an earlier copy: kept too
        if (fd < 0)
            return services::Status::Failure(
                fmt::format("cannot create {}: {}", path.string(), std::strerror(errno)));
        size_t written = 0;
        bool ok = true;
        while (ok && written < text.size()) {
            const ssize_t wrote = ::write(fd, text.data() + written, text.size() - written);
            if (wrote < 0 && errno == EINTR) continue;
            ok = wrote > 0;
            if (ok) written += static_cast<size_t>(wrote);
        }
        const int error = ok ? 0 : errno;
        ok = ok && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        if (ok) return path;
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return services::Status::Failure(
            fmt::format("cannot write {}: {}", path.string(), std::strerror(error ? error : errno)));
    }
    return services::Status::Failure(
        fmt::format("too many earlier copies of \"{}\" in {}", key, folder.string()));
}

// ---------------------------------------------------------------- numbers, texts and arrays

class WriteFields final : public ProfileFieldVisitor {
public:
    WriteFields(PreferencesStore& store, StoredProfileState* state) : store_(store), state_(state) {}
    void Int(const char* key, int& field, int) override {
        if (!Keep(key, Print(field))) store_.SetInt(key, field);
    }
    void Float(const char* key, float& field, float) override {
        if (!Keep(key, Print(field))) store_.SetFloat(key, field);
    }
    void Text(const char* key, std::string& field, const char*, bool) override {
        if (!Keep(key, Print(field))) store_.SetString(key, field);
    }
    void IntArray(const char* key, std::vector<int>& field, const std::vector<int>&) override {
        if (!Keep(key, Print(field))) StoredArrays::SetIntArray(store_, key, GameManager::ToIntArray(field));
    }
    void TextArray(const char* key, std::vector<std::string>& field,
                   const std::vector<std::string>&) override {
        if (!Keep(key, Print(field))) StoredArrays::SetStringArray(store_, key, field);
    }

private:
    // True while the key's unreadable stored row is kept: the field still holds what the load gave it.
    bool Keep(const char* key, const std::string& print) {
        if (!state_) return false;
        auto kept = state_->keptRows.find(key);
        if (kept == state_->keptRows.end()) return false;
        if (kept->second == print) return true;
        engine::Log::Info("\"{}\" changed in play: its unreadable stored value is replaced", key);
        state_->keptRows.erase(kept);
        return false;
    }
    PreferencesStore& store_;
    StoredProfileState* state_;
};

// Hands a field to the store's writer only when it differs from what the last save handed it (every
// field when `compare` is false), and notes each value handed.
class WriteChanged final : public ProfileFieldVisitor {
public:
    WriteChanged(WriteFields& write, SavedFields& saved, bool compare)
        : write_(write), saved_(saved), compare_(compare) {}
    void Int(const char* key, int& field, int start) override {
        if (!Same(saved_.ints, ints_++, field)) write_.Int(key, field, start);
    }
    void Float(const char* key, float& field, float start) override {
        if (!Same(saved_.floats, floats_++, std::bit_cast<uint32_t>(field))) write_.Float(key, field, start);
    }
    void Text(const char* key, std::string& field, const char* start, bool stamp) override {
        if (!Same(saved_.texts, texts_++, field)) write_.Text(key, field, start, stamp);
    }
    void IntArray(const char* key, std::vector<int>& field, const std::vector<int>& start) override {
        if (!Same(saved_.intArrays, intArrays_++, field)) write_.IntArray(key, field, start);
    }
    void TextArray(const char* key, std::vector<std::string>& field,
                   const std::vector<std::string>& start) override {
        if (!Same(saved_.textArrays, textArrays_++, field)) write_.TextArray(key, field, start);
    }

private:
    // The walk visits the fields in the same order each time, so a field's place in its kind's list
    // is its own.
    template <class T>
    bool Same(std::vector<T>& saved, size_t at, const T& value) {
        if (at == saved.size()) {
            saved.push_back(value);
            return false;
        }
        if (compare_ && saved[at] == value) return true;
        saved[at] = value;
        return false;
    }
    WriteFields& write_;
    SavedFields& saved_;
    const bool compare_;
    size_t ints_ = 0, floats_ = 0, texts_ = 0, intArrays_ = 0, textArrays_ = 0;
};

class ReadFields final : public ProfileFieldVisitor {
public:
    ReadFields(const PreferencesStore& store, std::vector<std::string>& unreadable)
        : store_(store), unreadable_(unreadable) {}
    void Int(const char* key, int& field, int start) override {
        const auto kind = store_.KindOf(key);
        field = kind == PreferencesStore::Kind::Int ? store_.GetInt(key) : start;
        if (kind && *kind != PreferencesStore::Kind::Int) Unreadable(key, kind, "a whole number");
    }
    void Float(const char* key, float& field, float start) override {
        // A number stored as an int reads as a float too.
        const auto kind = store_.KindOf(key);
        field = kind && *kind != PreferencesStore::Kind::String ? store_.GetFloat(key) : start;
        if (kind == PreferencesStore::Kind::String) Unreadable(key, kind, "a number");
    }
    void Text(const char* key, std::string& field, const char* start, bool) override {
        const auto kind = store_.KindOf(key);
        field = kind == PreferencesStore::Kind::String ? store_.GetString(key) : std::string(start);
        if (kind && *kind != PreferencesStore::Kind::String) Unreadable(key, kind, "a text");
    }
    void IntArray(const char* key, std::vector<int>& field, const std::vector<int>&) override {
        Array(key, field, StoredArrays::DecodeIntArray);
    }
    void TextArray(const char* key, std::vector<std::string>& field,
                   const std::vector<std::string>&) override {
        Array(key, field, StoredArrays::DecodeStringArray);
    }

private:
    // An absent key leaves the field as it is; a stored array is fitted to it (FixIntArrayAfterUpdate); one
    // that cannot be read leaves it too, and its row is kept.
    template <class T, class Decode>
    void Array(const char* key, std::vector<T>& field, Decode decode) {
        const std::string plain = PlainKeySpace::Key(key);
        const auto kind = store_.KindOf(plain);
        if (!kind) return;
        std::vector<T> stored;
        std::string error;
        if (*kind != PreferencesStore::Kind::String) {
            Unreadable(key, kind, "an array");
            return;
        }
        if (!decode(key, store_.GetString(plain), stored, error)) {
            engine::Log::Error("{}", error);  // the codec's own line
            unreadable_.push_back(key);
            engine::Log::Info(
                "\"{}\" starts from its built-in value; its stored row is kept until it changes", key);
            return;
        }
        field = Completed(std::move(stored), field);
    }
    void Unreadable(const char* key, std::optional<PreferencesStore::Kind> kind, const char* wanted) {
        unreadable_.push_back(key);
        engine::Log::Error(
            "the stored value of \"{}\" cannot be read ({} is stored where {} belongs): it starts from its "
            "built-in value, and its stored row is kept until it changes",
            key, KindName(kind), wanted);
    }
    const PreferencesStore& store_;
    std::vector<std::string>& unreadable_;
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
    void Text(const char* key, std::string& field, const char*, bool) override { out_[key] = Escaped(field); }
    void IntArray(const char* key, std::vector<int>& field, const std::vector<int>&) override {
        out_[key] = field;
    }
    void TextArray(const char* key, std::vector<std::string>& field,
                   const std::vector<std::string>&) override {
        nlohmann::ordered_json texts = nlohmann::ordered_json::array();
        for (const std::string& text : field) texts.push_back(Escaped(text));
        out_[key] = std::move(texts);
    }

private:
    nlohmann::ordered_json& out_;
};

}  // namespace

const std::vector<std::string>& ProfileStore::RecordListKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        for (const RecordListKey& list : RecordLists()) out.push_back(list.key);
        return out;
    }();
    return keys;
}

std::string ProfileStore::RecordListText(std::string_view key) {
    for (const RecordListKey& list : RecordLists()) {
        if (list.key == key) return list.write();
    }
    return {};
}

services::Status ProfileStore::ReadRecordListText(std::string_view key, std::string_view text, bool apply) {
    for (const RecordListKey& list : RecordLists()) {
        if (list.key != key) continue;
        if (services::Status readable = list.read(text, false); !readable || !apply) return readable;
        return list.read(text, true);
    }
    return services::Status::Failure(fmt::format("\"{}\" names no record list", key));
}

services::Status ProfileStore::Save(PreferencesStore& store) {
    StoredProfileState* state = State();
    // Only what differs from the last save's values is handed to the store, while the store holds them
    // still (no one else changed it since); else everything is, as at the first save of a run.
    SavedFields unkept;
    SavedFields& saved = state ? state->saved : unkept;
    const bool compare = saved.store == &store && saved.revision == store.Revision();
    WriteFields write(store, state);
    WriteChanged changed(write, saved, compare);
    GameManager::Get().VisitProfile(changed);
    // A list is written again only when its stored form changed; the store then saves the changed keys.
    // A list whose unreadable stored text has no copy beside the store yet is not written over it.
    std::vector<RecordListKey> unkeptLists;
    const std::vector<RecordListKey>& lists = state ? state->Lists() : (unkeptLists = RecordLists());
    for (size_t i = 0; i < lists.size(); ++i) {
        if (state) {
            auto uncopied = state->notCopied.find(lists[i].key);
            if (uncopied != state->notCopied.end()) {
                auto copy = CopyAside(store, uncopied->first, uncopied->second);
                if (!copy) continue;
                engine::Log::Info("the unreadable stored list \"{}\" is kept in {}", uncopied->first,
                                  copy.Value().string());
                for (ListDamage& damage : state->report.lists)
                    if (damage.key == lists[i].key) damage.copy = copy.Value();
                state->notCopied.erase(uncopied);
            }
        }
        if (compare && lists[i].unchanged()) continue;
        store.SetString(lists[i].key, CurrentText(i, lists[i]));
    }
    saved.store = &store;
    saved.revision = store.Revision();
    services::Status done = store.Save();
    if (!done) engine::Log::Error("the profile could not be saved: {}", done.Message());
    return done;
}

bool ProfileStore::HoldsProfile(const PreferencesStore& store) {
    struct Finder final : ProfileFieldVisitor {
        explicit Finder(const PreferencesStore& s) : store(s) {}
        const PreferencesStore& store;
        bool found = false;
        void Int(const char* key, int&, int) override { found |= store.HasKey(key); }
        void Float(const char* key, float&, float) override { found |= store.HasKey(key); }
        void Text(const char* key, std::string&, const char*, bool) override { found |= store.HasKey(key); }
        void IntArray(const char* key, std::vector<int>&, const std::vector<int>&) override {
            found |= store.HasKey(PlainKeySpace::Key(key));
        }
        void TextArray(const char* key, std::vector<std::string>&, const std::vector<std::string>&) override {
            found |= store.HasKey(PlainKeySpace::Key(key));
        }
    } finder(store);
    GameManager::Get().VisitProfile(finder);
    for (const std::string& key : RecordListKeys()) finder.found |= store.HasKey(key);
    return finder.found;
}

const ProfileStore::LoadReport& ProfileStore::LastLoad() {
    static const LoadReport none;
    StoredProfileState* state = State();
    return state ? state->report : none;
}

void ProfileStore::Load(const PreferencesStore& store, const services::Clock& clock) {
    StoredProfileState* state = State();
    LoadReport report;
    ReadFields read(store, report.unreadable);
    GameManager::Get().VisitProfile(read);
    std::map<std::string, std::string, std::less<>> notCopied;
    for (const RecordListKey& list : RecordLists()) {
        const auto kind = store.KindOf(list.key);
        std::string text;
        services::Status status;
        if (kind == PreferencesStore::Kind::String) {
            text = store.GetString(list.key);
            status = list.read(text, true);  // an empty text reads as the empty list
        } else if (kind) {
            text = kind == PreferencesStore::Kind::Int ? std::to_string(store.GetInt(list.key))
                                                       : fmt::format("{}", store.GetFloat(list.key));
            status =
                services::Status::Failure(fmt::format("{} is stored where a list belongs", KindName(kind)));
        } else {
            list.read("", true);
        }
        if (status) continue;
        // The records that can be read are kept, and the stored text is copied aside before any save
        // writes the list over it.
        ListDamage damage;
        damage.key = list.key;
        damage.reason = status.Message();
        std::tie(damage.recordsKept, damage.recordsLost) = list.salvage(text);
        auto copy = CopyAside(store, list.key, text);
        if (copy) {
            damage.copy = copy.Value();
        } else {
            notCopied[list.key] = text;
        }
        engine::Log::Error(
            "the stored list \"{}\" cannot be read whole ({}): {} records kept, {} lost; {}", list.key,
            damage.reason, damage.recordsKept, damage.recordsLost,
            copy ? fmt::format("the stored text is kept in {}", copy.Value().string())
                 : fmt::format("it stays stored until a copy can be made ({})", copy.Message()));
        report.lists.push_back(std::move(damage));
    }
    // Affixes stored past the roller's maxima by older versions are clamped here once, never on display.
    ArtifactAffixes::Repair(DataController::Get().ItemBags);
    FixTime(clock);
    if (state) {
        state->Forget();
        state->keptRows.clear();
        for (const std::string& key : report.unreadable) state->keptRows[key];
        PrintFields prints(state->keptRows);
        GameManager::Get().VisitProfile(prints);
        state->notCopied = std::move(notCopied);
        state->report = std::move(report);
    }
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
    if (key == "typeBossEvent") return &GameManager::typeBossEvent;
    if (key == "key_EasyHardHelllOtherMode") return &GameManager::key_EasyHardHelllOtherMode;
    if (key == "idHrOtherMode") return &GameManager::idHrOtherMode;
    if (key == "idWorldBoss") return &GameManager::idWorldBoss;
    return std::nullopt;
}

// The arena opponent the arena lobby picked, as the arena server sent its record; never stored.
constexpr std::string_view kCompetitorHandOver = "_DataCompetitor";

}  // namespace

std::string ProfileStore::StoreKeys(PreferencesStore& store, std::string_view text,
                                    const std::function<std::string()>& beforeWriting) {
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
            // Read here once (into nothing), so a record that cannot be read is refused before anything
            // is written or read into the live profile.
            services::Status readable = list->read(stored, false);
            if (!readable) return fmt::format("\"{}\": {}", key, readable.Message());
            writes.push_back([&store, key, stored] { store.SetString(key, stored); });
            continue;
        }
        if (auto handOver = HandOverField(key)) {
            if (!IsInt(value)) return fmt::format("\"{}\" takes a whole number", key);
            writes.push_back([member = *handOver, v = value.get<int>()] { GameManager::Get().*member = v; });
            continue;
        }
        if (key == kCompetitorHandOver) {
            if (!value.is_object()) return fmt::format("\"{}\" is an arena record: give an object", key);
            auto record = std::make_shared<DataUserArena>();
            if (services::Status read = services::JsonRecord::FromJson(value.dump(), *record); !read)
                return fmt::format("\"{}\": {}", key, read.Message());
            writes.push_back([record] { DataController::Get()._DataCompetitor = record; });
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
                std::string encoded, tooLong;
                if (!StoredArrays::EncodeStringArray(key, values, encoded, tooLong)) return tooLong;
                writes.push_back([&store, key, values] { StoredArrays::SetStringArray(store, key, values); });
                break;
            }
        }
    }
    if (beforeWriting) {
        std::string refused = beforeWriting();
        if (!refused.empty()) return refused;
    }
    for (auto& write : writes) write();
    return {};
}
