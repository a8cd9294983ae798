#pragma once
// The battle's shared constants: the battlefield's extent, the enemy limit for summoning, layer and
// tag names, cached number texts, and the shared templates and layer numbers, which are made once per
// engine when first asked for (a template missing from the content leaves its constant none; a layer
// name the project does not define gives -1).
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class Constants {
public:
    // An enemy's summoning task summons only while at most this many enemies stand on the field.
    static constexpr int MAX_ENEMY_NUMBER = 30;
    static constexpr float X_LOW = -5.5f;
    static constexpr float X_HIGH = 5.5f;
    static constexpr float Y_LOW = -2.8f;
    static constexpr float Y_HIGH = 1.4f;

    static constexpr const char* LAYER_NAME_PLAYER = "Unit";
    static constexpr const char* LAYER_NAME_ENEMY = "Enemy";
    static constexpr const char* LAYER_NAME_OBSTACLE = "Obstacle";
    static constexpr const char* LAYER_NAME_LOS = "LOS";
    static constexpr const char* LAYER_NAME_OBSTACLE_HITBOX = "ObstacleHitBox";
    static constexpr const char* LAYER_NAME_ITEM = "Item";

    static constexpr const char* TAG_TOWER = "Tower";
    static constexpr const char* TAG_PEACH_TOTEM = "PeachTotem";
    static constexpr const char* TAG_HERO = "Hero";
    static constexpr const char* TAG_PET = "Pet";
    static constexpr const char* TAG_BOSS = "Boss";
    static constexpr const char* TAG_OBSTACLE = "Obstacle";
    static constexpr const char* TAG_CHEST = "Chest";
    static constexpr const char* TAG_COLDFEET = "ColdFeet";

    // Shown instead of a number outside the number cache (floating damage numbers, resources).
    static constexpr const char* NUMBER_STRING_MAX = "99999999";
    static constexpr const char* NUMBER_STRING_RESOURCE_MAX = "99999";

    // Resource paths of the shared templates.
    static constexpr const char* PATH_STATUS_KNOCKDOWN = "Status/Status_KnockDown";
    static constexpr const char* PATH_STATUS_IMMUNE_KNOCKDOWN = "Status/Status_Immune@KnockDown";
    static constexpr const char* PATH_EMO_SUPRISE = "Emo/Emo_Suprise";
    static constexpr const char* PATH_EMO_AMAZE = "Emo/Emo_Amaze";
    static constexpr const char* PATH_EMO_WARY = "Emo/Emo_Wary";
    static constexpr const char* PATH_EMO_HAPPY = "Emo/Emo_Happy";
    static constexpr const char* PATH_EMO_RAGE = "Emo/Emo_Rage";
    static constexpr const char* PATH_EMO_SAD = "Emo/Emo_Sad";

    // The health-bar fills of a unit on team 1 and on any other team. Sprites are named: an image shows
    // its sprite by this name.
    static constexpr const char* IMAGE_HP_RED = "UI/clipred";
    static constexpr const char* IMAGE_HP_GREEN = "UI/clipgreen";

    static engine::GameObject* PREFAB_STATUS_KNOCKDOWN();
    static engine::GameObject* PREFAB_STATUS_IMMUNE_KNOCKDOWN();
    static engine::GameObject* PREFAB_EMO_SUPRISE();
    static engine::GameObject* PREFAB_EMO_AMAZE();
    static engine::GameObject* PREFAB_EMO_WARY();
    static engine::GameObject* PREFAB_EMO_HAPPY();
    static engine::GameObject* PREFAB_EMO_RAGE();
    static engine::GameObject* PREFAB_EMO_SAD();

    static int LAYER_LOS();
    static int LAYER_PLAYER();
    static int LAYER_ENEMY();
    static int LAYER_OBSTACLE();
    static int LAYER_OBSTACLE_HITBOX();
    static int LAYER_ITEM();

    // 99999 texts: entry n is n in plain decimal ("0" to "99998").
    static const std::vector<std::string>& NumberString1Digit();
    // 60 texts: entry n is n with two digits ("00" to "59").
    static const std::vector<std::string>& NumberString2Digit();
    // The cached text of v when 0 <= v <= 99998, else the fallback.
    static const char* NumberText(int v, const char* fallback = NUMBER_STRING_MAX);
};
