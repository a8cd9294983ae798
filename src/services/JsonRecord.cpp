#include "services/JsonRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/FieldSkipper.h"

namespace services {
namespace {

using Ordered = nlohmann::ordered_json;  // keeps fields in declaration order when writing
// Read as written: members in the text's order, so a record's fields are found one after the other.
using Json = nlohmann::ordered_json;

// Tells whether a list's items are references, by visiting one item (made for the look when the list is
// empty, and removed again).
class ReferenceProbe final : public engine::FieldSkipper {
public:
    bool isReference = false;
    void Reference(const char*, const engine::RefAccess&) override { isReference = true; }
};

bool HoldsReferences(const engine::ListAccess& list) {
    ReferenceProbe probe;
    if (list.size() > 0) {
        list.visitItem(0, probe);
    } else {
        list.resize(1);
        list.visitItem(0, probe);
        list.resize(0);
    }
    return probe.isReference;
}

// The text a writer makes, written over what the string held: its bytes serve as the buffer, with an end
// of their own, so that a small append is a bounds check and a copy, and a text written again in the string
// of the last one finds its room already there (a string made longer is filled first). The string gets its
// length when the text is done.
class Out {
public:
    explicit Out(std::string& text) : text_(text) {
        if (text_.size() < 64) text_.resize(64);
    }
    ~Out() { text_.resize(size_); }
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    size_t size() const { return size_; }
    char* data() { return text_.data(); }
    // Cuts the text back, or lengthens it by bytes the caller then writes at data().
    void resize(size_t n) {
        if (n > size_) Room(n - size_);
        size_ = n;
    }
    void append(const char* first, size_t n) {
        if (n == 0) return;
        std::memcpy(Room(n), first, n);
        size_ += n;
    }
    void append(const char* first, const char* last) { append(first, static_cast<size_t>(last - first)); }
    Out& operator+=(char c) {
        *Room(1) = c;
        ++size_;
        return *this;
    }
    Out& operator+=(std::string_view v) {
        append(v.data(), v.size());
        return *this;
    }
    std::string substr(size_t at) const { return std::string(text_.data() + at, size_ - at); }

private:
    char* Room(size_t n) {
        if (size_ + n > text_.size()) text_.resize(std::max(text_.size() * 2, size_ + n));
        return text_.data() + size_;
    }
    std::string& text_;
    size_t size_ = 0;
};

// Writes the JSON text as it visits the fields, the same bytes the JSON library's writer gives for the
// document those fields make: numbers through its own number writer, texts through its own escaping
// whenever a text holds anything but plain printable ASCII.
class Writer final : public engine::FieldVisitor {
public:
    // The member keys written by the records of one list, by place: the items of a list are records of one
    // type, so the nth key of an item is nearly always that of the item before, and is copied as written
    // there rather than measured and checked again.
    struct KnownKey {
        std::string name;
        std::string text;  // with its comma, quotes and colon
    };
    using Keys = std::vector<KnownKey>;

    // As a record writer, fields are written as members of an object (opened and closed by the caller);
    // as an item writer, the last value visited is the item (null when none is). `keys` are those of the
    // list the record or item is part of.
    Writer(Out& out, bool item, Keys* keys = nullptr)
        : out_(out), item_(item), start_(out.size()), keys_(keys) {}

    // An item that visited nothing is null.
    void Finish() {
        if (item_ && !wrote_) out_ += "null";
    }

