#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace zeph {

// Why a game-server message failed: a refusal the server sent, or one the client made up for a
// transport failure or an unreadable answer.
struct NetError {
    // Code of a time-out, an HTTP status of 400 or more, or a network failure.
    static constexpr std::int32_t kTransportCode = 1000;
    // Code of an answer that could not be decrypted or read.
    static constexpr std::int32_t kBadAnswerCode = 1001;

    std::int32_t errorCode = 0;  // what went wrong
    std::string errorMsg;        // text for the player
    std::int32_t action = 0;     // what the caller should do (1: try again later)

    ZEPH_RECORD(NetError, errorCode, errorMsg, action)
};

}  // namespace zeph
