#pragma once
// Loads templates and data assets from the content folder by path ("units/monsters/Slime" for
// content/units/monsters/Slime.json), caching each after its first load. Paths that try to leave the
// content folder load nothing.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class Engine;
class GameObject;

class Resources {
public:
    explicit Resources(Engine& engine);
    ~Resources();

    // A template (a GameObject) or a data asset; none when missing or broken (see LastError).
    Object* Load(const std::string& path);
    template <class T>
    T* Load(const std::string& path) {
        return dynamic_cast<T*>(Load(path));
    }
    GameObject* LoadTemplate(const std::string& path);
    const std::string& LastError() const { return lastError_; }
    // True while a load of path would hand out the cached object (a destroyed template is not).
    bool IsCached(const std::string& path) const;
    // Drops a cached entry so its next load reads the file again; a template's tree is freed with it.
    // Data assets stay alive (others may still point at them) but are no longer handed out.
    void Unload(const std::string& path);

    // "a/b" -> "<content>/a/b"; none for an absolute path, one with "..", or an empty one.
    std::optional<std::string> ContentPath(const std::string& relative) const;
    std::optional<std::string> ReadText(const std::string& relativeFile) const;
    bool Exists(const std::string& relativeFile) const;
    std::vector<std::string> List(const std::string& relativeDir, const std::string& extension) const;

    // Used by the template and scene loaders.
    void SetError(std::string message);

private:
    Engine& engine_;
    // A destroyed template reads as none here and is loaded again on the next request.
    std::unordered_map<std::string, Ref<Object>> cache_;
    std::vector<std::unique_ptr<Object>> assets_;
    std::vector<std::string> loading_;  // to refuse cycles
    std::string lastError_;
};

}  // namespace engine
