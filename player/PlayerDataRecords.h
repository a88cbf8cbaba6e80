#pragma once

// The player record with the definition of every record it holds, for the sources that read,
// write or compare it whole (the store, the fuzz target, tests of the saved text). A source that
// uses a few of its records includes PlayerData.h and those records' headers instead, so that it
// is rebuilt only when they change.

#include "player/ItemData.h"
#include "player/LevelUpRewardData.h"
#include "player/OnlineRewardData.h"
#include "player/PackageData.h"
#include "player/PlayerData.h"
#include "player/RedPocketRecord.h"
#include "player/RouletteData.h"
#include "player/SevenGoalData.h"
#include "player/SignData.h"
#include "player/TaskData.h"
#include "player/TechonologyData.h"
#include "player/WinPhoneData.h"
#include "player/WithDrawData.h"
#include "player/WithDrawVideoData.h"
