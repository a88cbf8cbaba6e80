#pragma once

#include "host/AAdInfo.h"
#include "host/SyncAdType.h"

namespace zeph {

// Where the bridge reports each watched rewarded video: the game-server client sends it as the
// "addadcount" message. Fire-and-forget: the answer is not read.
class IAdReporter {
public:
    virtual ~IAdReporter() = default;

    // Reports one watched video with the host's impression record and the report kind.
    virtual void ReportWatchedVideo(const AAdInfo& info, SyncAdType kind) = 0;
};

}  // namespace zeph
