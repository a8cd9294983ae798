#include "services/Localization.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

namespace services {

Status Localization::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    if (ec)
        return Status::Failure("localization: cannot read the folder " + folder.string() + ": " +
                               ec.message());
    std::vector<std::filesystem::path> files;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        if (it->path().extension() == ".json") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::string errors;
    for (const auto& file : files) {
        const std::string language = file.stem().string();
        // What a player sees now is read now; a language read before is read again, as it is shown.
        if (language != fallback_ && language != language_ && !tables_.count(language)) {
            unread_[language] = file;
            continue;
        }
        Status s = LoadFile(language, file);
        if (!s) errors += (errors.empty() ? "" : "; ") + s.Message();
    }
    if (ec) errors += (errors.empty() ? "" : "; ") + ("localization: cannot list " + folder.string());
    return errors.empty() ? Status::Success() : Status::Failure(errors);
}

Status Localization::LoadFile(const std::string& language, const std::filesystem::path& file) {
    Table table;
    if (Status s = ReadTable(file, table); !s) return s;
    Store(language, std::move(table));
    return Status::Success();
}

namespace {

// The parser's message without its "[json.exception...] " tag.
std::string ParseMessage(const std::exception& e) {
    std::string what = e.what();
    auto cut = what.find("] ");
    return cut == std::string::npos ? what : what.substr(cut + 2);
}

// Reads a flat object of key: text straight into the table, without building the document first.
class TableReader : public nlohmann::json_sax<nlohmann::json> {
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    explicit TableReader(Table& table) : table_(table) {}
    const std::string& error() const { return error_; }

    bool start_object(std::size_t) override { return ++depth_ == 1 || NotAText(); }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool key(string_t& key) override {
        key_ = std::move(key);
        return true;
    }
    bool string(string_t& text) override {
        if (depth_ != 1) return NotAText();
        table_.insert_or_assign(std::move(key_), std::move(text));  // a repeated key: the last text
        return true;
    }
    bool null() override { return NotAText(); }
    bool boolean(bool) override { return NotAText(); }
    bool number_integer(number_integer_t) override { return NotAText(); }
    bool number_unsigned(number_unsigned_t) override { return NotAText(); }
    bool number_float(number_float_t, const string_t&) override { return NotAText(); }
    bool binary(binary_t&) override { return NotAText(); }
    bool start_array(std::size_t) override { return NotAText(); }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error_ = ParseMessage(e);
        return false;
    }

private:
    bool NotAText() {
        error_ =
            depth_ == 0 ? "expected an object of key: text" : "the value of \"" + key_ + "\" is not a text";
        return false;
    }

    Table& table_;
    std::string key_;
    std::string error_;
    int depth_ = 0;
};

// The length of the well-formed UTF-8 sequence that starts at p with a byte of 0x80 or above; 0 when
// the bytes there are none (a stray continuation, an overlong form, a surrogate, past U+10FFFF, cut short).
size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
    const size_t left = static_cast<size_t>(end - p);
    auto in = [p, left](size_t i, unsigned lo, unsigned hi) { return i < left && p[i] >= lo && p[i] <= hi; };
    const unsigned c = p[0];
    if (c >= 0xC2 && c <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
    if (c == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (c == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    return 0;
}

// A table of texts read straight from its text, the way every shipped one is written: a flat object of
// "key": "text", in well-formed UTF-8, with the two-character escapes (a backslash and one of "\/bfnrt).
// It gives the table the JSON reader gives, or false at anything else (an escape by code point, a value
// that is no text, a fault of the JSON): the JSON reader then reads the text and says what is wrong, as it
// always has.
class QuickTexts {
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    explicit QuickTexts(std::string_view text)
        : p_(reinterpret_cast<const unsigned char*>(text.data())), end_(p_ + text.size()) {}

    bool Read(Table& table) {
        if (!Eat('{')) return false;
        if (!Eat('}')) {
            std::string key, text;
            do {
                if (!String(key) || !Eat(':') || !String(text)) return false;
                // The shipped tables list their keys in order: each goes at the end without a search.
                if (table.empty() || table.rbegin()->first < key)
                    table.emplace_hint(table.end(), std::move(key), std::move(text));
                else
                    table.insert_or_assign(std::move(key), std::move(text));  // a repeated key: the last text
                key.clear();
                text.clear();
            } while (Eat(','));
            if (!Eat('}')) return false;
        }
        Space();
        return p_ == end_;
    }

private:
    void Space() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool Eat(char c) {
        Space();
        if (p_ == end_ || *p_ != static_cast<unsigned char>(c)) return false;
        ++p_;
        return true;
    }
    bool String(std::string& out) {
        if (!Eat('"')) return false;
        const unsigned char* run = p_;
        auto flush = [&] { out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p_ - run)); };
        while (p_ != end_) {
            const unsigned char c = *p_;
            if (c == '"') {
                flush();
                ++p_;
                return true;
            }
            if (c == '\\') {
                flush();
                if (++p_ == end_) return false;
                static constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
                const size_t at = kFrom.find(static_cast<char>(*p_));
                if (at == std::string_view::npos)
                    return false;  // by code point, or a fault: the JSON reader's
                out += kTo[at];
                run = ++p_;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++p_;
            } else {
                const size_t n = Utf8Length(p_, end_);
                if (n == 0) return false;
                p_ += n;
            }
        }
        return false;
    }

    const unsigned char* p_;
    const unsigned char* end_;
};

}  // namespace

