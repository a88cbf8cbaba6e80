#pragma once

#include "config/TableJson.h"
#include "config/tables/SevenGoalWithDrawItemTbl.h"
#include "config/tables/WithDrawConfig.h"
#include "config/tables/WithDrawVideoTbl.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

// The game server's own copy of the tables it pays from, each in table order. They are the
// tables the game plays with: a table the services publish replaces the game's shipped one of the
// same name, and a table not published is the shipped one ("Config/<Name>.json" of the assets).
struct PayTables {
    // Names of the three tables, as files and table documents name them.
    static constexpr const char* kCashOutName = "WithDraw";
    static constexpr const char* kDailyBenefitName = "WithDrawVideo";
    static constexpr const char* kSevenGoalName = "SevenGoalWithDrawItem";

    std::vector<zeph::WithDrawConfig> cashOut;                 // the cash-out options
    std::vector<zeph::WithDrawVideoConfig> dailyBenefit;       // the daily-benefit targets
    std::vector<zeph::SevenGoalWithDrawItemConfig> sevenGoal;  // the seven-day milestones

    // The three tables, each from `published` (when given and holding it) else from the shipped
    // assets. A table found in neither stays empty (logged: nothing of it is paid); nullopt and
    // the reason when a table found does not read as its records.
    static std::optional<PayTables> Load(const zeph::TableJson* published, std::string& error);
};

}  // namespace services