    void Value(const char* name, bool& v) override {
        Key(name);
        out_ += v ? "true" : "false";
    }
    void Value(const char* name, int& v) override {
        Key(name);
        Integer(v);
    }
    void Value(const char* name, int64_t& v) override {
        Key(name);
        Integer(v);
    }
    void Value(const char* name, float& v) override {
        Key(name);
        Float(v);
    }
    void Value(const char* name, double& v) override {
        Key(name);
        Double(v);
    }
    void Value(const char* name, std::string& v) override {
        Key(name);
        Text(v);
    }
    void Value(const char* name, engine::Vector2& v) override {
        Key(name);
        Parts({{"x", v.x}, {"y", v.y}});
    }
    void Value(const char* name, engine::Vector3& v) override {
        Key(name);
        Parts({{"x", v.x}, {"y", v.y}, {"z", v.z}});
    }
    void Value(const char* name, engine::Color& v) override {
        Key(name);
        Parts({{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}});
    }
    void Reference(const char*, const engine::RefAccess&) override {}
    void Record(const char* name, const engine::RecordAccess& r) override {
        Key(name);
        out_ += '{';
        Writer fields(out_, false, item_ ? keys_ : nullptr);
        r.visit(fields);
        out_ += '}';
    }
    void List(const char* name, const engine::ListAccess& l) override {
        if (HoldsReferences(l)) return;
        Key(name);
        out_ += '[';
        Keys keys;
        for (size_t i = 0, n = l.size(); i < n; ++i) {
            if (i > 0) out_ += ',';
            Writer itemWriter(out_, true, &keys);
            l.visitItem(i, itemWriter);
            itemWriter.Finish();
        }
        out_ += ']';
    }

private:
    // Starts a value: a member's key after a comma, or, for an item, in place of what it wrote before.
    void Key(const char* name) {
        if (item_) {
            out_.resize(start_);
            wrote_ = true;
            return;
        }
        if (keys_ && place_ < keys_->size()) {
            const KnownKey& known = (*keys_)[place_];
            if (SameName(name, known.name.c_str())) {
                out_ += known.text;
                ++place_;
                wrote_ = true;
                return;
            }
        }
        const size_t at = out_.size();
        WriteKey(name);
        if (keys_) {
            if (place_ >= keys_->size()) keys_->resize(place_ + 1);
            (*keys_)[place_] = {name, out_.substr(at)};
            ++place_;
        }
    }

    // Field names are short: a loop in place beats a call.
    static bool SameName(const char* a, const char* b) {
        for (; *a == *b; ++a, ++b)
            if (*a == '\0') return true;
        return false;
    }

    void WriteKey(const char* name) {
        // The common case in one append: a short field name that needs no escapes, measured, checked and
        // copied in one pass.
        char piece[96];
        size_t n = 0;
        if (wrote_) piece[n++] = ',';
        piece[n++] = '"';
        const char* c = name;
        for (; *c && n < sizeof piece - 2; ++c) {
            const auto u = static_cast<unsigned char>(*c);
            if (u < 0x20 || u >= 0x80 || *c == '"' || *c == '\\') break;
            piece[n++] = *c;
        }
        if (*c == '\0') {
            piece[n++] = '"';
            piece[n++] = ':';
            out_.append(piece, n);
        } else {
            if (wrote_) out_ += ',';
            Text(name);
            out_ += ':';
        }
        wrote_ = true;
    }

    // Written as it stands between quotes: printable ASCII without quote or backslash.
    static bool Plain(std::string_view v) {
        for (char c : v) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') return false;
        }
        return true;
    }

    template <class T>
    void Integer(T v) {
        char text[24];
        auto written = std::to_chars(text, text + sizeof text, v);
        out_.append(text, written.ptr);
    }

    void Double(double d) {
        if (!std::isfinite(d)) {
            out_ += "null";
            return;
        }
        char text[64];
        out_.append(text, nlohmann::detail::to_chars(text, text + sizeof text, d));
    }

    // The shortest decimal that reads back as the same float, written as the double of that decimal (the
    // shortest text for that double gives the same digits).
    void Float(float f) {
        if (!std::isfinite(f)) {
            out_ += "null";
            return;
        }
        char text[64];
        // A whole float below 2^24 (most stats are) is its integer and ".0", as the number writer gives it.
        if (std::fabs(f) < 16777216.0f && f == std::trunc(f) && !std::signbit(f)) {
            char* end = std::to_chars(text, text + sizeof text, static_cast<int32_t>(f)).ptr;
            *end++ = '.';
            *end++ = '0';
            out_.append(text, end);
            return;
        }
        auto written = std::to_chars(text, text + sizeof text, f);
        double d = 0;
        std::from_chars(text, written.ptr, d);
        Double(d);
    }

    void Text(std::string_view v) {
        if (Plain(v)) {
            const size_t at = out_.size();
            out_.resize(at + v.size() + 2);
            char* p = out_.data() + at;
            *p++ = '"';
            p = std::copy(v.begin(), v.end(), p);
            *p = '"';
            return;
        }
        out_ += Ordered(std::string(v)).dump(-1, ' ', false, Ordered::error_handler_t::replace);
    }

    void Parts(std::initializer_list<std::pair<const char*, float>> parts) {
        out_ += '{';
        bool first = true;
        for (const auto& [part, value] : parts) {
            if (!first) out_ += ',';
            first = false;
            Text(part);
            out_ += ':';
            Float(value);
        }
        out_ += '}';
    }

