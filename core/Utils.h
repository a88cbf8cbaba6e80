#pragma once

#include "engine/routine/Routine.h"
#include "engine/time/Clock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// Number, cash and duration texts, date arithmetic, percent rolls and other small helpers.
class Utils {
public:
    // Coins in one yuan.
    static constexpr std::int64_t kCoinsPerYuan = 10'000;

    // A count abbreviated with K, M, B, T, P or G and one decimal from 1 000 on; below that the
    // plain number (up to 7 significant digits).
    static std::string GetString(float value);
    // A cash amount given in yuan with two decimals, cents truncated toward zero ("-" before a
    // negative amount). The amount is taken at the decimal value the float stands for, so 0.53
    // shows 0.53.
    static std::string Rmb(float rmb);
    // A coin amount shown as yuan with two decimals, cents truncated toward zero; exact for every
    // amount (5 300 coins show 0.53).
    static std::string RmbFromCoins(std::int64_t coins);
    // The nearest whole number of coins of a yuan amount, taken at the decimal value the float
    // stands for (0.3 yuan is 3 000 coins), held within ±9e18; 0 for a non-finite
    // amount.
    static std::int64_t CoinsFromYuan(float yuan);
    // A duration as hours, minutes and seconds with Chinese unit words, from a duration format
    // such as "h\\:m\\:s"; with `ignoreZero` the pieces that are 0 are left out. Throws
    // std::invalid_argument("second need >=1") below 1 second, and for a format it cannot read.
    static std::string GetShortTimeFormat(int totalSecondCount, std::string_view format,
                                          bool ignoreZero);
    // The digits of the text read as one number (every other character removed); 0 when there
    // are none or they do not fit in 32 bits.
    static int GetPureNumberByString(std::string_view str);
    // Seconds from 1970-01-01 00:00:00 to the local wall-clock time, without time-zone conversion.
    static double GetNowGreenwichTotalSeconds();
    // Milliseconds since the Unix epoch of a local moment.
    static std::int64_t GetTimeStamp(engine::Ticks time);
    // (a - b) in days, with fraction.
    static double DateDiffDay(engine::Ticks a, engine::Ticks b);
    // (a - b) in whole seconds, truncated toward zero.
    static std::int64_t DateDiffSecond(engine::Ticks a, engine::Ticks b);
    // The first 7 UTF-16 units of a UTF-8 name longer than that, else the name; the cut never
    // splits a character (a character needing two units that would straddle the limit is dropped).
    static std::string SubNickName(std::string_view nickName);
    // True with a chance of `prob` percent (0 never, 100 or more always).
    static bool RandomResult(int prob);
    // True when a uniform float from 0 to 1 (both included) is at most `prob`.
    static bool RandomResult(float prob);
    // A uniform integer from `from` to `to`, both included.
    static int RandomRange(int from, int to);
    // The screen height divided by the 1280-pixel reference height.
    static float ScreenPro();
    // Sets the screen height in pixels (the renderer calls it; 1280 until then).
    static void SetScreenHeight(int height);
    // The enumeration value whose number is `value`.
    template <class TEnum>
    static TEnum GetEnumByInt(int value) {
        return static_cast<TEnum>(value);
    }
    // The pattern with each "{n}" replaced by args[n]; other text, and placeholders without an
    // argument, are kept as written.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);
    // A timed routine for a component to start: waits `seconds` of game time, then calls
    // `action` when one is given.
    static engine::Routine DelayInvoke(std::function<void()> action, float seconds);
    // A timed routine for a component to start: waits `seconds` of real time (not affected by
    // the game's time scale), then calls `action` when one is given.
    static engine::Routine DelayInvokeRealtime(std::function<void()> action, double seconds);

private:
    static inline int s_screenHeight = 1280;  // screen height in pixels
};

}  // namespace zeph
