#include "engine/TemplateLoader.h"

#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Asset.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"

namespace engine::detail {
namespace {

using json = nlohmann::ordered_json;

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Context {
    std::string file;
    std::string objectPath;
    std::string field;
    std::string Where() const {
        std::string s = file;
        if (!objectPath.empty()) s += ": object '" + objectPath + "'";
        if (!field.empty()) s += ": field '" + field + "'";
        return s;
    }
};

[[noreturn]] void Fail(const Context& ctx, const std::string& message) {
    throw LoadError(ctx.Where() + ": " + message);
}

json ReadJson(Engine& engine, const std::string& path, const Context& ctx) {
    auto text = engine.resources().ReadText(path + ".json");
    if (!text) Fail(ctx, "cannot read '" + path + ".json'");
    try {
        return json::parse(*text);
    } catch (const json::parse_error& e) {
        Fail(Context{path + ".json", "", ""}, std::string("malformed JSON: ") + e.what());
    }
}

json MergeNode(const json& base, const json& over);

json MergeComponents(const json& base, const json& over) {
    json result = base;
    std::map<std::string, int> seen;  // occurrences of a type in the override so far
    for (auto& oc : over) {
        std::string type = oc.value("type", "");
        int occurrence = oc.contains("index") ? oc["index"].get<int>() : seen[type]++;
        int count = 0;
        bool merged = false;
        for (auto& bc : result) {
            if (bc.value("type", "") != type) continue;
            if (count++ != occurrence) continue;
            for (auto it = oc.begin(); it != oc.end(); ++it)
                if (it.key() != "index") bc[it.key()] = it.value();
            merged = true;
            break;
        }
        if (!merged) {
            json copy = oc;
            copy.erase("index");
            result.push_back(copy);
        }
    }
    return result;
}

json MergeChildren(const json& base, const json& over) {
    json result = base;
    for (auto& ochild : over) {
        bool merged = false;
        if (ochild.contains("name"))
            for (auto& bchild : result)
                if (bchild.value("name", "") == ochild["name"].get<std::string>()) {
                    bchild = MergeNode(bchild, ochild);
                    merged = true;
                    break;
                }
        if (!merged) result.push_back(ochild);
    }
    return result;
}

json MergeNode(const json& base, const json& over) {
    json result = base;
    for (auto it = over.begin(); it != over.end(); ++it) {
        if (it.key() == "components" && result.contains("components"))
            result["components"] = MergeComponents(result["components"], it.value());
        else if (it.key() == "children" && result.contains("children"))
            result["children"] = MergeChildren(result["children"], it.value());
        else
            result[it.key()] = it.value();
    }
    return result;
}

// Resolves a node's "extends" chain into one node.
json Expand(Engine& engine, json node, std::vector<std::string>& stack, const Context& ctx) {
    while (node.contains("extends")) {
        if (!node["extends"].is_string()) Fail(ctx, "\"extends\" must name a template");
        std::string base = node["extends"].get<std::string>();
        for (auto& s : stack)
            if (s == base) Fail(ctx, "template extends itself through '" + base + "'");
        stack.push_back(base);
        json baseNode = ReadJson(engine, base, ctx);
        node.erase("extends");
        node = MergeNode(baseNode, node);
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
class JsonReader final : public FieldVisitor {
public:
    JsonReader(Engine& engine, const json& value, bool single, Context ctx, std::vector<DeferredRef>& refs)
        : engine_(engine), value_(value), single_(single), ctx_(std::move(ctx)), refs_(refs) {}

    void Value(const char* n, bool& v) override {
        if (auto* j = Get(n)) v = As<bool>(*j, n, j->is_boolean(), "true or false");
    }
    void Value(const char* n, int& v) override {
        if (auto* j = Get(n)) {
            if (j->is_number_float() && j->get<double>() == static_cast<int>(j->get<double>()))
                v = static_cast<int>(j->get<double>());
            else
                v = As<int>(*j, n, j->is_number_integer(), "a whole number");
        }
    }
    void Value(const char* n, int64_t& v) override {
        if (auto* j = Get(n)) v = As<int64_t>(*j, n, j->is_number_integer(), "a whole number");
    }
    void Value(const char* n, float& v) override {
        if (auto* j = Get(n)) v = As<float>(*j, n, j->is_number(), "a number");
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
    void Reference(const char* n, const RefAccess& r) override {
        const json* j = Get(n);
        if (!j) return;
        Context c = FieldContext(n);
        if (j->is_null()) {
            r.set(nullptr);
            return;
        }
        if (!j->is_string()) Fail(c, "expected a reference (\"@path\" or a resource path)");
        std::string s = j->get<std::string>();
        if (!s.empty() && s[0] == '@') {
            refs_.push_back(DeferredRef{r, s.substr(1), c});
            return;
        }
        Object* o = engine_.resources().Load(s);
        if (!o) Fail(c, "cannot load '" + s + "': " + engine_.resources().LastError());
        if (!r.set(o)) Fail(c, "'" + s + "' is not of the field's type");
    }
    void Record(const char* n, const RecordAccess& r) override {
        const json* j = Get(n);
        if (!j) return;
        Context c = FieldContext(n);
        if (!j->is_object()) Fail(c, "expected an object");
        JsonReader inner(engine_, *j, false, c, refs_);
        r.visit(inner);
        inner.CheckAllUsed({});
    }
    void List(const char* n, const ListAccess& l) override {
        const json* j = Get(n);
        if (!j) return;
        Context c = FieldContext(n);
        if (!j->is_array()) Fail(c, "expected a list");
        l.resize(j->size());
        for (size_t i = 0; i < j->size(); ++i) {
            Context ic = c;
            ic.field += "[" + std::to_string(i) + "]";
            JsonReader item(engine_, (*j)[i], true, ic, refs_);
            l.visitItem(i, item);
        }
    }

    void CheckAllUsed(const std::set<std::string>& reserved) const {
        if (single_ || !value_.is_object()) return;
        for (auto it = value_.begin(); it != value_.end(); ++it)
            if (!used_.count(it.key()) && !reserved.count(it.key())) {
                Context c = ctx_;
                c.field = c.field.empty() ? it.key() : c.field + "." + it.key();
                Fail(c, "unknown field");
            }
    }

private:
    Context FieldContext(const char* n) const {
        Context c = ctx_;
        if (n && *n) c.field = c.field.empty() ? n : c.field + "." + n;
        return c;
    }
    const json* Get(const char* n) {
        if (single_ && (!n || !*n)) return &value_;
        if (!value_.is_object()) return nullptr;
        auto it = value_.find(n);
        if (it == value_.end()) return nullptr;
        used_.insert(n);
        return &*it;
    }
    template <class T>
    T As(const json& j, const char* n, bool ok, const char* expected) {
        if (!ok) Fail(FieldContext(n), std::string("expected ") + expected + ", found " + j.dump());
        return j.get<T>();
    }
    std::vector<float> Floats(const json& j, const char* n, std::vector<std::string> keys) {
        std::vector<float> out;
        if (j.is_array()) {
            for (auto& e : j) {
                if (!e.is_number()) Fail(FieldContext(n), "expected numbers, found " + j.dump());
                out.push_back(e.get<float>());
            }
        } else if (j.is_object()) {
            for (auto& k : keys) {
                auto it = j.find(k);
                if (it == j.end()) {
                    out.push_back(k == "a" ? 1.0f : 0.0f);
                    continue;
                }
                if (!it->is_number()) Fail(FieldContext(n), "expected numbers, found " + j.dump());
                out.push_back(it->get<float>());
            }
            for (auto it = j.begin(); it != j.end(); ++it)
                if (std::find(keys.begin(), keys.end(), it.key()) == keys.end())
                    Fail(FieldContext(n), "unknown part '" + it.key() + "'");
        } else {
            Fail(FieldContext(n), "expected a list of numbers, found " + j.dump());
        }
        size_t need = keys.size() == 4 ? 3 : 2;
        if (out.size() < need || out.size() > keys.size())
            Fail(FieldContext(n), "expected " + std::to_string(need) + " to " + std::to_string(keys.size()) +
                                      " numbers, found " + j.dump());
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
                if (ch >= '0' && ch <= '9') v += ch - '0';
                else if (ch >= 'a' && ch <= 'f') v += ch - 'a' + 10;
                else if (ch >= 'A' && ch <= 'F') v += ch - 'A' + 10;
                else bad();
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
};

Vector3 ReadVector(const json& j, const Context& ctx, const char* key, Vector3 fallback) {
    if (j.is_number()) return {0, 0, j.get<float>()};  // a single rotation number turns about z
    if (!j.is_array() || j.size() < 2 || j.size() > 3) Fail(ctx, std::string("\"") + key + "\" must be [x, y] or [x, y, z]");
    for (auto& e : j)
        if (!e.is_number()) Fail(ctx, std::string("\"") + key + "\" must hold numbers");
    return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : fallback.z};
}

class Builder {
public:
    Builder(Engine& engine, std::string file, bool asTemplate)
        : engine_(engine), file_(std::move(file)), asTemplate_(asTemplate) {}

    GameObject* Build(const json& raw, Transform* parent, const std::string& parentPath, const std::string& defaultName,
                      std::vector<std::string> stack) {
        Context ctx{file_, parentPath.empty() ? defaultName : parentPath + "/" + defaultName, ""};
        if (!raw.is_object()) Fail(ctx, "an object must be a JSON object");
        bool extends = raw.contains("extends");
        json node = Expand(engine_, raw, stack, ctx);
        std::string name = defaultName;
        if (node.contains("name")) {
            if (!node["name"].is_string()) Fail(ctx, "\"name\" must be a text");
            name = node["name"].get<std::string>();
        }
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        ctx.objectPath = path;
        static const std::set<std::string> nodeKeys{"name", "tag", "layer", "active", "position", "rotation",
                                                    "scale", "components", "children", "extends", "static"};
        for (auto it = node.begin(); it != node.end(); ++it)
            if (!nodeKeys.count(it.key())) Fail(Context{file_, path, it.key()}, "unknown object key");

        GameObject* o = asTemplate_ ? engine_.CreateTemplateObject(name) : engine_.CreateGameObject(name, parent);
        if (asTemplate_ && parent) o->transform()->SetParent(parent, false);
        built_.push_back(o);
        GameObject* outerScope = scope_;
        if (extends && parentPath.size() > 0) scope_ = o;
        if (extends && parentPath.empty() && !asTemplate_) scope_ = o;
        if (node.contains("tag")) {
            if (!node["tag"].is_string()) Fail(Context{file_, path, "tag"}, "must be a text");
            o->SetTag(node["tag"].get<std::string>());
        }
        if (node.contains("layer")) {
            const json& l = node["layer"];
            int layer = l.is_number_integer() ? l.get<int>() : l.is_string() ? Layers::NameToLayer(l.get<std::string>()) : -1;
            if (layer < 0 || layer >= Layers::kCount) Fail(Context{file_, path, "layer"}, "unknown layer " + l.dump());
            o->SetLayer(layer);
        }
        if (node.contains("active")) {
            if (!node["active"].is_boolean()) Fail(Context{file_, path, "active"}, "must be true or false");
            o->SetActive(node["active"].get<bool>());
        }
        Transform* t = o->transform();
        if (node.contains("components")) {
            const json& comps = node["components"];
            if (!comps.is_array()) Fail(Context{file_, path, "components"}, "must be a list");
            for (size_t i = 0; i < comps.size(); ++i) {
                const json& cj = comps[i];
                Context cc{file_, path, "components[" + std::to_string(i) + "]"};
                if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                    Fail(cc, "a component needs a \"type\"");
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
                cc.field = type;
                Context fieldCtx{file_, path, ""};
                fieldCtx.field = "";
                JsonReader reader(engine_, cj, false, Context{file_, path + " (" + type + ")", ""}, refs_);
                size_t refsBefore = refs_.size();
                comp->Fields(reader);
                for (size_t r = refsBefore; r < refs_.size(); ++r) refs_[r].scope = scope_;
                reader.CheckAllUsed({"type", "enabled", "index"});
                if (cj.contains("enabled")) {
                    auto* b = dynamic_cast<Behaviour*>(comp);
                    if (!b || !cj["enabled"].is_boolean()) Fail(cc, "\"enabled\" must be true or false on a behaviour");
                    b->SetEnabled(cj["enabled"].get<bool>());
                }
            }
        }
        if (node.contains("position")) t->SetLocalPosition(ReadVector(node["position"], Context{file_, path, "position"}, "position", {}));
        if (node.contains("rotation"))
            t->SetLocalEulerAngles(ReadVector(node["rotation"], Context{file_, path, "rotation"}, "rotation", {}));
        if (node.contains("scale")) t->SetLocalScale(ReadVector(node["scale"], Context{file_, path, "scale"}, "scale", {1, 1, 1}));
        if (node.contains("children")) {
            const json& kids = node["children"];
            if (!kids.is_array()) Fail(Context{file_, path, "children"}, "must be a list");
            for (auto& k : kids) Build(k, t, path, "GameObject", stack);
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
                Transform* tt = d.path.empty() || d.path == "." ? d.scope->transform() : d.scope->transform()->Find(d.path);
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
                Transform* tt = d.path.empty() || d.path == "." ? roots[0]->transform() : roots[0]->transform()->Find(d.path);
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
};

std::string Stem(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string ContentFileKind(Engine& engine, const std::string& path, std::string& error) {
    try {
        json j = ReadJson(engine, path, Context{path + ".json", "", ""});
        if (!j.is_object()) {
            error = path + ".json: a content file must hold a JSON object";
            return "";
        }
        return j.contains("type") && !j.contains("components") && !j.contains("children") ? "asset" : "template";
    } catch (const LoadError& e) {
        error = e.what();
        return "";
    }
}

GameObject* LoadTemplateFile(Engine& engine, const std::string& path, std::string& error) {
    Builder builder(engine, path + ".json", true);
    try {
        json j = ReadJson(engine, path, Context{path + ".json", "", ""});
        GameObject* root = builder.Build(j, nullptr, "", Stem(path), {path});
        builder.ResolveRefs({root}, false);
        return root;
    } catch (const LoadError& e) {
        error = e.what();
        for (auto it = builder.built().rbegin(); it != builder.built().rend(); ++it)
            if (!(*it)->transform()->parent()) engine.DestroyImmediate(*it);
        return nullptr;
    }
}

Object* LoadAssetFile(Engine& engine, const std::string& path, std::string& error) {
    Context ctx{path + ".json", "", ""};
    try {
        json j = ReadJson(engine, path, ctx);
        std::string type = j.value("type", "");
        const TypeInfo* info = TypeRegistry::Instance().Find(type);
        if (!info || info->isComponent) Fail(ctx, "unknown asset type '" + type + "'");
        std::unique_ptr<Object> asset = info->create();
        std::vector<DeferredRef> refs;
        JsonReader reader(engine, j, false, Context{path + ".json", "", ""}, refs);
        asset->Fields(reader);
        reader.CheckAllUsed({"type"});
        if (!refs.empty()) Fail(refs.front().ctx, "a data asset cannot refer to objects by '@path'");
        return asset.release();
    } catch (const LoadError& e) {
        error = e.what();
        return nullptr;
    }
}

bool BuildScene(Engine& engine, const std::string& name, std::vector<GameObject*>& roots, std::string& error) {
    std::string file = "scenes/" + name;
    Builder builder(engine, file + ".json", false);
    engine.BeginConstruction();
    try {
        json j = ReadJson(engine, file, Context{file + ".json", "", ""});
        if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
            Fail(Context{file + ".json", "", "objects"}, "a scene needs a list \"objects\"");
        for (auto& node : j["objects"]) roots.push_back(builder.Build(node, nullptr, "", "GameObject", {file}));
        builder.ResolveRefs(roots, true);
    } catch (const LoadError& e) {
        error = e.what();
        roots.clear();
        engine.AbortConstruction();
        return false;
    }
    engine.EndConstruction(roots.empty() ? nullptr : roots.front(), true);
    return true;
}

}  // namespace engine::detail