    Out& out_;
    bool item_;
    size_t start_;  // where an item's value begins
    bool wrote_ = false;
    Keys* keys_;
    size_t place_ = 0;  // of the next key among the record's keys
};

// A parsed value as the reader sees it, from the JSON library's document.
class DocumentNode {
public:
    DocumentNode() = default;
    explicit DocumentNode(const Json* j) : j_(j) {}
    explicit operator bool() const { return j_ != nullptr; }

    bool IsNull() const { return j_->is_null(); }
    bool IsBoolean() const { return j_->is_boolean(); }
    bool Boolean() const { return j_->get<bool>(); }
    bool IsNumber() const { return j_->is_number(); }
    bool IsUnsigned() const { return j_->is_number_unsigned(); }
    bool IsInteger() const { return j_->is_number_integer(); }
    bool IsFloat() const { return j_->is_number_float(); }
    uint64_t Unsigned() const { return j_->get<uint64_t>(); }
    int64_t Integer() const { return j_->get<int64_t>(); }
    double Double() const { return j_->get<double>(); }
    bool IsString() const { return j_->is_string(); }
    void Text(std::string& out) const { out = j_->get_ref<const std::string&>(); }
    bool IsObject() const { return j_->is_object(); }
    size_t MemberCount() const { return Members().size(); }
    std::string_view KeyAt(size_t k) const {
        return (Members().begin() + static_cast<std::ptrdiff_t>(k))->first;
    }
    DocumentNode ValueAt(size_t k) const {
        return DocumentNode(&(Members().begin() + static_cast<std::ptrdiff_t>(k))->second);
    }
    bool IsArray() const { return j_->is_array(); }
    size_t Size() const { return j_->size(); }
    DocumentNode At(size_t i) const { return DocumentNode(&(*j_)[i]); }

private:
    const Json::object_t& Members() const { return j_->get_ref<const Json::object_t&>(); }
    const Json* j_ = nullptr;
};

// The values of a JSON text as spans of the text, made in one pass without a document: numbers are read
// once, texts are copied only into the fields that take them. It takes plain well-formed JSON only, and
// refuses (so that the caller reads the text through the JSON library, with its messages) anything else:
// a syntax error, bytes that are not UTF-8, a \u escape, an escaped or repeated key, deep nesting.
class TokenTree {
public:
    enum class Kind : uint8_t { Null, Boolean, Unsigned, Integer, Float, String, Object, Array };
    struct Token {
        Kind kind = Kind::Null;
        bool escaped = false;            // a text with backslash escapes
        uint32_t begin = 0, length = 0;  // a text's bytes between its quotes
        uint32_t first = 0, count = 0;   // a container's slots: key and value per member, or the items
        union {
            uint64_t u = 0;
            int64_t i;
            double d;
            bool boolean;
        };
    };

    bool Parse(std::string_view text) {
        text_ = text;
        at_ = 0;
        tokens_.clear();
        slots_.clear();
        stack_.clear();
        tokens_.reserve(text.size() / 6 + 4);
        slots_.reserve(text.size() / 5 + 4);
        SkipSpace();
        if (!Value(0)) return false;
        SkipSpace();
        return at_ == text_.size();
    }
    const Token& At(uint32_t index) const { return tokens_[index]; }
    uint32_t Slot(uint32_t index) const { return slots_[index]; }
    std::string_view Span(const Token& t) const { return text_.substr(t.begin, t.length); }

private:
    static constexpr int kMaxDepth = 256;

