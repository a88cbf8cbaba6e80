#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zeph {

class PlayerData;
struct HeroConfig;

// One hero of the handbook: its picture (grey until the player has merged up to it, except in
// audit mode), its level, its attack line and its critical line.
class HandBookItem : public engine::Component {
public:
    engine::Image* Head = nullptr;   // the hero's picture
    engine::Text* Attack = nullptr;  // the attack line
    engine::Text* Speed = nullptr;   // the critical line
    engine::Text* Lv = nullptr;      // the hero's level

    // Shows a hero for this player.
    void BindValue(const HeroConfig& config, const PlayerData& player);
};

}  // namespace zeph
