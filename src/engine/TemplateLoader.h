#pragma once
// Builds object trees from template and scene files, and data assets from asset files.
//
// A template file is a node: {"extends": base, "name", "tag", "layer", "active", "position",
// "rotation", "scale", "components": [{"type": T, "enabled": bool, fields...}], "children": [nodes]}.
// "extends" names a base template whose values the node overrides: components match by type (the
// n-th of a type matches the n-th), children by name; fields replace the base's; anything unmatched is
// added. A child node may extend a template too. A field refers to an object of the same template by
// path ("@Graphic/FirePoint", "@" for the root) or to another template or data asset by resource path;
// a component field takes the component of that type on the object (or the template's root) named.
// A scene file is {"objects": [nodes]}; its references start with a root's name ("@Canvas/Main").
// Inside a node that extends a template, "@" paths start at that node, as in the template itself;
// "@/..." starts at the file's top level (the template root, or a scene root's name).
// A nested record (a layout group's "padding", a button's calls) may be written as the list of its field
// values in the order it visits them: "padding": [8, 8, 4, 4], "calls": [["@", "Menu", "OnPlay"]].
// An asset file is {"type": T, fields...}. Any error stops the load with one message naming the file,
// the object path and the field, and leaves nothing half built.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Object;

namespace detail {

// Reads a content file once and makes what it holds: a data asset (isAsset) when the object has a "type"
// and neither components nor children, else a template's tree; none with the error.
Object* LoadContentFile(Engine& engine, const std::string& path, std::string& error, bool& isAsset);
// Builds the scene's roots as live objects and wakes them; false with an error and nothing built.
// beforeWaking runs once the whole scene is built, before its first hook (the old scene goes there).
bool BuildScene(Engine& engine, const std::string& name, std::vector<GameObject*>& roots, std::string& error,
                const std::function<void()>& beforeWaking = {});

}  // namespace detail
}  // namespace engine