    void SkipSpace() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
            ++at_;
        }
    }
    bool Literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    uint32_t NewToken(Kind kind) {
        tokens_.emplace_back();
        tokens_.back().kind = kind;
        return static_cast<uint32_t>(tokens_.size() - 1);
    }

    bool Value(int depth) {
        if (at_ >= text_.size()) return false;
        switch (text_[at_]) {
            case '{':
                return Container(depth, '}', Kind::Object);
            case '[':
                return Container(depth, ']', Kind::Array);
            case '"':
                return String(false);
            case 't':
                if (!Literal("true")) return false;
                tokens_[NewToken(Kind::Boolean)].boolean = true;
                return true;
            case 'f':
                if (!Literal("false")) return false;
                tokens_[NewToken(Kind::Boolean)].boolean = false;
                return true;
            case 'n':
                if (!Literal("null")) return false;
                NewToken(Kind::Null);
                return true;
            default:
                return Number();
        }
    }

    bool Container(int depth, char close, Kind kind) {
        if (depth >= kMaxDepth) return false;
        ++at_;
        const uint32_t self = NewToken(kind);
        const size_t base = stack_.size();
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == close) {
            ++at_;
        } else {
            for (;;) {
                if (kind == Kind::Object) {
                    if (at_ >= text_.size() || text_[at_] != '"' || !String(true)) return false;
                    stack_.push_back(static_cast<uint32_t>(tokens_.size() - 1));
                    SkipSpace();
                    if (at_ >= text_.size() || text_[at_] != ':') return false;
                    ++at_;
                    SkipSpace();
                }
                const uint32_t value = static_cast<uint32_t>(tokens_.size());
                if (!Value(depth + 1)) return false;
                stack_.push_back(value);
                SkipSpace();
                if (at_ >= text_.size()) return false;
                if (text_[at_] == ',') {
                    ++at_;
                    SkipSpace();
                    continue;
                }
                if (text_[at_] != close) return false;
                ++at_;
                break;
            }
        }
        Token& t = tokens_[self];
        t.first = static_cast<uint32_t>(slots_.size());
        const size_t n = stack_.size() - base;
        t.count = static_cast<uint32_t>(kind == Kind::Object ? n / 2 : n);
        slots_.insert(slots_.end(), stack_.begin() + static_cast<std::ptrdiff_t>(base), stack_.end());
        stack_.resize(base);
        return kind != Kind::Object || UniqueKeys(t);
    }

    // The document keeps one member per key (the last value at the first key's place); such texts are
    // left to it.
    bool UniqueKeys(const Token& object) const {
        uint64_t seen[4] = {0, 0, 0, 0};
        for (uint32_t k = 0; k < object.count; ++k) {
            const std::string_view key = Span(tokens_[slots_[object.first + 2 * k]]);
            uint32_t h = 2166136261u;
            for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
            const uint32_t bit = h & 255;
            if (seen[bit >> 6] & (uint64_t{1} << (bit & 63))) {
                for (uint32_t e = 0; e < k; ++e)
                    if (Span(tokens_[slots_[object.first + 2 * e]]) == key) return false;
            }
            seen[bit >> 6] |= uint64_t{1} << (bit & 63);
        }
        return true;
    }

    bool String(bool key) {
        const size_t open = at_++;
        bool escaped = false;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') break;
            if (c < 0x20) return false;
            if (c == '\\') {
                if (key || at_ + 1 >= text_.size()) return false;
                switch (text_[at_ + 1]) {
                    case '"':
                    case '\\':
                    case '/':
                    case 'b':
                    case 'f':
                    case 'n':
                    case 'r':
                    case 't':
                        break;
                    default:
                        return false;  // \u and anything unknown
                }
                escaped = true;
                at_ += 2;
                continue;
            }
            if (c < 0x80) {
                ++at_;
                continue;
            }
            if (!Utf8()) return false;
        }
        if (at_ >= text_.size()) return false;
        const uint32_t t = NewToken(Kind::String);
        tokens_[t].escaped = escaped;
        tokens_[t].begin = static_cast<uint32_t>(open + 1);
        tokens_[t].length = static_cast<uint32_t>(at_ - open - 1);
        ++at_;
        return true;
    }

    // One multi-byte UTF-8 sequence of the standard's well-formed ranges.
    bool Utf8() {
        auto byte = [this](size_t k) {
            return at_ + k < text_.size() ? static_cast<unsigned char>(text_[at_ + k]) : 0;
        };
        auto tail = [](unsigned char b, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
            return b >= lo && b <= hi;
        };
        const unsigned char c = byte(0);
        size_t n = 0;
        if (c >= 0xC2 && c <= 0xDF)
            n = tail(byte(1)) ? 2 : 0;
        else if (c == 0xE0)
            n = tail(byte(1), 0xA0) && tail(byte(2)) ? 3 : 0;
        else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
            n = tail(byte(1)) && tail(byte(2)) ? 3 : 0;
        else if (c == 0xED)
            n = tail(byte(1), 0x80, 0x9F) && tail(byte(2)) ? 3 : 0;
        else if (c == 0xF0)
            n = tail(byte(1), 0x90) && tail(byte(2)) && tail(byte(3)) ? 4 : 0;
        else if (c >= 0xF1 && c <= 0xF3)
            n = tail(byte(1)) && tail(byte(2)) && tail(byte(3)) ? 4 : 0;
        else if (c == 0xF4)
            n = tail(byte(1), 0x80, 0x8F) && tail(byte(2)) && tail(byte(3)) ? 4 : 0;
        at_ += n;
        return n > 0;
    }

    // The JSON number grammar; a whole number that does not fit 64 bits is a float, as in the document.
    bool Number() {
        const size_t start = at_;
        auto digit = [this] { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; };
        const bool negative = at_ < text_.size() && text_[at_] == '-';
        if (negative) ++at_;
        if (!digit()) return false;
        if (text_[at_] == '0')
            ++at_;
        else
            while (digit()) ++at_;
        bool whole = true;
        if (at_ < text_.size() && text_[at_] == '.') {
            whole = false;
            ++at_;
            if (!digit()) return false;
            while (digit()) ++at_;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            whole = false;
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digit()) return false;
            while (digit()) ++at_;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + at_;
        if (whole) {
            if (negative) {
                int64_t v = 0;
                if (auto r = std::from_chars(first, last, v); r.ec == std::errc() && r.ptr == last) {
                    tokens_[NewToken(Kind::Integer)].i = v;
                    return true;
                }
            } else {
                uint64_t v = 0;
                if (auto r = std::from_chars(first, last, v); r.ec == std::errc() && r.ptr == last) {
                    tokens_[NewToken(Kind::Unsigned)].u = v;
                    return true;
                }
            }
        }
        double d = 0;
        auto r = std::from_chars(first, last, d);
        if (r.ec != std::errc() || r.ptr != last) return false;  // beyond a double: left to the document
        tokens_[NewToken(Kind::Float)].d = d;
        return true;
    }

    std::string_view text_;
    size_t at_ = 0;
    std::vector<Token> tokens_;
    std::vector<uint32_t> slots_;
    std::vector<uint32_t> stack_;
};

