#pragma once
// Small behaviours that record their hooks, shared by the engine core tests.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Reflection.h"

namespace coretest {

// Every hook appends "<label>.<Hook>" to one shared journal.
std::vector<std::string>& Journal();

class Probe : public engine::Behaviour {
public:
    std::string label = "p";
    int counter = 0;
    float speed = 1;
    std::string note;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> point;
    std::vector<int> numbers;

    void Fields(engine::FieldVisitor& f) override {
        f("label", label);
        f("counter", counter);
        f("speed", speed);
        f("note", note);
        f("target", target);
        f("point", point);
        f("numbers", numbers);
    }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start:" + std::to_string(counter)); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void Bump() { ++counter; }

    void Log(const std::string& hook) { Journal().push_back(label + "." + hook); }
};

// A second type that only counts, for exact-class lookups.
class OtherProbe : public Probe {};

class IMarker {
public:
    virtual ~IMarker() = default;
    virtual int Mark() const = 0;
};

class Marked : public engine::Behaviour, public IMarker {
public:
    int value = 7;
    int Mark() const override { return value; }
    void Fields(engine::FieldVisitor& f) override { f("value", value); }
};

// Looks for a Marked component anywhere in the scene from its Awake.
class FinderProbe : public engine::Behaviour {
public:
    bool foundInAwake = false;
    void Awake() override { foundInAwake = engine::Engine::Current().FindObjectOfType<Marked>() != nullptr; }
};

}  // namespace coretest
