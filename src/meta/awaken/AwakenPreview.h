#pragma once
// The awakening preview's numbers: a hero's per-level growth of attack, health and armour at its quality
// and the sums of the flat bonuses of every awakening step it has completed, now and after its next paid
// step, with the texts the preview shows. Rows missing from the data tables count as 0.
#include <array>
#include <string>

class DataController;

namespace awaken {

// The ten values of a column: 0 attack growth, 1 health growth, 2 armour growth, then the bonus sums 3
// attack, 4 health, 5 armour, 6 crit, 7 speed, 8 dodge, 9 attack speed.
inline constexpr int kPreviewValues = 10;
inline constexpr int kGrowthValues = 3;
struct Column {
    int quality = 0;
    int step = 0;
    std::array<float, kPreviewValues> values{};
};
// The column of hero idHr at (quality, step): the growth of that quality, and every step row of the
// qualities below it with steps 0 to `step` of its own.
Column ColumnAt(DataController& data, int idHr, int quality, int step);

struct Preview {
    bool full = false;  // at the top quality: no after column
    Column now, after;
};
// The preview of hero idHr from its record (quality and step read into range); none without a record
// gives the column of quality 0 step 0.
Preview Make(DataController& data, int idHr);

// The ten texts: the now value rounded to one decimal, and where the after value is higher the new growth
// value or the bonus gain in green.
std::array<std::string, kPreviewValues> Texts(const Preview& preview);
// A column's name line: the hero's name, then a green "+step" from step 1.
std::string NameText(const std::string& heroName, int step);

}  // namespace awaken
