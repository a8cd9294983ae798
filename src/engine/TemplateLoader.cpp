#include "engine/TemplateLoader.h"

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Asset.h"
#include "engine/Engine.h"
#include "engine/FieldBounds.h"
#include "engine/Layers.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/ScopeExit.h"

namespace engine::detail {
namespace {

using json = nlohmann::ordered_json;

// Deeper JSON is refused before anything walks it (copies and merges of a tree recurse).
constexpr int kMaxDepth = 200;
constexpr float kMaxScale = 1000;

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Context {
    Context(std::string file = {}, std::string objectPath = {}, std::string field = {},
            std::string usedBy = {})
        : file(std::move(file)),
          objectPath(std::move(objectPath)),
          field(std::move(field)),
          usedBy(std::move(usedBy)) {}
    std::string file;
    std::string objectPath;
    std::string field;
    std::string usedBy;  // the file being loaded, when the value sits in a template it extends
    std::string Where() const {
        std::string s = file;
        if (!usedBy.empty() && usedBy != file) s += " (used by " + usedBy + ")";
        if (!objectPath.empty()) s += ": object '" + objectPath + "'";
        if (!field.empty()) s += ": field '" + field + "'";
        return s;
    }
};

[[noreturn]] void Fail(const Context& ctx, const std::string& message) {
    throw LoadError(ctx.Where() + ": " + message);
}

// A value as a message shows it: short scalars whole, lists and objects by kind only.
std::string Shown(const json& j) {
    if (j.is_object()) return "an object";
    if (j.is_array()) return "a list";
    std::string s = j.dump(-1, ' ', false, json::error_handler_t::replace);
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

json ReadJson(Engine& engine, const std::string& path, const Context& ctx) {
    auto text = engine.resources().ReadText(path + ".json");
    if (!text) Fail(ctx, "cannot read '" + path + ".json'");
    Context fileCtx{path + ".json", "", ""};
    try {
        return json::parse(*text, [&](int depth, json::parse_event_t, json&) {
            if (depth > kMaxDepth)
                Fail(fileCtx, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
            return true;
        });
    } catch (const json::parse_error& e) {
        Fail(fileCtx, std::string("malformed JSON: ") + e.what());
    }
}

std::string TypeOf(const json& component) {
    if (!component.is_object()) return {};
    auto it = component.find("type");
    return it != component.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string NameOf(const json& node) {
    if (!node.is_object()) return {};
    auto it = node.find("name");
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Where the values of a merged node came from: each node and each of its components holds, under this
// key, the file of each of its keys, so that a bad value is reported in the file that holds it (a kit
// template, not the scene that extends it). Set on every file as it is read, over anything the file
// itself wrote there.
const std::string kFromKey = "\x01from";

void Annotate(json& node, const std::string& file) {
    if (!node.is_object()) return;
    json from = json::object();
    for (auto it = node.begin(); it != node.end(); ++it)
        if (it.key() != kFromKey) from[it.key()] = file;
    node[kFromKey] = std::move(from);
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (auto& c : *it) {
            if (!c.is_object()) continue;
            json cf = json::object();
            for (auto k = c.begin(); k != c.end(); ++k)
                if (k.key() != kFromKey) cf[k.key()] = file;
            c[kFromKey] = std::move(cf);
        }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (auto& child : *it) Annotate(child, file);
}

// The file that holds key of an annotated object; fallback when it is not known.
std::string FileOf(const json& object, const std::string& key, const std::string& fallback) {
    if (!object.is_object()) return fallback;
    auto from = object.find(kFromKey);
    if (from == object.end() || !from->is_object()) return fallback;
    auto it = from->find(key);
    return it != from->end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Moves key's value from over into into, and copies its origin.
void TakeKey(json& into, json& over, const std::string& key) {
    into[key] = std::move(over[key]);
    auto from = over.find(kFromKey);
    if (from == over.end() || !from->is_object() || !from->contains(key)) return;
    if (!into.contains(kFromKey) || !into[kFromKey].is_object()) into[kFromKey] = json::object();
    into[kFromKey][key] = (*from)[key];
}

// The kinds every node key must have, checked in each file before nodes are merged, so a wrong kind in
// a base template is reported in that template and merging never meets one.
void CheckNodeShape(const json& node, const Context& ctx, int depth) {
    if (!node.is_object()) Fail(ctx, "an object must be a JSON object, found " + Shown(node));
    if (depth > kMaxDepth) Fail(ctx, "objects nested too deep");
    auto textKey = [&](const char* key) {
        auto it = node.find(key);
        if (it != node.end() && !it->is_string())
            Fail(Context{ctx.file, ctx.objectPath, key}, "must be a text, found " + Shown(*it));
    };
    textKey("name");
    textKey("extends");
    textKey("tag");
    std::string path = ctx.objectPath;
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array())
            Fail(Context{ctx.file, path, "components"}, "must be a list, found " + Shown(*it));
        for (size_t i = 0; i < it->size(); ++i) {
            const json& c = (*it)[i];
            Context cc{ctx.file, path, "components[" + std::to_string(i) + "]"};
            if (!c.is_object()) Fail(cc, "a component must be a JSON object, found " + Shown(c));
            auto type = c.find("type");
            if (type == c.end() || !type->is_string()) Fail(cc, "a component needs a \"type\" text");
            cc.field += ".index";
            if (auto index = c.find("index");
                index != c.end() &&
                (!index->is_number_integer() || index->get<int64_t>() < 0 || index->get<int64_t>() > 1000))
                Fail(cc, "must be a whole number from 0 (the n-th component of its type), found " +
                             Shown(*index));
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) Fail(Context{ctx.file, path, "children"}, "must be a list, found " + Shown(*it));
        for (size_t i = 0; i < it->size(); ++i) {
            const json& child = (*it)[i];
            std::string name = NameOf(child);
            Context cc{ctx.file, path + "/" + (name.empty() ? "children[" + std::to_string(i) + "]" : name),
                       ""};
            CheckNodeShape(child, cc, depth + 1);
        }
    }
}

// Each merge takes its base by value, and the values of over out of over (the caller's own copy, left
// spent): a caller that no longer needs the base moves it in, so a merged tree is not copied again at
// every level (the extended templates' trees are most of a menu's build). Over's keys and their origins
// stay for the merge to read.
json MergeNode(json base, json& over, int depth);

json MergeComponents(json base, json& over) {
    json result = std::move(base);
    std::map<std::string, int64_t> seen;  // occurrences of a type in the override so far
    for (auto& oc : over) {
        std::string type = TypeOf(oc);
        int64_t occurrence = oc.contains("index") ? oc["index"].get<int64_t>() : seen[type]++;
        int64_t count = 0;
        bool merged = false;
        for (auto& bc : result) {
            if (TypeOf(bc) != type) continue;
            if (count++ != occurrence) continue;
            for (auto it = oc.begin(); it != oc.end(); ++it)
                if (it.key() != "index" && it.key() != kFromKey) TakeKey(bc, oc, it.key());
            merged = true;
            break;
        }
        if (!merged) {
            json added = std::move(oc);
            added.erase("index");
            result.push_back(std::move(added));
        }
    }
    return result;
}

json MergeChildren(json base, json& over, int depth) {
    json result = std::move(base);
    for (auto& ochild : over) {
        bool merged = false;
        std::string name = NameOf(ochild);
        if (!name.empty())
            for (auto& bchild : result)
                if (NameOf(bchild) == name) {
                    bchild = MergeNode(std::move(bchild), ochild, depth + 1);
                    merged = true;
                    break;
                }
        if (!merged) result.push_back(std::move(ochild));
    }
    return result;
}

// Both nodes passed CheckNodeShape.
json MergeNode(json base, json& over, int depth) {
    json result = std::move(base);
    for (auto it = over.begin(); it != over.end(); ++it) {
        if (it.key() == kFromKey) continue;
        if (it.key() == "components" && result.contains("components")) {
            json& components = result["components"];
            components = MergeComponents(std::move(components), it.value());
        } else if (it.key() == "children" && result.contains("children")) {
            json& children = result["children"];
            children = MergeChildren(std::move(children), it.value(), depth);
        } else {
            TakeKey(result, over, it.key());
        }
    }
    return result;
}

// The templates one build has read to extend, each as checked and annotated, by path: a menu extends
// the same kit templates (a label, a button) many times, and each is read and parsed once.
using BaseNodes = std::unordered_map<std::string, json>;

// Resolves a node's "extends" chain into one node; stack holds the templates being expanded.
json Expand(Engine& engine, json node, std::vector<std::string>& stack, const Context& ctx,
            BaseNodes& bases) {
    while (node.contains("extends")) {
        std::string base = node["extends"].get<std::string>();
        Context extendsCtx{FileOf(node, "extends", ctx.file), ctx.objectPath, "extends", ctx.usedBy};
        if (base.empty() || !engine.resources().ContentPath(base + ".json"))
            Fail(extendsCtx, "'" + base + "' is not a template path inside the content folder");
        for (auto& s : stack)
            if (s == base) Fail(extendsCtx, "template extends itself through '" + base + "'");
        stack.push_back(base);
        auto known = bases.find(base);
        if (known == bases.end()) {
            json read = ReadJson(engine, base, extendsCtx);
            CheckNodeShape(read, Context{base + ".json", NameOf(read), ""}, 0);
            Annotate(read, base + ".json");
            known = bases.emplace(base, std::move(read)).first;
        }
        node.erase("extends");
        node = MergeNode(known->second, node, 0);
    }
    return node;
}

struct DeferredRef {
    RefAccess access;
    std::string path;
    Context ctx;
    GameObject* scope = nullptr;  // the object of the nearest node that extends a template
};

// Reads a JSON object into a visited object's fields.
class JsonReader final : public FieldVisitor, public BoundedFieldReader {
public:
    JsonReader(Engine& engine, const json& value, bool single, Context ctx, std::vector<DeferredRef>& refs)
        : engine_(engine), value_(value), single_(single), ctx_(std::move(ctx)), refs_(refs) {}

    void Value(const char* n, bool& v) override {
        if (auto* j = Get(n)) v = As<bool>(*j, n, j->is_boolean(), "true or false");
    }
    void Value(const char* n, int& v) override {
        if (auto* j = Get(n)) v = static_cast<int>(Whole(*j, n, INT32_MIN, INT32_MAX));
    }
    void Value(const char* n, int64_t& v) override {
        if (auto* j = Get(n)) v = Whole(*j, n, INT64_MIN, INT64_MAX);
    }
    void Value(const char* n, float& v) override {
        if (auto* j = Get(n)) v = Number(*j, n);
    }
    void Value(const char* n, double& v) override {
        if (auto* j = Get(n)) v = As<double>(*j, n, j->is_number(), "a number");
    }
    void Value(const char* n, std::string& v) override {
        if (auto* j = Get(n)) v = As<std::string>(*j, n, j->is_string(), "a text");
    }
    void Value(const char* n, Vector2& v) override {
        if (auto* j = Get(n)) {
            auto f = Floats(*j, n, {"x", "y"});
            v = {f[0], f[1]};
        }
    }
    void Value(const char* n, Vector3& v) override {
        if (auto* j = Get(n)) {
            auto f = Floats(*j, n, {"x", "y", "z"});
            v = {f[0], f[1], f.size() > 2 ? f[2] : 0.0f};
        }
    }
    void Value(const char* n, Color& v) override {
        if (auto* j = Get(n)) {
            if (j->is_string()) {
                v = ParseHex(j->get<std::string>(), n);
                return;
            }
            auto f = Floats(*j, n, {"r", "g", "b", "a"});
            v = {f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.0f};
        }
    }
    void Enum(const char* n, int& v, const std::type_info& type) override {
        const json* j = Get(n);
        if (!j) return;
        const EnumNames* names = EnumRegistry::Instance().Find(type);
        if (j->is_string() && names) {
            const EnumNames::Entry* e = names->Find(j->get<std::string>());
            if (!e)
                Fail(FieldContext(n), "unknown " + names->typeName + " " + Shown(*j) + ", expected one of " +
                                          names->Choices());
            v = e->value;
            return;
        }
        if (!j->is_number() && names)
            Fail(FieldContext(n),
                 "expected one of " + names->Choices() + " (or its number), found " + Shown(*j));
        const int number = static_cast<int>(Whole(*j, n, INT32_MIN, INT32_MAX));
        // A number stands for one of the names; any other would reach code that knows only those.
        if (names && !names->FindValue(number))
            Fail(FieldContext(n), "no " + names->typeName + " has the number " + Shown(*j) +
                                      ", expected one of " + names->Choices());
        v = number;
    }
    void BoundedValue(const char* n, int& v, int lo, int hi) override {
        if (auto* j = Get(n)) v = static_cast<int>(Whole(*j, n, lo, hi));
    }
    void BoundedValue(const char* n, float& v, float lo, float hi) override {
        const json* j = Get(n);
        if (!j) return;
        const float f = Number(*j, n);
        if (!(f >= lo && f <= hi))
            Fail(FieldContext(n),
                 fmt::format("expected a number from {} to {}, found {}", lo, hi, Shown(*j)));
        v = f;
    }
    void Refuse(const char* n, const std::string& why) override { Fail(FieldContext(n), why); }
    void LayerMask(const char* n, int32_t& v) override {
        const json* j = Get(n);
        if (!j) return;
        if (!j->is_array()) {
            v = static_cast<int32_t>(Whole(*j, n, INT32_MIN, INT32_MAX));
            return;
        }
        uint32_t mask = 0;
        for (auto& e : *j) {
            int layer = e.is_string() ? Layers::NameToLayer(e.get<std::string>()) : -1;
            if (layer < 0)
                Fail(FieldContext(n), "unknown layer " + Shown(e) + ", expected one of " + LayerChoices());
            mask |= 1u << layer;
        }
        v = static_cast<int32_t>(mask);
    }
    void Reference(const char* n, const RefAccess& r) override {
        const json* j = Get(n);
        if (!j) return;
        Context c = FieldContext(n);
        if (j->is_null()) {
            r.set(nullptr);
            return;
        }
        if (!j->is_string())
            Fail(c, "expected a reference (\"@path\" or a resource path), found " + Shown(*j));
        std::string s = j->get<std::string>();
        if (!s.empty() && s[0] == '@') {
            refs_.push_back(DeferredRef{r, s.substr(1), c});
            return;
        }
        Object* o = engine_.resources().Load(s);
        if (!o) Fail(c, "cannot load '" + s + "': " + engine_.resources().LastError());
        // A template's root, or one of its components (as for "@" paths).
        bool ok = r.set(o);
        if (auto* go = dynamic_cast<GameObject*>(o))
            for (size_t i = 0; !ok && i < go->components().size(); ++i) ok = r.set(go->components()[i].get());
        if (!ok) Fail(c, "'" + s + "' is not of the field's type");
    }
    // A record is an object of its fields, or in short a list of their values in the order the record
    // visits them ([left, right, top, bottom]; a call's [target, component, method, argument]); a
    // shorter list leaves the fields after it as they are.
    void Record(const char* n, const RecordAccess& r) override {
        const json* j = Get(n);
        if (!j) return;
        Context c = FieldContext(n);
        if (!j->is_object() && !j->is_array())
            Fail(c, "expected an object or a list of its fields, found " + Shown(*j));
        JsonReader inner(engine_, *j, false, c, refs_);
        inner.positional_ = j->is_array();
        r.visit(inner);
        inner.CheckAllUsed({});
    }
    void List(const char* n, const ListAccess& l) override {
        const json* j = Get(n);
        if (!j) return;
        Context c = FieldContext(n);
        if (!j->is_array()) Fail(c, "expected a list, found " + Shown(*j));
        l.resize(j->size());
        for (size_t i = 0; i < j->size(); ++i) {
            Context ic = c;
            ic.field += "[" + std::to_string(i) + "]";
            JsonReader item(engine_, (*j)[i], true, ic, refs_);
            l.visitItem(i, item);
        }
    }

    void CheckAllUsed(const std::set<std::string>& reserved) const {
        if (positional_) {
            if (next_ < value_.size())
                Fail(ctx_, "expected at most " + std::to_string(next_) + " values (" + visited_ +
                               "), found " + std::to_string(value_.size()));
            return;
        }
        if (single_ || !value_.is_object()) return;
        for (auto it = value_.begin(); it != value_.end(); ++it)
            if (!used_.count(it.key()) && !reserved.count(it.key()) && it.key() != kFromKey)
                Fail(FieldContext(it.key().c_str()), "unknown field");
    }

private:
    Context FieldContext(const char* n) const {
        Context c = ctx_;
        if (n && *n) {
            c.field = c.field.empty() ? n : c.field + "." + n;
            if (!single_) c.file = FileOf(value_, n, c.file);
        }
        return c;
    }
    const json* Get(const char* n) {
        if (positional_) {
            visited_ += (visited_.empty() ? "" : ", ") + std::string(n);
            return next_ < value_.size() ? &value_[next_++] : nullptr;
        }
        if (single_ && (!n || !*n)) return &value_;
        if (!value_.is_object()) return nullptr;
        auto it = value_.find(n);
        if (it == value_.end()) return nullptr;
        used_.insert(n);
        return &*it;
    }
    template <class T>
    T As(const json& j, const char* n, bool ok, const char* expected) {
        if (!ok) Fail(FieldContext(n), std::string("expected ") + expected + ", found " + Shown(j));
        return j.get<T>();
    }
    // A whole number in [lo, hi]; a number with a zero fraction counts as whole.
    int64_t Whole(const json& j, const char* n, int64_t lo, int64_t hi) {
        auto outOfRange = [&] {
            Fail(FieldContext(n), "expected a whole number from " + std::to_string(lo) + " to " +
                                      std::to_string(hi) + ", found " + Shown(j));
        };
        if (j.is_number_unsigned()) {
            if (j.get<uint64_t>() > static_cast<uint64_t>(hi)) outOfRange();
            return static_cast<int64_t>(j.get<uint64_t>());
        }
        if (j.is_number_integer()) {
            int64_t v = j.get<int64_t>();
            if (v < lo || v > hi) outOfRange();
            return v;
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            // Compared as doubles: casting first would be undefined for values out of range.
            if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi))) outOfRange();
            if (d != std::trunc(d)) Fail(FieldContext(n), "expected a whole number, found " + Shown(j));
            return static_cast<int64_t>(d);
        }
        Fail(FieldContext(n), "expected a whole number, found " + Shown(j));
    }
    float Number(const json& j, const char* n) {
        if (!j.is_number()) Fail(FieldContext(n), "expected a number, found " + Shown(j));
        double d = j.get<double>();
        if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
            Fail(FieldContext(n), "the number " + Shown(j) + " is out of range");
        return static_cast<float>(d);
    }
    static std::string LayerChoices() {
        std::string out;
        for (int i = 0; i < Layers::kCount; ++i)
            if (auto name = Layers::LayerToName(i); !name.empty()) out += (out.empty() ? "" : ", ") + name;
        return out;
    }
    std::vector<float> Floats(const json& j, const char* n, std::vector<std::string> keys) {
        std::vector<float> out;
        if (j.is_array()) {
            if (j.size() > keys.size())
                Fail(FieldContext(n), "expected at most " + std::to_string(keys.size()) + " numbers");
            for (auto& e : j) out.push_back(Number(e, n));
        } else if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it)
                if (std::find(keys.begin(), keys.end(), it.key()) == keys.end())
                    Fail(FieldContext(n), "unknown part '" + it.key() + "'");
            for (auto& k : keys) {
                auto it = j.find(k);
                out.push_back(it == j.end() ? (k == "a" ? 1.0f : 0.0f) : Number(*it, n));
            }
        } else {
            Fail(FieldContext(n), "expected a list of numbers, found " + Shown(j));
        }
        size_t need = keys.size() == 4 ? 3 : 2;
        if (out.size() < need || out.size() > keys.size())
            Fail(FieldContext(n), "expected " + std::to_string(need) + " to " + std::to_string(keys.size()) +
                                      " numbers, found " + Shown(j));
        return out;
    }
    Color ParseHex(const std::string& s, const char* n) {
        auto bad = [&] { Fail(FieldContext(n), "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""); };
        if (s.size() != 7 && s.size() != 9) bad();
        if (s[0] != '#') bad();
        auto hex = [&](size_t i) {
            int v = 0;
            for (size_t k = i; k < i + 2; ++k) {
                char ch = s[k];
                v *= 16;
                if (ch >= '0' && ch <= '9')
                    v += ch - '0';
                else if (ch >= 'a' && ch <= 'f')
                    v += ch - 'a' + 10;
                else if (ch >= 'A' && ch <= 'F')
                    v += ch - 'A' + 10;
                else
                    bad();
            }
            return static_cast<float>(v) / 255.0f;
        };
        return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
    }

    Engine& engine_;
    const json& value_;
    bool single_;
    Context ctx_;
    std::vector<DeferredRef>& refs_;
    std::set<std::string> used_;
    bool positional_ = false;  // a record written as the list of its field values
    size_t next_ = 0;          // the next value of that list
    std::string visited_;      // the fields visited so far, for the message of a list too long
};

Vector3 ReadVector(const json& j, const Context& ctx, const char* key, Vector3 fallback) {
    auto number = [&](const json& e) {
        if (!e.is_number()) Fail(ctx, std::string("\"") + key + "\" must hold numbers, found " + Shown(e));
        double d = e.get<double>();
        if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
            Fail(ctx, "the number " + Shown(e) + " is out of range");
        return static_cast<float>(d);
    };
    if (j.is_number()) return {0, 0, number(j)};  // a single rotation number turns about z
    if (!j.is_array() || j.size() < 2 || j.size() > 3)
        Fail(ctx, std::string("\"") + key + "\" must be [x, y] or [x, y, z], found " + Shown(j));
    return {number(j[0]), number(j[1]), j.size() > 2 ? number(j[2]) : fallback.z};
}

class Builder {
public:
    Builder(Engine& engine, std::string file, bool asTemplate)
        : engine_(engine), file_(std::move(file)), asTemplate_(asTemplate) {}

    GameObject* Build(const json& raw, Transform* parent, const std::string& parentPath,
                      const std::string& defaultName, std::vector<std::string> stack) {
        std::string rawName = NameOf(raw);
        Context ctx{file_,
                    parentPath.empty() ? (rawName.empty() ? defaultName : rawName)
                                       : parentPath + "/" + (rawName.empty() ? defaultName : rawName),
                    ""};
        json annotated;
        if (parentPath.empty()) {
            CheckNodeShape(raw, ctx, 0);  // children were checked with their parent
            annotated = raw;
            Annotate(annotated, file_);  // children came annotated with the file that holds them
        }
        const json& own = parentPath.empty() ? annotated : raw;
        bool extends = own.contains("extends");
        // Only a node that extends a template is merged into a new one; any other is read where it is,
        // so a deep tree is not copied again at every level it nests.
        json expanded;
        if (extends) expanded = Expand(engine_, own, stack, At(own, ctx.objectPath, ""), bases_);
        const json& node = extends ? expanded : own;
        std::string name = defaultName;
        if (node.contains("name")) name = node["name"].get<std::string>();
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        ctx.objectPath = path;
        static const std::set<std::string> nodeKeys{"name",     "tag",      "layer", "active",
                                                    "position", "rotation", "scale", "components",
                                                    "children", "extends",  "static"};
        for (auto it = node.begin(); it != node.end(); ++it)
            if (!nodeKeys.count(it.key()) && it.key() != kFromKey)
                Fail(At(node, path, it.key()), "unknown object key");

        GameObject* o =
            asTemplate_ ? engine_.CreateTemplateObject(name) : engine_.CreateGameObject(name, parent);
        if (asTemplate_ && parent) o->transform()->SetParent(parent, false);
        built_.push_back(o);
        GameObject* outerScope = scope_;
        if (extends && parentPath.size() > 0) scope_ = o;
        if (extends && parentPath.empty() && !asTemplate_) scope_ = o;
        if (node.contains("tag")) o->SetTag(node["tag"].get<std::string>());
        if (node.contains("layer")) {
            const json& l = node["layer"];
            int64_t layer = -1;
            if (l.is_number_unsigned())
                layer = l.get<uint64_t>() < Layers::kCount ? static_cast<int64_t>(l.get<uint64_t>()) : -1;
            else if (l.is_number_integer())
                layer = l.get<int64_t>();
            else if (l.is_string())
                layer = Layers::NameToLayer(l.get<std::string>());
            if (layer < 0 || layer >= Layers::kCount)
                Fail(At(node, path, "layer"), "unknown layer " + Shown(l));
            o->SetLayer(static_cast<int>(layer));
        }
        if (node.contains("active")) {
            if (!node["active"].is_boolean()) Fail(At(node, path, "active"), "must be true or false");
            o->SetActive(node["active"].get<bool>());
        }
        Transform* t = o->transform();
        if (node.contains("components")) {
            const json& comps = node["components"];
            for (size_t i = 0; i < comps.size(); ++i) {
                const json& cj = comps[i];
                Context cc = At(cj, path, "type");
                cc.field = "components[" + std::to_string(i) + "]";
                std::string type = cj["type"].get<std::string>();
                const TypeInfo* info = TypeRegistry::Instance().Find(type);
                if (!info || !info->isComponent) Fail(cc, "unknown component type '" + type + "'");
                Component* comp = nullptr;
                if (type == "Transform") {
                    comp = o->transform();
                } else if (auto existing = FindTransformLike(o, *info)) {
                    comp = existing;
                } else {
                    std::unique_ptr<Object> made = info->create();
                    comp = dynamic_cast<Component*>(made.release());
                    o->AttachComponent(std::unique_ptr<Component>(comp));
                }
                t = o->transform();
                cc = At(cj, path, "enabled");
                cc.field = type;
                JsonReader reader(engine_, cj, false, Context{file_, path + " (" + type + ")", "", file_},
                                  refs_);
                size_t refsBefore = refs_.size();
                comp->Fields(reader);
                for (size_t r = refsBefore; r < refs_.size(); ++r) refs_[r].scope = scope_;
                reader.CheckAllUsed({"type", "enabled", "index"});
                if (cj.contains("enabled")) {
                    auto* b = dynamic_cast<Behaviour*>(comp);
                    if (!b || !cj["enabled"].is_boolean())
                        Fail(cc, "\"enabled\" must be true or false on a behaviour");
                    b->SetEnabled(cj["enabled"].get<bool>());
                }
            }
        }
        if (node.contains("position"))
            t->SetLocalPosition(ReadVector(node["position"], At(node, path, "position"), "position", {}));
        if (node.contains("rotation"))
            t->SetLocalEulerAngles(ReadVector(node["rotation"], At(node, path, "rotation"), "rotation", {}));
        if (node.contains("scale")) {
            // Sizes under a scaled object (raster surfaces, text) grow with it: a scale has a range.
            const Vector3 scale = ReadVector(node["scale"], At(node, path, "scale"), "scale", {1, 1, 1});
            for (float c : {scale.x, scale.y, scale.z})
                if (!(std::fabs(c) <= kMaxScale))
                    Fail(At(node, path, "scale"),
                         "each part must be from -" + std::to_string(int(kMaxScale)) + " to " +
                             std::to_string(int(kMaxScale)) + ", found " + Shown(node["scale"]));
            t->SetLocalScale(scale);
        }
        if (node.contains("children")) {
            for (auto& k : node["children"]) Build(k, t, path, "GameObject", stack);
        }
        scope_ = outerScope;
        return o;
    }

    // "@A/B" inside a template: from the template's root. In a scene: from a root by its name.
    void ResolveRefs(const std::vector<GameObject*>& roots, bool fromRootName) {
        for (auto& d : refs_) {
            GameObject* target = nullptr;
            bool absolute = !d.path.empty() && d.path[0] == '/';
            if (absolute) d.path = d.path.substr(1);
            if (d.scope && !absolute) {
                // Inside a node that extends a template: paths start at that node.
                Transform* tt = d.path.empty() || d.path == "." ? d.scope->transform()
                                                                : d.scope->transform()->Find(d.path);
                target = tt ? tt->gameObject() : nullptr;
            } else if (fromRootName) {
                std::string first = d.path.substr(0, d.path.find('/'));
                std::string rest = d.path.size() > first.size() ? d.path.substr(first.size() + 1) : "";
                for (GameObject* r : roots)
                    if (r->name() == first) {
                        Transform* tt = rest.empty() ? r->transform() : r->transform()->Find(rest);
                        if (tt) {
                            target = tt->gameObject();
                            break;
                        }
                    }
            } else if (!roots.empty()) {
                Transform* tt = d.path.empty() || d.path == "." ? roots[0]->transform()
                                                                : roots[0]->transform()->Find(d.path);
                target = tt ? tt->gameObject() : nullptr;
            }
            if (!target) Fail(d.ctx, "no object at '@" + d.path + "'");
            bool ok = d.access.set(target);
            for (size_t i = 0; !ok && i < target->components().size(); ++i)
                ok = d.access.set(target->components()[i].get());
            if (!ok) Fail(d.ctx, "'@" + d.path + "' has nothing of the field's type");
        }
        refs_.clear();
    }

    const std::vector<GameObject*>& built() const { return built_; }
    std::vector<DeferredRef>& refs() { return refs_; }

private:
    // The context of a key of an annotated node or component: the file that holds its value.
    Context At(const json& object, const std::string& path, const std::string& key) const {
        return Context{FileOf(object, key, file_), path, key, file_};
    }

    static Component* FindTransformLike(GameObject* o, const TypeInfo& info) {
        // A special transform already in place (named again by a derived template) is reused.
        Component* t = o->transform();
        return typeid(*t) == *info.type ? t : nullptr;
    }

    Engine& engine_;
    std::string file_;
    bool asTemplate_;
    std::vector<GameObject*> built_;
    std::vector<DeferredRef> refs_;
    GameObject* scope_ = nullptr;
    BaseNodes bases_;
};

std::string Stem(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Runs one load, turning every failure into the error text; what the load left half built goes with
// the guards the load set up.
template <class F>
bool Guarded(const std::string& file, std::string& error, F&& load) {
    try {
        load();
        return true;
    } catch (const LoadError& e) {
        error = e.what();
    } catch (const std::exception& e) {
        error = file + ": cannot be loaded: " + e.what();
    }
    return false;
}

}  // namespace

namespace {

// A template file's tree, read as a whole: its root, or none with the error.
GameObject* BuildTemplate(Engine& engine, const std::string& path, const json& j, std::string& error) {
    Builder builder(engine, path + ".json", true);
    // Whatever a failed load built goes again; templates are never part of a construction.
    ScopeExit dropBuilt([&] {
        for (auto it = builder.built().rbegin(); it != builder.built().rend(); ++it)
            if (!(*it)->transform()->parent()) engine.DestroyImmediate(*it);
    });
    GameObject* root = nullptr;
    bool ok = Guarded(path + ".json", error, [&] {
        root = builder.Build(j, nullptr, "", Stem(path), {path});
        builder.ResolveRefs({root}, false);
    });
    if (!ok) return nullptr;
    dropBuilt.Dismiss();
    return root;
}

// A data asset file's object, or none with the error.
Object* BuildAsset(Engine& engine, const std::string& path, const json& j, std::string& error) {
    Context ctx{path + ".json", "", ""};
    std::unique_ptr<Object> asset;
    Guarded(ctx.file, error, [&] {
        auto type = j.is_object() ? j.find("type") : j.end();
        if (type == j.end() || !type->is_string())
            Fail(Context{ctx.file, "", "type"}, "a data asset needs a \"type\" text");
        const TypeInfo* info = TypeRegistry::Instance().Find(type->get<std::string>());
        if (!info || info->isComponent)
            Fail(Context{ctx.file, "", "type"}, "unknown asset type '" + type->get<std::string>() + "'");
        std::unique_ptr<Object> made = info->create();
        std::vector<DeferredRef> refs;
        JsonReader reader(engine, j, false, ctx, refs);
        made->Fields(reader);
        reader.CheckAllUsed({"type"});
        if (!refs.empty()) Fail(refs.front().ctx, "a data asset cannot refer to objects by '@path'");
        asset = std::move(made);
    });
    return asset.release();
}

// The file read as JSON, or none with the error; a content file must hold an object.
std::optional<json> ReadContentFile(Engine& engine, const std::string& path, std::string& error) {
    std::optional<json> j;
    Guarded(path + ".json", error, [&] {
        json read = ReadJson(engine, path, Context{path + ".json", "", ""});
        if (!read.is_object())
            Fail(Context{path + ".json", "", ""}, "a content file must hold a JSON object");
        j = std::move(read);
    });
    return j;
}

// An object holding a "type" and neither components nor children is a data asset; any other a template.
bool IsAssetNode(const json& j) {
    return j.contains("type") && !j.contains("components") && !j.contains("children");
}

}  // namespace

Object* LoadContentFile(Engine& engine, const std::string& path, std::string& error, bool& isAsset) {
    isAsset = false;
    std::optional<json> j = ReadContentFile(engine, path, error);
    if (!j) return nullptr;
    isAsset = IsAssetNode(*j);
    if (isAsset) return BuildAsset(engine, path, *j, error);
    return BuildTemplate(engine, path, *j, error);
}

bool BuildScene(Engine& engine, const std::string& name, std::vector<GameObject*>& roots, std::string& error,
                const std::function<void()>& beforeWaking) {
    std::string file = "scenes/" + name;
    Builder builder(engine, file + ".json", false);
    engine.BeginConstruction();
    // A failed build leaves no object behind and the engine out of construction.
    ScopeExit abort([&] {
        roots.clear();
        engine.AbortConstruction();
    });
    bool ok = Guarded(file + ".json", error, [&] {
        json j = ReadJson(engine, file, Context{file + ".json", "", ""});
        auto objects = j.is_object() ? j.find("objects") : j.end();
        if (objects == j.end() || !objects->is_array())
            Fail(Context{file + ".json", "", "objects"}, "a scene needs a list \"objects\"");
        for (auto& node : *objects) roots.push_back(builder.Build(node, nullptr, "", "GameObject", {file}));
        builder.ResolveRefs(roots, true);
    });
    if (!ok) return false;
    abort.Dismiss();
    if (beforeWaking) beforeWaking();
    engine.EndConstruction(roots.empty() ? nullptr : roots.front(), true);
    return true;
}

}  // namespace engine::detail
