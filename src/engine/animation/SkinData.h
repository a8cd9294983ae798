#pragma once
// A skin: the look a skeleton wears. Without art, a skin is a colour that tints the drawn shape and
// the names of the attachments it shows. Skins made at run time copy another skin's look.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {

struct SkinData {
    std::string name;
    Color color = Color::White();
    std::vector<std::string> attachments;

    bool HasAttachment(const std::string& a) const {
        return std::find(attachments.begin(), attachments.end(), a) != attachments.end();
    }
    // Adds the other skin's attachments this one lacks (existing ones are kept) and takes its colour.
    void CopyFrom(const SkinData& other) {
        for (const auto& a : other.attachments)
            if (!HasAttachment(a)) attachments.push_back(a);
        color = other.color;
    }
    void Fields(FieldVisitor& f) {
        f("name", name);
        f("color", color);
        f("attachments", attachments);
    }
};

}  // namespace engine
