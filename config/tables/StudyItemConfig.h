#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace zeph {

// One item of the two study screens (the shop and the technology table share this layout).
struct StudyItemConfig {
    int32_t TechID{};                // item number
    std::string Desc{};              // description or item name
    std::string IconName{};          // earning or award icon
    int32_t PerNeedTime{};           // study seconds (technology) or price in coins (shop)
    int32_t AwardType{};             // reward kind
    float AwardCount{};              // reward amount
    int32_t LookAdvertising{};       // 1: the item needs a rewarded video
    int32_t WatchCount{};            // daily limit; 0 or less means none
    std::string ResourcesPicture{};  // award type icon

    ZEPH_RECORD(StudyItemConfig, TechID, Desc, IconName, PerNeedTime, AwardType, AwardCount,
                LookAdvertising, WatchCount, ResourcesPicture)
};

// The record type of the shop table.
using ShopConfig = StudyItemConfig;
// The record type of the technology table.
using TechnologyConfig = StudyItemConfig;

}  // namespace zeph