Status Localization::ParseTable(std::string_view json, Table& table) {
    if (table.empty()) {
        if (QuickTexts(json).Read(table)) return Status::Success();
        table.clear();  // what the quick reading took before it stopped
    }
    TableReader reader(table);
    bool read = false;
    try {
        read = nlohmann::json::sax_parse(json.begin(), json.end(), &reader);
    } catch (const nlohmann::json::exception& e) {
        return Status::Failure(ParseMessage(e));
    }
    if (!read) return Status::Failure(reader.error().empty() ? "not a flat object of texts" : reader.error());
    return Status::Success();
}

Status Localization::ReadTable(const std::filesystem::path& file, Table& table) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Status::Failure("localization: cannot open " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Status::Failure("localization: cannot read " + file.string());
    Status s = ParseTable(text.str(), table);
    if (!s) return Status::Failure("localization: " + file.string() + ": " + s.Message());
    return s;
}

Status Localization::LoadText(const std::string& language, std::string_view json) {
    Table table;
    if (Status s = ParseTable(json, table); !s) return s;
    Store(language, std::move(table));
    return Status::Success();
}

void Localization::Store(const std::string& language, Table table) {
    tables_[language] = std::move(table);
    unread_.erase(language);
    if (onChanged_ && (language == language_ || language == fallback_)) onChanged_();
}

const Localization::Table* Localization::Loaded(const std::string& language) const {
    auto t = tables_.find(language);
    if (t != tables_.end()) return &t->second;
    auto file = unread_.find(language);
    if (file == unread_.end()) return nullptr;
    const std::filesystem::path path = std::move(file->second);
    unread_.erase(file);
    // Read without telling the screens: nothing they show has changed.
    Table table;
    if (Status s = ReadTable(path, table); !s) {
        engine::Log::Error("{}", s.Message());
        return nullptr;
    }
    return &tables_.emplace(language, std::move(table)).first->second;
}

bool Localization::SetLanguage(const std::string& language) {
    if (!Loaded(language)) return false;
    if (language == language_) return true;
    language_ = language;
    if (onChanged_) onChanged_();
    return true;
}

std::vector<std::string> Localization::Languages() const {
    while (!unread_.empty()) {
        const std::string language = unread_.begin()->first;  // a copy: reading it drops the entry
        Loaded(language);
    }
    std::vector<std::string> names;
    for (auto& [name, table] : tables_) names.push_back(name);
    return names;
}

bool Localization::HasLanguage(const std::string& language) const {
    return Loaded(language) != nullptr;
}

const std::string* Localization::Find(const std::string& language, std::string_view key) const {
    const Table* table = Loaded(language);
    if (!table) return nullptr;
    auto it = table->find(key);
    return it == table->end() ? nullptr : &it->second;
}

bool Localization::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

const std::string* Localization::Find(std::string_view key) const {
    if (const std::string* text = Find(language_, key)) return text;
    return Find(fallback_, key);
}

std::string Localization::Get(std::string_view key) const {
    if (const std::string* text = Find(language_, key)) return *text;
    if (const std::string* text = Find(fallback_, key)) return *text;
    return std::string(key);
}

}  // namespace services
