/*
 * Adds up a hero's table rows into a column of ten floats for a given quality and step, pairs two
 * such columns around the next payment, and turns the pair into rich text. Make picks the two
 * stages and calls ColumnAt for them; Texts then compares the columns index by index. Nothing is
 * kept between calls, so a preview goes stale once the hero's record changes.
 */
#include "meta/awaken/AwakenPreview.h"

#include <memory>

#include "game/data/DataController.h"
#include "game/data/HeroAttribute.h"
#include "game/data/HeroInfo.h"
#include "game/data/HeroQualityAttribute.h"
#include "meta/awaken/AwakenRules.h"
#include "services/NumberFormat.h"

namespace awaken {
namespace {

std::string Rounded(float v) {
    return services::NumberFormat::Shortest(
        services::NumberFormat::RoundHalfToEven(static_cast<double>(v), 1));
}

constexpr const char* kGreen = "<color=#47FF3D>";

}  // namespace

Column ColumnAt(DataController& data, int idHr, int quality, int step) {
    Column c;
    c.quality = quality;
    c.step = step;
    if (const auto growth = data.GetAttributeHeroByID(idHr)) {
        c.values[0] = growth->AttackGain(quality);
        c.values[1] = growth->HpGain(quality);
        c.values[2] = growth->ArmorGain(quality);
    }
    // Quality 2 step 1 adds every step of qualities 0 and 1, then steps 0 and 1 of quality 2. The
    // break leaves only the inner loop, but it can fire only on the last quality, so the outer
    // loop ends as well.
    for (int q = 0; q <= quality && q <= kMaxQuality; ++q)
        for (int s = 0; s <= LastStep(q); ++s) {
            if (q == quality && s > step) break;
            const auto row = data.GetQualityAttributeHeroByID(idHr, q, s);
            if (!row) continue;
            c.values[3] += row->attack;
            c.values[4] += row->hp;
            c.values[5] += row->armor;
            c.values[6] += row->crit;
            c.values[7] += row->speed;
            c.values[8] += row->dodge;
            c.values[9] += row->atkSpeed;
        }
    return c;
}

Preview Make(DataController& data, int idHr) {
    Preview p;
    Stage stage;
    if (const auto info = data.GetHeroByID(idHr)) stage = StageOf(*info);
    p.now = ColumnAt(data, idHr, stage.quality, stage.step);
    if (stage.quality >= kMaxQuality) {
        p.full = true;
        p.after = p.now;
        return p;
    }
    // The top quality has returned above, so quality + 1 stays within kMaxQuality.
    p.after = GivesStar(stage.quality, stage.step) ? ColumnAt(data, idHr, stage.quality + 1, 0)
                                                   : ColumnAt(data, idHr, stage.quality, stage.step + 1);
    return p;
}

std::array<std::string, kPreviewValues> Texts(const Preview& preview) {
    std::array<std::string, kPreviewValues> texts;
    for (int i = 0; i < kPreviewValues; ++i) {
        const float now = preview.now.values[static_cast<size_t>(i)];
        const float after = preview.after.values[static_cast<size_t>(i)];
        std::string t = Rounded(now);
        // Growth going from 2.1 to 2.5 reads "2.1 (2.5)", while a bonus sum going from 10.5 to
        // 14.7 reads "10.5 (+4.2)".
        if (!preview.full && after > now)
            t += i < kGrowthValues ? std::string(" (") + kGreen + Rounded(after) + "</color>)"
                                   : std::string(" (") + kGreen + "+" + Rounded(after - now) + "</color>)";
        texts[static_cast<size_t>(i)] = t;
    }
    return texts;
}

std::string NameText(const std::string& heroName, int step) {
    return heroName + " " + kGreen + (step >= 1 ? "+" + std::to_string(step) : std::string()) + "</color>";
}

}  // namespace awaken
