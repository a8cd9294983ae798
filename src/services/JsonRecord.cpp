#include "services/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace services {
namespace {

using Ordered = nlohmann::ordered_json;  // keeps fields in declaration order when writing
using Json = nlohmann::json;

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

// The shortest decimal that reads back as the same float, held as the double of that decimal so that the
// JSON writer (shortest for doubles) writes the same digits.
Ordered FloatNumber(float f) {
    if (!std::isfinite(f)) return nullptr;
    char text[64];
    auto written = std::to_chars(text, text + sizeof text, f);
    double d = 0;
    std::from_chars(text, written.ptr, d);
    return d;
}

Ordered DoubleNumber(double d) {
    if (!std::isfinite(d)) return nullptr;
    return d;
}

class Writer final : public engine::FieldVisitor {
public:
    // As a record writer, fields land in `out` (an object) under their names; as an item writer, the one
    // value visited becomes `out`.
    Writer(Ordered& out, bool item) : out_(out), item_(item) {}

    void Value(const char* name, bool& v) override { Put(name, v); }
    void Value(const char* name, int& v) override { Put(name, v); }
    void Value(const char* name, int64_t& v) override { Put(name, v); }
    void Value(const char* name, float& v) override { Put(name, FloatNumber(v)); }
    void Value(const char* name, double& v) override { Put(name, DoubleNumber(v)); }
    void Value(const char* name, std::string& v) override { Put(name, v); }
    void Value(const char* name, engine::Vector2& v) override {
        Put(name, Ordered{{"x", FloatNumber(v.x)}, {"y", FloatNumber(v.y)}});
    }
    void Value(const char* name, engine::Vector3& v) override {
        Put(name, Ordered{{"x", FloatNumber(v.x)}, {"y", FloatNumber(v.y)}, {"z", FloatNumber(v.z)}});
    }
    void Value(const char* name, engine::Color& v) override {
        Put(name, Ordered{{"r", FloatNumber(v.r)},
                          {"g", FloatNumber(v.g)},
                          {"b", FloatNumber(v.b)},
                          {"a", FloatNumber(v.a)}});
    }
    void Reference(const char*, const engine::RefAccess&) override {}
    void Record(const char* name, const engine::RecordAccess& r) override {
        Ordered object = Ordered::object();
        Writer fields(object, false);
        r.visit(fields);
        Put(name, std::move(object));
    }
    void List(const char* name, const engine::ListAccess& l) override {
        if (HoldsReferences(l)) return;
        Ordered array = Ordered::array();
        for (size_t i = 0, n = l.size(); i < n; ++i) {
            Ordered item;
            Writer itemWriter(item, true);
            l.visitItem(i, itemWriter);
            array.push_back(std::move(item));
        }
        Put(name, std::move(array));
    }

private:
    void Put(const char* name, Ordered value) {
        if (item_)
            out_ = std::move(value);
        else
            out_[name] = std::move(value);
    }
    Ordered& out_;
    bool item_;
};

// Reads values from a parsed document into fields. With apply false it only checks that everything fits
// and changes nothing (lists grown for the look are shrunk back).
class Reader final : public engine::FieldVisitor {
public:
    Reader(const Json& source, bool item, bool apply, std::string path, std::string& error)
        : source_(source), item_(item), apply_(apply), path_(std::move(path)), error_(error) {}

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
        Reader fields(*j, false, apply_, PathOf(name), error_);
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
        std::string path = PathOf(name);
        for (size_t i = 0; i < n && error_.empty(); ++i) {
            Reader item((*j)[i], true, apply_, path + "[" + std::to_string(i) + "]", error_);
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
            auto it = source_.find(name);
            if (it != source_.end()) j = &*it;
        }
        return j && !j->is_null() ? j : nullptr;
    }

    std::string PathOf(const char* name) const {
        if (item_ || !name || !*name) return path_;
        return path_.empty() ? name : path_ + "." + name;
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
        Reader inner(*j, false, apply_, PathOf(name), error_);
        for (auto& [part, field] : parts) {
            const Json* p = inner.Find(part);
            if (p) inner.ReadFloat(*p, part, *field);
        }
    }

    const Json& source_;
    bool item_;
    bool apply_;
    std::string path_;
    std::string& error_;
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
    Ordered object = Ordered::object();
    Writer writer(object, false);
    record.visit(writer);
    return object.dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

Status JsonRecord::RecordFromJson(std::string_view text, const engine::RecordAccess& record) {
    if (IsBlank(text)) return Status::Failure("no JSON text");
    try {
        Json document = Json::parse(text.begin(), text.end());
        if (!document.is_object()) return Status::Failure("expected a JSON object");
        std::string error;
        Reader check(document, false, false, {}, error);
        record.visit(check);
        if (!error.empty()) return Status::Failure(error);
        Reader apply(document, false, true, {}, error);
        record.visit(apply);
        return Status::Success();
    } catch (const Json::exception& e) {
        return Status::Failure(ParseMessage(e.what()));
    } catch (const std::exception& e) {
        return Status::Failure(e.what());
    }
}

}  // namespace services
