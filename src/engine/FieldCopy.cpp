/*
 * Copies fields in two passes over one flat list of values. The first pass walks the source's
 * fields and appends each value to the list; the second walks the target's fields and takes the
 * values back in the same order. Names are ignored, so both objects must visit the same fields in
 * the same sequence. References are translated through the remap table only in the second pass.
 */
#include "engine/FieldCopy.h"

#include <stdexcept>
#include <variant>
#include <vector>

namespace engine {
namespace {

using Slot =
    std::variant<bool, int, int64_t, float, double, std::string, Vector2, Vector3, Color, Object*, size_t>;

// Records add no slot of their own, but a list puts its length before its items: a list of the
// ints 7 and 9 becomes the slots 2, 7, 9.
class Collector final : public FieldVisitor {
public:
    std::vector<Slot> slots;
    void Value(const char*, bool& v) override { slots.emplace_back(v); }
    void Value(const char*, int& v) override { slots.emplace_back(v); }
    void Value(const char*, int64_t& v) override { slots.emplace_back(v); }
    void Value(const char*, float& v) override { slots.emplace_back(v); }
    void Value(const char*, double& v) override { slots.emplace_back(v); }
    void Value(const char*, std::string& v) override { slots.emplace_back(v); }
    void Value(const char*, Vector2& v) override { slots.emplace_back(v); }
    void Value(const char*, Vector3& v) override { slots.emplace_back(v); }
    void Value(const char*, Color& v) override { slots.emplace_back(v); }
    void Reference(const char*, const RefAccess& r) override { slots.emplace_back(r.get()); }
    void Record(const char*, const RecordAccess& r) override { r.visit(*this); }
    void List(const char*, const ListAccess& l) override {
        size_t n = l.size();
        slots.emplace_back(n);
        for (size_t i = 0; i < n; ++i) l.visitItem(i, *this);
    }
};

class Applier final : public FieldVisitor {
public:
    Applier(std::vector<Slot>& s, const RemapTable& r) : slots_(s), remap_(r) {}
    void Value(const char*, bool& v) override { Take(v); }
    void Value(const char*, int& v) override { Take(v); }
    void Value(const char*, int64_t& v) override { Take(v); }
    void Value(const char*, float& v) override { Take(v); }
    void Value(const char*, double& v) override { Take(v); }
    void Value(const char*, std::string& v) override { Take(v); }
    void Value(const char*, Vector2& v) override { Take(v); }
    void Value(const char*, Vector3& v) override { Take(v); }
    void Value(const char*, Color& v) override { Take(v); }
    void Reference(const char*, const RefAccess& r) override {
        // A pointer that is a key in the table becomes its counterpart; one that is not, such as a
        // reference to an object outside the copied tree, is set unchanged.
        Object* o = std::get<Object*>(Next());
        auto it = remap_.find(o);
        r.set(it != remap_.end() ? it->second : o);
    }
    void Record(const char*, const RecordAccess& r) override { r.visit(*this); }
    void List(const char*, const ListAccess& l) override {
        size_t n = std::get<size_t>(Next());
        // The target list takes the source's length before its items are visited, so that each
        // index exists when its value is written.
        l.resize(n);
        for (size_t i = 0; i < n; ++i) l.visitItem(i, *this);
    }

private:
    Slot& Next() {
        if (pos_ >= slots_.size()) throw std::logic_error("field lists of a copied object differ");
        return slots_[pos_++];
    }
    template <class T>
    void Take(T& v) {
        // std::get throws std::bad_variant_access if the slot holds another type, so a field list
        // that went out of step stops here instead of converting a value.
        v = std::get<T>(Next());
    }
    // Both members are references: the list and the table must outlive the visitor.
    std::vector<Slot>& slots_;
    const RemapTable& remap_;
    size_t pos_ = 0;
};

}  // namespace

void CopyFields(Object& from, Object& to, const RemapTable& remap) {
    Collector c;
    from.Fields(c);
    Applier a(c.slots, remap);
    to.Fields(a);
}

}  // namespace engine