// A value of a token tree as the reader sees it.
class TokenNode {
public:
    using Kind = TokenTree::Kind;
    TokenNode() = default;
    TokenNode(const TokenTree* tree, uint32_t index) : tree_(tree), t_(&tree->At(index)) {}
    explicit operator bool() const { return t_ != nullptr; }

    bool IsNull() const { return t_->kind == Kind::Null; }
    bool IsBoolean() const { return t_->kind == Kind::Boolean; }
    bool Boolean() const { return t_->boolean; }
    bool IsNumber() const { return IsInteger() || IsFloat(); }
    bool IsUnsigned() const { return t_->kind == Kind::Unsigned; }
    bool IsInteger() const { return t_->kind == Kind::Unsigned || t_->kind == Kind::Integer; }
    bool IsFloat() const { return t_->kind == Kind::Float; }
    uint64_t Unsigned() const { return t_->u; }
    int64_t Integer() const { return t_->kind == Kind::Unsigned ? static_cast<int64_t>(t_->u) : t_->i; }
    double Double() const {
        switch (t_->kind) {
            case Kind::Unsigned:
                return static_cast<double>(t_->u);
            case Kind::Integer:
                return static_cast<double>(t_->i);
            default:
                return t_->d;
        }
    }
    bool IsString() const { return t_->kind == Kind::String; }
    void Text(std::string& out) const {
        const std::string_view span = tree_->Span(*t_);
        if (!t_->escaped) {
            out.assign(span);
            return;
        }
        out.clear();
        out.reserve(span.size());
        for (size_t k = 0; k < span.size(); ++k) {
            if (span[k] != '\\') {
                out.push_back(span[k]);
                continue;
            }
            switch (span[++k]) {
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                default:
                    out.push_back(span[k]);
                    break;  // " \ /
            }
        }
    }
    bool IsObject() const { return t_->kind == Kind::Object; }
    size_t MemberCount() const { return t_->count; }
    std::string_view KeyAt(size_t k) const {
        return tree_->Span(tree_->At(tree_->Slot(t_->first + 2 * Index(k))));
    }
    TokenNode ValueAt(size_t k) const { return TokenNode(tree_, tree_->Slot(t_->first + 2 * Index(k) + 1)); }
    bool IsArray() const { return t_->kind == Kind::Array; }
    size_t Size() const { return t_->count; }
    TokenNode At(size_t i) const { return TokenNode(tree_, tree_->Slot(t_->first + Index(i))); }

private:
    static uint32_t Index(size_t k) { return static_cast<uint32_t>(k); }
    const TokenTree* tree_ = nullptr;
    const TokenTree::Token* t_ = nullptr;
};

