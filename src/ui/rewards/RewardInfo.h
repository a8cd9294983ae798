#pragma once
// RewardInfo: what the reward information dialog shows for a reward id, as plain data. Ids 1000 to 1105
// are the equipment pieces of the dialog's table (28 weapons, then 13 sets of six pieces), 500 to 599 a
// hero (id - 500), 300 to 317 a hero's souls (one text for all, filled with the hero's name), and every
// other id a material or currency named by its localized texts. An id with no
// row (equipment 1106 to 2999, a hero past the roster) gets the fallback entry rather than another
// reward's texts. The battles' material codes map to reward ids here too.
#include <string>

namespace reward_info {

inline constexpr int kEquipmentFirst = 1000, kEquipmentLast = 2999;
inline constexpr int kEquipmentRows = 106;
inline constexpr int kHeroFirst = 500, kHeroLast = 599;
inline constexpr const char* kFallbackName = "InfoMaterial/info_mat_unknown";
inline constexpr const char* kFallbackDes = "InfoMaterial/info_des_mat_unknown";

enum class Kind { Equipment, Hero, Material, Unknown };
struct Entry {
    Kind kind = Kind::Unknown;
    int row = -1;              // the equipment row, the hero id; -1 otherwise
    std::string nameKey;       // localized name
    std::string desKey;        // localized description
    std::string iconTemplate;  // "_MaterialShow/icon..." template of the icon
    std::string picture;       // the picture put on the icon ("" keeps the template's own)
    std::string argumentKey;   // localized and filled into {0} of the name and description ("" none)
};

// The row's keys and picture name (row 0 to 105); the fallback outside.
std::string EquipmentNameKey(int row);
std::string EquipmentDesKey(int row);
std::string EquipmentPicture(int row);

// The entry of a reward id (material keys as the id names them; the caller swaps in the fallback texts
// where localization has none).
Entry ForReward(int id);
// The entry of the equipment piece whose picture is nameImage (the last row of that picture), showing
// that picture; the fallback entry when no row has it.
Entry ForPicture(const std::string& nameImage);
// The last row whose picture is nameImage; -1 when none.
int IndexOf(const std::string& nameImage);

// The reward id of a material code dropped in battle: 0-99 code + 200, 100-999 the code, 1000-1999
// code - 997, 2000-2999 ancient tokens (9), 3000 and above the code; negative codes are the fallback (-1).
int RewardOfMaterialCode(int code);

}  // namespace reward_info
