/*
 * Fills one component registry with the game's component types by handing it to each feature
 * folder's registrar in turn. The registry belongs to the caller and nothing is kept here, so the
 * call has to come before a layout is built against that registry. A new folder's types join this
 * catalogue once its registrar is added to the list.
 */
#include "game/GameComponentTypes.h"

#include "activities/cashout/CashOutComponentTypes.h"
#include "activities/dividends/DividendsComponentTypes.h"
#include "activities/handbook/HandBookComponentTypes.h"
#include "activities/levelup/LevelUpComponentTypes.h"
#include "activities/pig/PigComponentTypes.h"
#include "activities/roulette/RouletteComponentTypes.h"
#include "activities/sign/SignComponentTypes.h"
#include "activities/study/StudyComponentTypes.h"
#include "activities/tasks/TasksComponentTypes.h"
#include "activities/usercenter/UserCenterComponentTypes.h"
#include "activities/winphone/WinPhoneComponentTypes.h"
#include "battle/BattleComponentTypes.h"
#include "engine/anim/AnimationTypes.h"
#include "grid/GridComponentTypes.h"
#include "host/HostComponentTypes.h"
#include "mainscreen/MainScreenComponentTypes.h"
#include "net/NetComponentTypes.h"
#include "player/PlayerComponentTypes.h"
#include "realname/RealNameComponentTypes.h"
#include "rewards/RewardComponentTypes.h"
#include "startup/StartupComponentTypes.h"
#include "tutorial/TutorialComponentTypes.h"
#include "ui/UIComponentTypes.h"
#include "wechat/WeChatComponentTypes.h"

namespace zeph {

// Runs the whole list on every call, with no check for an earlier one; the layout fuzz target
// therefore holds it behind a static so that it runs once per process.
void GameComponentTypes::Register(engine::ComponentRegistry& registry) {
    // Of the engine's own types only the animation ones are added here. A program that also needs
    // DemoTypes or DesktopComponentTypes registers them itself, as the host-callback fuzz target
    // does before loading its scene.
    engine::AnimationTypes::Register(registry);
    UIComponentTypes::Register(registry);
    HostComponentTypes::Register(registry);
    PlayerComponentTypes::Register(registry);
    NetComponentTypes::Register(registry);
    RealNameComponentTypes::Register(registry);
    WeChatComponentTypes::Register(registry);
    StartupComponentTypes::Register(registry);
    GridComponentTypes::Register(registry);
    BattleComponentTypes::Register(registry);
    RewardComponentTypes::Register(registry);
    CashOutComponentTypes::Register(registry);
    DividendsComponentTypes::Register(registry);
    HandBookComponentTypes::Register(registry);
    LevelUpComponentTypes::Register(registry);
    PigComponentTypes::Register(registry);
    SignComponentTypes::Register(registry);
    StudyComponentTypes::Register(registry);
    RouletteComponentTypes::Register(registry);
    WinPhoneComponentTypes::Register(registry);
    TasksComponentTypes::Register(registry);
    UserCenterComponentTypes::Register(registry);
    MainScreenComponentTypes::Register(registry);
    TutorialComponentTypes::Register(registry);
}

}  // namespace zeph