// Reads values from a parsed text into fields. With apply false it only checks that everything fits
// and changes nothing (lists grown for the look are shrunk back).
template <class Node>
class Reader final : public engine::FieldVisitor {
public:
    // The path of a reader (where its values sit, for messages) is made only when a message needs it: from
    // the reader it was made by, the name it was made for there and, for a list item, its index.
    Reader(Node source, bool item, bool apply, std::string& error, const Reader* parent = nullptr,
           const char* name = nullptr, size_t index = kNoIndex)
        : source_(source),
          item_(item),
          apply_(apply),
          error_(error),
          parent_(parent),
          name_(name),
          index_(index) {}

    void Value(const char* name, bool& v) override {
        const Node j = Find(name);
        if (!j) return;
        if (!j.IsBoolean()) return Fail(name, "expected true or false");
        if (apply_) v = j.Boolean();
    }
    void Value(const char* name, int& v) override { ReadInteger(name, v); }
    void Value(const char* name, int64_t& v) override { ReadInteger(name, v); }
    void Value(const char* name, float& v) override {
        if (const Node j = Find(name)) ReadFloat(j, name, v);
    }
    void Value(const char* name, double& v) override {
        const Node j = Find(name);
        if (!j) return;
        if (!j.IsNumber()) return Fail(name, "expected a number");
        if (apply_) v = j.Double();
    }
    void Value(const char* name, std::string& v) override {
        const Node j = Find(name);
        if (!j) return;
        if (!j.IsString()) return Fail(name, "expected a text");
        if (apply_) j.Text(v);
    }
    void Value(const char* name, engine::Vector2& v) override { ReadParts(name, {{"x", &v.x}, {"y", &v.y}}); }
    void Value(const char* name, engine::Vector3& v) override {
        ReadParts(name, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}});
    }
    void Value(const char* name, engine::Color& v) override {
        ReadParts(name, {{"r", &v.r}, {"g", &v.g}, {"b", &v.b}, {"a", &v.a}});
    }
    void Reference(const char*, const engine::RefAccess&) override {}
    void Record(const char* name, const engine::RecordAccess& r) override {
        const Node j = Find(name);
        if (!j) return;
        if (!j.IsObject()) return Fail(name, "expected an object");
        Reader fields(j, false, apply_, error_, this, name);
        r.visit(fields);
    }
    void List(const char* name, const engine::ListAccess& l) override {
        const Node j = Find(name);
        if (!j || HoldsReferences(l)) return;
        if (!j.IsArray()) return Fail(name, "expected an array");
        const size_t n = j.Size();
        const size_t before = l.size();
        if (apply_) {
            l.resize(0);  // every item starts from the defaults
            l.resize(n);
        } else if (n > before) {
            l.resize(n);
        }
        for (size_t i = 0; i < n && error_.empty(); ++i) {
            Reader item(j.At(i), true, apply_, error_, this, name, i);
            l.visitItem(i, item);
        }
        if (!apply_ && n > before) l.resize(before);
    }

