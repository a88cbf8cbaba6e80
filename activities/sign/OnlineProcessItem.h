#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace zeph {

class OnlineRewardItem;
struct SignData;
class SignOnlineRewardTbl;

// The online milestone bar of "ui_sign": the fill of today's minutes, one button per milestone
// and the four milestone items above it.
class OnlineProcessItem : public engine::Component {
public:
    engine::Image* OnlineProcess = nullptr;  // the bar's fill
    engine::Button* OnlineBtn1 = nullptr;    // takes milestone 0
    engine::Button* OnlineBtn2 = nullptr;    // takes milestone 1
    engine::Button* OnlineBtn3 = nullptr;    // takes milestone 2
    engine::Button* OnlineBtn4 = nullptr;    // takes milestone 3
    std::vector<OnlineRewardItem*> Items;    // the four milestones, in table order

    // The four milestone buttons, in table order.
    std::array<engine::Button*, 4> Buttons() const {
        return {OnlineBtn1, OnlineBtn2, OnlineBtn3, OnlineBtn4};
    }
    // Shows the milestones of the table against today's record and fills the bar.
    void Bind(const SignData& sign, const SignOnlineRewardTbl& table);
};

}  // namespace zeph
