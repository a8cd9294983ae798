/*
 * Turns a skill id and level index into one table lookup and a write to the component that carries
 * out that skill. Entry reports a level outside the table, and Missing reports a target that is
 * not set; in both cases that write is skipped. The values are computed from the table entry alone
 * and never from the current value, so applying a level again computes the same result. Table
 * entries are percentages except for the petal radius.
 */
#include "battle/skills/upgraders/AzulaSkillUpgrader.h"

#include "battle/actors/Actor.h"
#include "battle/effects/AttributeStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/PassiveAttribute.h"
#include "battle/skills/field/Aura.h"
#include "battle/skills/triggers/CastOnHit.h"
#include "battle/skills/upgraders/UpgraderTargets.h"
#include "battle/tasks/nodes/BuffTask.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/attributes/MinionAttributePercentage.h"

namespace Framework::Skills {

void AzulaSkillUpgrader::Fields(engine::FieldVisitor& f) {
    f("_demonHandDamage", _demonHandDamage);
    f("_minionAttribute", _minionAttribute);
    f("_buff", _buff);
    f("_revenge", _revenge);
    f("_goldenPetal", _goldenPetal);
    f("_goldenPetalEffect", _goldenPetalEffect);
    f("_ironPain", _ironPain);
    f("DemonHandDamages", DemonHandDamages);
    f("BlessedHammerDamages", BlessedHammerDamages);
    f("FallingForGodDamageReductions", FallingForGodDamageReductions);
    f("RevengeChances", RevengeChances);
    f("GoldenPetalRadius", GoldenPetalRadius);
    f("IronPainBuff", IronPainBuff);
}

void AzulaSkillUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            // SetDamagePercent subtracts the base 100 %, unlike the plain division by 100 in the
            // other percentage rows: an entry of 250 becomes 1.5 here.
            if (const float* d = Entry(DemonHandDamages, level, "DemonHandDamages"))
                SetDamagePercent(_demonHandDamage.Get(), *d, "_demonHandDamage");
            break;
        case 1:
            if (const float* p = Entry(BlessedHammerDamages, level, "BlessedHammerDamages")) {
                // The emptiness test guards the access to element 0; an attribute without
                // modifiers is reported the same way as an unset one. An entry of 45 is stored as
                // 0.45.
                if (_minionAttribute && !_minionAttribute->Modifiers().empty())
                    _minionAttribute->Modifiers()[0].Percentage = *p / 100;
                else
                    Missing("_minionAttribute");
            }
            break;
        case 2:
            if (const float* r =
                    Entry(FallingForGodDamageReductions, level, "FallingForGodDamageReductions")) {
                // Null when the buff is unset, its status list is empty or its first reference is
                // empty. FoundOn passes null through, so these cases and a holder without an
                // AttributeStatus all end in the same error.
                engine::GameObject* first =
                    _buff && !_buff->Statuses().empty() ? _buff->Statuses()[0].Get() : nullptr;
                if (auto* status = FoundOn<Status::AttributeStatus>(first))
                    UpgraderTargets::SetModValue(*status, -*r / 100);
                else
                    Missing("_buff's first attribute status");
            }
            break;
        case 3:
            if (const float* c = Entry(RevengeChances, level, "RevengeChances")) {
                if (_revenge)
                    _revenge->SetChance(*c / 100);
                else
                    Missing("_revenge");
            }
            break;
        case 4:
            if (const float* r = Entry(GoldenPetalRadius, level, "GoldenPetalRadius")) {
                if (!_goldenPetal) {
                    Missing("_goldenPetal");
                    // Without the aura there is no reach to show, so the effect art is left
                    // unscaled as well.
                    break;
                }
                _goldenPetal->SetRadius(*r);
                // Scales the art in proportion to the radius: 1.7 gives 3.4 * 1.5 / 1.7 = 3.0 when
                // the entry is 3.4, twice the 1.5 used at the art's own radius. The radius is set
                // first, so a missing effect does not hold back the new reach.
                float scale = *r * kPetalArtScale / kPetalArtRadius;
                if (_goldenPetalEffect)
                    _goldenPetalEffect->SetLocalScale({scale, scale, scale});
                else
                    Missing("_goldenPetalEffect");
            }
            break;
        case 5:
            if (const float* b = Entry(IronPainBuff, level, "IronPainBuff")) {
                // SetFirstMod's result tells whether there was something to write to; false is
                // reported as a missing target. An entry of 30 is passed as 0.3.
                if (!UpgraderTargets::SetFirstMod(_ironPain.Get(), *b / 100)) Missing("_ironPain");
            }
            break;
        default:
            break;
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::AzulaSkillUpgrader);
