#pragma once
// A minion that takes a share of its master's stats: every shared key gets the master's base value
// times the global percentage, then each listed key the master's final value times its own percentage.
#include <string>
#include <vector>

#include "framework/attributes/BaseMinionAttributeSetter.h"
#include "framework/attributes/MinionAttributeModifier.h"
#include "framework/util/Keyword.h"

namespace Framework::Attributes {

class MinionAttributePercentage : public BaseMinionAttributeSetter {
public:
    using BaseMinionAttributeSetter::SetAttributes;
    void SetAttributes(AttributeGroup* minion, AttributeGroup* master) override;
    // Whether one of the ignore keys is exactly this key.
    bool IsIgnore(const std::string& key) const;

    float GlobalPercentage() const { return _globalPercentage; }
    void SetGlobalPercentage(float p) { _globalPercentage = p; }
    std::vector<MinionAttributeModifier>& Modifiers() { return _mods; }
    std::vector<BrackwynGames::Inspector::Keyword>& IgnoreKeys() { return _ignoreKeys; }
    // Setters made in code may lack either list.
    void SetHasModifiers(bool present) { _hasMods = present; }
    void SetHasIgnoreKeys(bool present) { _hasIgnoreKeys = present; }

    void Fields(engine::FieldVisitor& f) override;

private:
    float _globalPercentage = 1;
    std::vector<MinionAttributeModifier> _mods;
    std::vector<BrackwynGames::Inspector::Keyword> _ignoreKeys;
    bool _hasMods = true;
    bool _hasIgnoreKeys = true;
};

}  // namespace Framework::Attributes
