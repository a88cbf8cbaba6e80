/*
 * Tells a table registry which table classes exist, by naming each one as the template argument of
 * its own call. The registry belongs to the caller and nothing is kept here. A new table needs
 * both its include, so that the type is known, and its own Add line; StudyTableBase has neither,
 * being only a shared base.
 */
#include "config/TableRegistry.h"
#include "config/tables/BonusTbl.h"
#include "config/tables/CellTbl.h"
#include "config/tables/ConfigTbl.h"
#include "config/tables/EnemyTbl.h"
#include "config/tables/HeroTbl.h"
#include "config/tables/LevelTbl.h"
#include "config/tables/LevelUpRewardTbl.h"
#include "config/tables/LevelUpTbl.h"
#include "config/tables/OnlineRewardTbl.h"
#include "config/tables/PigLevelTbl.h"
#include "config/tables/RobotTbl.h"
#include "config/tables/RouletteTbl.h"
#include "config/tables/SevenGoalTbl.h"
#include "config/tables/SevenGoalWithDrawItemTbl.h"
#include "config/tables/ShopTbl.h"
#include "config/tables/SignOnlineRewardTbl.h"
#include "config/tables/SignTbl.h"
#include "config/tables/TaskTbl.h"
#include "config/tables/TechnologyTbl.h"
#include "config/tables/WinPhoneMiscTbl.h"
#include "config/tables/WinPhoneNoticeConfigTbl.h"
#include "config/tables/WinPhoneRobotConfigTbl.h"
#include "config/tables/WinPhoneTurntableRewardsTbl.h"
#include "config/tables/WithDrawNewPlayerTbl.h"
#include "config/tables/WithDrawTbl.h"
#include "config/tables/WithDrawVideoTbl.h"

namespace zeph {

void RegisterTableTypes(TableRegistry& registry) {
    registry.Add<BonusTbl>();
    registry.Add<CellTbl>();
    registry.Add<ConfigTbl>();
    registry.Add<EnemyTbl>();
    registry.Add<HeroTbl>();
    registry.Add<LevelTbl>();
    registry.Add<LevelUpRewardTbl>();
    registry.Add<LevelUpTbl>();
    registry.Add<OnlineRewardTbl>();
    registry.Add<PigLevelTbl>();
    registry.Add<RobotTbl>();
    registry.Add<RouletteTbl>();
    registry.Add<SevenGoalTbl>();
    registry.Add<SevenGoalWithDrawItemTbl>();
    registry.Add<ShopTbl>();
    registry.Add<SignOnlineRewardTbl>();
    registry.Add<SignTbl>();
    registry.Add<TaskTbl>();
    registry.Add<TechnologyTbl>();
    // The turntable draw takes its chip caps from the first record of this table. Without a record
    // both caps fall back to 0, so a prize of kinds 1 to 8 with a count of 0 or more is full and
    // cannot be drawn.
    registry.Add<WinPhoneMiscTbl>();
    registry.Add<WinPhoneNoticeConfigTbl>();
    registry.Add<WinPhoneRobotConfigTbl>();
    registry.Add<WinPhoneTurntableRewardsTbl>();
    registry.Add<WithDrawNewPlayerTbl>();
    registry.Add<WithDrawTbl>();
    registry.Add<WithDrawVideoTbl>();
}

}  // namespace zeph
