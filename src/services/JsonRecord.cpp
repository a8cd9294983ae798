#include "services/JsonRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace services {
namespace {

using Ordered = nlohmann::ordered_json;  // keeps fields in declaration order when writing
// Read as written: members in the text's order, so a record's fields are found one after the other.
using Json = nlohmann::ordered_json;

// Tells whether a list's items are references, by visiting one item (made for the look when the list is
// empty, and removed again).
class ReferenceProbe final : public engine::FieldVisitor {
public:
    bool isReference = false;
    void Value(const char*, bool&) override {}
    void Value(const char*, int&) override {}
    void Value(const char*, int64_t&) override {}
    void Value(const char*, float&) override {}
    void Value(const char*, double&) override {}
    void Value(const char*, std::string&) override {}
    void Value(const char*, engine::Vector2&) override {}
    void Value(const char*, engine::Vector3&) override {}
    void Value(const char*, engine::Color&) override {}
    void Reference(const char*, const engine::RefAccess&) override { isReference = true; }
    void Record(const char*, const engine::RecordAccess&) override {}
    void List(const char*, const engine::ListAccess&) override {}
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

// Writes the JSON text as it visits the fields, the same bytes the JSON library's writer gives for the
// document those fields make: numbers through its own number writer, texts through its own escaping
// whenever a text holds anything but plain printable ASCII.
class Writer final : public engine::FieldVisitor {
public:
    // As a record writer, fields are written as members of an object (opened and closed by the caller);
    // as an item writer, the last value visited is the item (null when none is).
    Writer(std::string& out, bool item) : out_(out), item_(item), start_(out.size()) {}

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
        Writer fields(out_, false);
        r.visit(fields);
        out_ += '}';
    }
    void List(const char* name, const engine::ListAccess& l) override {
        if (HoldsReferences(l)) return;
        Key(name);
        out_ += '[';
        for (size_t i = 0, n = l.size(); i < n; ++i) {
            if (i > 0) out_ += ',';
            Writer itemWriter(out_, true);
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
        } else if (const std::string_view key(name); Plain(key)) {
            // The common case in one append: a field name needs no escapes.
            const size_t at = out_.size();
            out_.resize(at + key.size() + (wrote_ ? 4 : 3));
            char* p = out_.data() + at;
            if (wrote_) *p++ = ',';
            *p++ = '"';
            p = std::copy(key.begin(), key.end(), p);
            *p++ = '"';
            *p = ':';
        } else {
            if (wrote_) out_ += ',';
            Text(key);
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

    std::string& out_;
    bool item_;
    size_t start_;  // where an item's value begins
    bool wrote_ = false;
};

// Reads values from a parsed document into fields. With apply false it only checks that everything fits
// and changes nothing (lists grown for the look are shrunk back).
class Reader final : public engine::FieldVisitor {
public:
    // The path of a reader (where its values sit, for messages) is made only when a message needs it: from
    // the reader it was made by, the name it was made for there and, for a list item, its index.
    Reader(const Json& source, bool item, bool apply, std::string& error, const Reader* parent = nullptr,
           const char* name = nullptr, size_t index = kNoIndex)
        : source_(source),
          item_(item),
          apply_(apply),
          error_(error),
          parent_(parent),
          name_(name),
          index_(index) {}

    void Value(const char* name, bool& v) override {
        const Json* j = Find(name);
        if (!j) return;
        if (!j->is_boolean()) return Fail(name, "expected true or false");
        if (apply_) v = j->get<bool>();
    }
    void Value(const char* name, int& v) override { ReadInteger(name, v); }
    void Value(const char* name, int64_t& v) override { ReadInteger(name, v); }
    void Value(const char* name, float& v) override {
        if (const Json* j = Find(name)) ReadFloat(*j, name, v);
    }
    void Value(const char* name, double& v) override {
        const Json* j = Find(name);
        if (!j) return;
        if (!j->is_number()) return Fail(name, "expected a number");
        if (apply_) v = j->get<double>();
    }
    void Value(const char* name, std::string& v) override {
        const Json* j = Find(name);
        if (!j) return;
        if (!j->is_string()) return Fail(name, "expected a text");
        if (apply_) v = j->get<std::string>();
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
        const Json* j = Find(name);
        if (!j) return;
        if (!j->is_object()) return Fail(name, "expected an object");
        Reader fields(*j, false, apply_, error_, this, name);
        r.visit(fields);
    }
    void List(const char* name, const engine::ListAccess& l) override {
        const Json* j = Find(name);
        if (!j || HoldsReferences(l)) return;
        if (!j->is_array()) return Fail(name, "expected an array");
        const size_t n = j->size();
        const size_t before = l.size();
        if (apply_) {
            l.resize(0);  // every item starts from the defaults
            l.resize(n);
        } else if (n > before) {
            l.resize(n);
        }
        for (size_t i = 0; i < n && error_.empty(); ++i) {
            Reader item((*j)[i], true, apply_, error_, this, name, i);
            l.visitItem(i, item);
        }
        if (!apply_ && n > before) l.resize(before);
    }

private:
    // The value for a field, or none when it is absent or null (the field keeps its value) or an error
    // was already found.
    const Json* Find(const char* name) const {
        if (!error_.empty()) return nullptr;
        const Json* j = nullptr;
        if (item_) {
            j = &source_;
        } else if (source_.is_object()) {
            // Fields are asked for in the order they were written: the search starts after the last find.
            const auto& members = source_.get_ref<const Json::object_t&>();
            const std::string_view key(name);
            const size_t n = members.size();
            for (size_t k = 0; k < n; ++k) {
                const size_t at = (next_ + k) % n;
                const auto member = members.begin() + static_cast<std::ptrdiff_t>(at);
                if (member->first == key) {
                    next_ = at + 1;
                    j = &member->second;
                    break;
                }
            }
        }
        return j && !j->is_null() ? j : nullptr;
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
        const Json* j = Find(name);
        if (!j) return;
        constexpr auto lo = std::numeric_limits<T>::min();
        constexpr auto hi = std::numeric_limits<T>::max();
        T value{};
        if (j->is_number_unsigned()) {
            auto u = j->get<uint64_t>();
            if (u > static_cast<uint64_t>(hi)) return Fail(name, "integer out of range");
            value = static_cast<T>(u);
        } else if (j->is_number_integer()) {
            auto i = j->get<int64_t>();
            if (i < lo || i > hi) return Fail(name, "integer out of range");
            value = static_cast<T>(i);
        } else if (j->is_number_float()) {
            double d = j->get<double>();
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

    void ReadFloat(const Json& j, const char* name, float& v) {
        if (!j.is_number()) return Fail(name, "expected a number");
        double d = j.get<double>();
        // Anything below the midpoint between the largest float and 2^128 still rounds to a finite float
        // (the shortest text of the largest float is itself a little above it).
        static const double kLimit =
            static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
        if (std::isfinite(d) && std::fabs(d) >= kLimit) return Fail(name, "number out of range");
        if (apply_) v = static_cast<float>(d);
    }

    void ReadParts(const char* name, std::initializer_list<std::pair<const char*, float*>> parts) {
        const Json* j = Find(name);
        if (!j) return;
        if (!j->is_object()) return Fail(name, "expected an object");
        Reader inner(*j, false, apply_, error_, this, name);
        for (auto& [part, field] : parts) {
            const Json* p = inner.Find(part);
            if (p) inner.ReadFloat(*p, part, *field);
        }
    }

    const Json& source_;
    bool item_;
    bool apply_;
    static constexpr size_t kNoIndex = static_cast<size_t>(-1);
    std::string& error_;
    const Reader* parent_;
    const char* name_;
    size_t index_;
    mutable size_t next_ = 0;  // where the next field is looked for first
};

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
    std::string text = "{";
    Writer writer(text, false);
    record.visit(writer);
    text += '}';
    return text;
}

Status JsonRecord::RecordFromJson(std::string_view text, const engine::RecordAccess& record) {
    if (IsBlank(text)) return Status::Failure("no JSON text");
    try {
        Json document = Json::parse(text.begin(), text.end());
        if (!document.is_object()) return Status::Failure("expected a JSON object");
        std::string error;
        Reader check(document, false, false, error);
        record.visit(check);
        if (!error.empty()) return Status::Failure(error);
        Reader apply(document, false, true, error);
        record.visit(apply);
        return Status::Success();
    } catch (const Json::exception& e) {
        return Status::Failure(ParseMessage(e.what()));
    } catch (const std::exception& e) {
        return Status::Failure(e.what());
    }
}

}  // namespace services
