#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace zeph {

// The impression record the host answers after a rewarded video; passed on unchanged to the game
// server with the watched-video report.
struct AAdInfo {
    std::int32_t a_networkFirmId = 0;          // advertising network
    std::string a_adSourceId;                  // ad source at that network
    std::int32_t a_adSourceIndex = 0;          // position of the source in the waterfall
    std::string a_ecpm;                        // price per thousand impressions
    std::int32_t a_headerBiddingAdSource = 0;  // 1 when the source bid in real time
    std::string a_showId;                      // identifier of this impression
    std::int32_t a_publisherRevenue = 0;       // revenue of the impression
    std::string a_currency;                    // currency of the price
    std::int32_t a_country = 0;                // country code
    std::string a_placementId;                 // placement of the host application
    std::int32_t a_adFormat = 0;               // format (rewarded video, interstitial ...)
    std::string a_ecpmPrecision;               // how exact the price is
    std::int32_t a_adNetworkType = 0;          // kind of network
    std::string a_networkPlacementId;          // placement at the network
    std::int32_t a_ecpmLevel = 0;              // price tier
    std::string a_segmentId;                   // audience segment
    std::int32_t a_scenarioId = 0;             // scenario the video was shown in
    std::string a_scenarioRewardName;          // reward named by the scenario
    std::int32_t a_scenarioRewardNumber = 0;   // amount of that reward
    std::string a_subChannel;                  // sub-channel of the application
    std::int32_t a_channel = 0;                // channel of the application
    std::string a_customRule;                  // custom placement rule

    ZEPH_RECORD(AAdInfo, a_networkFirmId, a_adSourceId, a_adSourceIndex, a_ecpm,
                a_headerBiddingAdSource, a_showId, a_publisherRevenue, a_currency, a_country,
                a_placementId, a_adFormat, a_ecpmPrecision, a_adNetworkType, a_networkPlacementId,
                a_ecpmLevel, a_segmentId, a_scenarioId, a_scenarioRewardName,
                a_scenarioRewardNumber, a_subChannel, a_channel, a_customRule)
};

}  // namespace zeph