private:
    // The value for a field, or none when it is absent or null (the field keeps its value) or an error
    // was already found.
    Node Find(const char* name) const {
        if (!error_.empty()) return Node();
        Node j;
        if (item_) {
            j = source_;
        } else if (source_.IsObject()) {
            // Fields are asked for in the order they were written: the search starts after the last find.
            const std::string_view key(name);
            const size_t n = source_.MemberCount();
            for (size_t k = 0; k < n; ++k) {
                const size_t at = (next_ + k) % n;
                if (source_.KeyAt(at) == key) {
                    next_ = at + 1;
                    j = source_.ValueAt(at);
                    break;
                }
            }
        }
        return j && !j.IsNull() ? j : Node();
    }

    std::string Path() const {
        if (!parent_) return {};
        std::string path = parent_->PathOf(name_);
        if (index_ != kNoIndex) path += "[" + std::to_string(index_) + "]";
        return path;
    }

    std::string PathOf(const char* name) const {
        std::string path = Path();
        if (item_ || !name || !*name) return path;
        return path.empty() ? name : path + "." + name;
    }

    void Fail(const char* name, const std::string& what) {
        if (error_.empty()) error_ = PathOf(name) + ": " + what;
    }

    template <class T>
    void ReadInteger(const char* name, T& v) {
        const Node j = Find(name);
        if (!j) return;
        constexpr auto lo = std::numeric_limits<T>::min();
        constexpr auto hi = std::numeric_limits<T>::max();
        T value{};
        if (j.IsUnsigned()) {
            auto u = j.Unsigned();
            if (u > static_cast<uint64_t>(hi)) return Fail(name, "integer out of range");
            value = static_cast<T>(u);
        } else if (j.IsInteger()) {
            auto i = j.Integer();
            if (i < lo || i > hi) return Fail(name, "integer out of range");
            value = static_cast<T>(i);
        } else if (j.IsFloat()) {
            double d = j.Double();
            if (!std::isfinite(d) || d != std::trunc(d)) return Fail(name, "expected an integer");
            // hi + 1 is a power of two, exact as a double (for int64 hi itself is not).
            if (d < static_cast<double>(lo) || d >= static_cast<double>(hi) + 1.0)
                return Fail(name, "integer out of range");
            value = static_cast<T>(d);
        } else {
            return Fail(name, "expected an integer");
        }
        if (apply_) v = value;
    }

    void ReadFloat(const Node& j, const char* name, float& v) {
        if (!j.IsNumber()) return Fail(name, "expected a number");
        double d = j.Double();
        // Anything below the midpoint between the largest float and 2^128 still rounds to a finite float
        // (the shortest text of the largest float is itself a little above it).
        static const double kLimit =
            static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
        if (std::isfinite(d) && std::fabs(d) >= kLimit) return Fail(name, "number out of range");
        if (apply_) v = static_cast<float>(d);
    }

    void ReadParts(const char* name, std::initializer_list<std::pair<const char*, float*>> parts) {
        const Node j = Find(name);
        if (!j) return;
        if (!j.IsObject()) return Fail(name, "expected an object");
        Reader inner(j, false, apply_, error_, this, name);
        for (auto& [part, field] : parts) {
            const Node p = inner.Find(part);
            if (p) inner.ReadFloat(p, part, *field);
        }
    }

    Node source_;
    bool item_;
    bool apply_;
    static constexpr size_t kNoIndex = static_cast<size_t>(-1);
    std::string& error_;
    const Reader* parent_;
    const char* name_;
    size_t index_;
    mutable size_t next_ = 0;  // where the next field is looked for first
};

// Checks the whole text against the record, then, when all of it fits, reads it in.
template <class Node>
Status ReadRecord(Node root, const engine::RecordAccess& record) {
    if (!root.IsObject()) return Status::Failure("expected a JSON object");
    std::string error;
    Reader<Node> check(root, false, false, error);
    record.visit(check);
    if (!error.empty()) return Status::Failure(error);
    Reader<Node> apply(root, false, true, error);
    record.visit(apply);
    return Status::Success();
}

// "[json.exception.parse_error.101] parse error at line 1, ..." without the bracketed prefix.
std::string ParseMessage(const char* what) {
    std::string text(what);
    if (!text.empty() && text.front() == '[') {
        auto end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

}  // namespace

bool JsonRecord::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string JsonRecord::RecordToJson(const engine::RecordAccess& record) {
    std::string text;
    RecordToJson(record, text);
    return text;
}

void JsonRecord::RecordToJson(const engine::RecordAccess& record, std::string& out) {
    Out text(out);
    text += '{';
    Writer writer(text, false);
    record.visit(writer);
    text += '}';
}

Status JsonRecord::RecordFromJson(std::string_view text, const engine::RecordAccess& record) {
    if (IsBlank(text)) return Status::Failure("no JSON text");
    try {
        // Plain well-formed text is read from its spans; anything else goes through the document, which
        // gives the parse messages.
        TokenTree tree;
        if (tree.Parse(text)) return ReadRecord(TokenNode(&tree, 0), record);
        Json document = Json::parse(text.begin(), text.end());
        return ReadRecord(DocumentNode(&document), record);
    } catch (const Json::exception& e) {
        return Status::Failure(ParseMessage(e.what()));
    } catch (const std::exception& e) {
        return Status::Failure(e.what());
    }
}

}  // namespace services
