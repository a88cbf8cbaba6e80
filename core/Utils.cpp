/*
 * Turns numbers, cash amounts and durations into display text, and adds tick arithmetic, random
 * rolls, placeholder filling and delayed calls. Rmb and the abbreviated branch of GetString first
 * write the float as its shortest decimal text, then cut or round the digits of that text, so the
 * result follows the decimal value and not the binary one. GetShortTimeFormat lets FormatDuration
 * write the numbers and then splits that text at its colons to add the unit words. The one value
 * the class holds is the screen height, which SetScreenHeight stores and ScreenPro reads.
 */
#include "core/Utils.h"

#include "engine/math/SaturatingMath.h"
#include "engine/random/Random.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace zeph {

namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr engine::Ticks kUnixEpochTicks = 621'355'968'000'000'000;
// Counted in UTF-16 units, so a character outside the basic plane takes two of the seven.
constexpr int kMaxNickNameUnits = 7;

// The shortest fixed-point text that reads back as the same float ("0.53", "1250").
std::string ShortestFixed(float value) {
    // Large enough for any float in fixed notation: the largest has 39 integer digits and the
    // smallest fewer than 50 characters, which is why the result's error code is not examined.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

// Splits a non-negative fixed-point text into its integer digits and its fraction digits.
std::pair<std::string, std::string> SplitDecimal(const std::string& text) {
    // "0.53" gives "0" and "53"; "1250" has no point and gives "1250" and an empty fraction.
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return {text, ""};
    }
    return {text.substr(0, point), text.substr(point + 1)};
}

// False for "inf" and "nan", which to_chars writes for non-finite floats; the two decimal helpers
// then hand such text back untouched.
bool IsDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A non-negative fixed-point text cut to `decimals` fraction digits (zeros added as needed).
std::string TruncateDecimals(const std::string& text, std::size_t decimals) {
    auto [whole, fraction] = SplitDecimal(text);
    if (!IsDigits(whole)) {
        return text;
    }
    // Resizing both cuts and pads: with two decimals "539" becomes "53", "5" becomes "50" and an
    // empty fraction becomes "00".
    fraction.resize(decimals, '0');
    return whole + "." + fraction;
}

// A non-negative fixed-point text rounded to `decimals` fraction digits, a midpoint going up.
std::string RoundHalfUpDecimals(const std::string& text, std::size_t decimals) {
    auto [whole, fraction] = SplitDecimal(text);
    if (!IsDigits(whole)) {
        return text;
    }
    // The first dropped digit alone decides, and it must be read before the resize removes it.
    // With one decimal, "1.25" has '5' there and becomes "1.3", while "1.249" becomes "1.2".
    const bool roundUp = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    // The point is left out while adding one, so a carry can run from the fraction into the
    // integer digits.
    std::string digits = whole + fraction;
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        // Every digit was 9, so the number grows by one place: "999.95" to one decimal goes from
        // "9999" to "0000" and then "10000", which is shown as "1000.0".
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    // The point is placed by counting from the end, which stays correct when the carry has added a
    // digit in front.
    return digits.substr(0, digits.size() - decimals) + "." +
           digits.substr(digits.size() - decimals);
}

std::string WithSign(bool negative, const std::string& text) {
    return negative ? "-" + text : text;
}

// The float's general text with up to 7 significant digits ("999.9", "1E-05").
std::string GeneralText(float value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 7);
    std::string text(buffer.data(), result.ptr);
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        text[e] = 'E';
    }
    return text;
}

// One field of a duration format, zero-padded to the number of pattern letters.
std::string DurationField(int value, std::size_t letters, std::size_t maxLetters) {
    // The letter count is a minimum width, not a maximum: 5 with "hh" gives "05", while 12 with
    // "h" still gives "12". Only a run of letters longer than the limit is refused.
    if (letters > maxLetters) {
        throw std::invalid_argument("invalid duration format");
    }
    std::string text = std::to_string(value);
    if (text.size() < letters) {
        text.insert(0, letters - text.size(), '0');
    }
    return text;
}

// A duration written with a format of d (days), h (hours of the day), m (minutes), s (seconds)
// and backslash-escaped literal characters, e.g. "h\\:m\\:s".
std::string FormatDuration(int totalSeconds, std::string_view format) {
    // Each field is what remains after the larger units are taken out: 3 661 seconds split into 0
    // days, 1 hour, 1 minute and 1 second.
    const int days = totalSeconds / 86'400;
    const int hours = totalSeconds / 3'600 % 24;
    const int minutes = totalSeconds / 60 % 60;
    const int seconds = totalSeconds % 60;
    std::string text;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        // The character after a backslash is copied as it stands, even if it is a pattern letter.
        // A backslash at the very end has nothing to escape and throws.
        if (c == '\\') {
            if (i + 1 >= format.size()) {
                throw std::invalid_argument("invalid duration format");
            }
            text += format[i + 1];
            i += 2;
            continue;
        }
        // A run of the same letter forms one field, so "hh" is a single two-digit hour and not two
        // hours.
        std::size_t letters = 1;
        while (i + letters < format.size() && format[i + letters] == c) {
            ++letters;
        }
        switch (c) {
            case 'd':
                text += DurationField(days, letters, 8);
                break;
            case 'h':
                text += DurationField(hours, letters, 2);
                break;
            case 'm':
                text += DurationField(minutes, letters, 2);
                break;
            case 's':
                text += DurationField(seconds, letters, 2);
                break;
            // Separators must be escaped; a bare ':' ends up here and throws.
            default:
                throw std::invalid_argument("invalid duration format");
        }
        i += letters;
    }
    return text;
}

}  // namespace

std::string Utils::GetString(float value) {
    struct Band {
        float from;
        float divisor;
        const char* letter;
    };
    // Ordered from largest to smallest, because the loop takes the first band the value reaches.
    // In another order 2 000 000 could stop at K.
    static constexpr std::array<Band, 6> kBands{{{1e18f, 1e18f, "G"},
                                                 {1e15f, 1e15f, "P"},
                                                 {1e12f, 1e12f, "T"},
                                                 {1e9f, 1e9f, "B"},
                                                 {1e6f, 1e6f, "M"},
                                                 {1e3f, 1e3f, "K"}}};
    for (const Band& band : kBands) {
        if (value >= band.from) {
            // The band is chosen before rounding. 1 250 is divided to 1.25, rounded up at the
            // midpoint and shown as "1.3K".
            return RoundHalfUpDecimals(ShortestFixed(value / band.divisor), 1) + band.letter;
        }
    }
    // Negative values reach no band, so they are written here without a letter whatever their
    // size.
    return GeneralText(value);
}

std::string Utils::Rmb(float rmb) {
    // The sign is taken off first because the digit helpers accept only non-negative text, and it
    // is put back afterwards. Cutting the magnitude is what makes the truncation go toward zero.
    return WithSign(rmb < 0.0f, TruncateDecimals(ShortestFixed(std::fabs(rmb)), 2));
}

std::string Utils::RmbFromCoins(std::int64_t coins) {
    // Negating in unsigned arithmetic also covers the lowest 64-bit value, whose magnitude does
    // not fit in the signed type.
    const std::uint64_t magnitude =
        coins < 0 ? 0 - static_cast<std::uint64_t>(coins) : static_cast<std::uint64_t>(coins);
    // 10 000 coins make a yuan, so 100 make a cent: 5 300 coins are 53 cents, split below into "0"
    // and "53". A single digit such as 5 cents needs the leading zero to read "05".
    const std::uint64_t cents = magnitude / 100;
    std::string fraction = std::to_string(cents % 100);
    if (fraction.size() < 2) {
        fraction.insert(0, "0");
    }
    return WithSign(coins < 0, std::to_string(cents / 100) + "." + fraction);
}

std::int64_t Utils::CoinsFromYuan(float yuan) {
    // Must come before the clamp and the rounding, since NaN passes through a clamp and has no
    // integer result.
    if (!std::isfinite(yuan)) {
        return 0;
    }
    // Held inside the 64-bit range, which the largest float amounts pass.
    constexpr double kLimit = 9.0e18;
    // The product is formed in double and then rounded, which removes the float's error: 0.3f is
    // slightly above 0.3 and gives about 3000.0001, hence 3 000.
    const double coins = std::clamp(static_cast<double>(yuan) * kCoinsPerYuan, -kLimit, kLimit);
    return static_cast<std::int64_t>(std::llround(coins));
}

std::string Utils::GetShortTimeFormat(int totalSecondCount, std::string_view format,
                                      bool ignoreZero) {
    if (totalSecondCount < 1) {
        throw std::invalid_argument("second need >=1");
    }
    // Units go by position, not by pattern letter: the first piece is labelled as hours, the
    // second as minutes, the third as seconds. The format therefore has to list the fields in that
    // order, separated by colons; further pieces get no unit.
    static constexpr std::array<std::string_view, 3> kUnits{"小时", "分钟", "秒"};
    const std::string text = FormatDuration(totalSecondCount, format);
    std::string result;
    std::size_t pieceIndex = 0;
    // The index advances for skipped pieces too, so the units stay aligned. 3 605 seconds with
    // "h\\:m\\:s" give "1:0:5", and with ignoreZero the result is "1小时5秒".
    for (std::size_t start = 0; start <= text.size(); ++pieceIndex) {
        const std::size_t end = std::min(text.find(':', start), text.size());
        const std::string_view piece = std::string_view(text).substr(start, end - start);
        // Only the exact text "0" is left out; a padded "00" from a two-letter field is kept.
        if (!(ignoreZero && piece == "0")) {
            result += piece;
            if (pieceIndex < kUnits.size()) {
                result += kUnits[pieceIndex];
            }
        }
        start = end + 1;
    }
    return result;
}

int Utils::GetPureNumberByString(std::string_view str) {
    std::string digits;
    for (const char c : str) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    int value = 0;
    // An empty digit string and a number too large for int both set an error code and give 0. A
    // minus sign was dropped above, so "-12a3" reads as 123.
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return result.ec == std::errc{} ? value : 0;
}

double Utils::GetNowGreenwichTotalSeconds() {
    // The epoch is subtracted while both values are still integers, so only the much smaller
    // difference is rounded to double.
    return static_cast<double>(engine::Clock::Now() - kUnixEpochTicks) /
           static_cast<double>(engine::Clock::kTicksPerSecond);
}

std::int64_t Utils::GetTimeStamp(engine::Ticks time) {
    // The epoch is taken in local time to match the local argument, so the zone offset cancels
    // out; 10 000 ticks make a millisecond.
    return engine::SaturatingMath::Subtract(time, engine::Clock::UnixEpochInLocalTime()) / 10'000;
}

double Utils::DateDiffDay(engine::Ticks a, engine::Ticks b) {
    return static_cast<double>(engine::SaturatingMath::Subtract(a, b)) /
           static_cast<double>(engine::Clock::kTicksPerDay);
}

std::int64_t Utils::DateDiffSecond(engine::Ticks a, engine::Ticks b) {
    return engine::SaturatingMath::Subtract(a, b) / engine::Clock::kTicksPerSecond;
}

std::string Utils::SubNickName(std::string_view nickName) {
    int units = 0;
    std::size_t cut = 0;
    for (std::size_t pos = 0; pos < nickName.size();) {
        const engine::Utf8::Char c = engine::Utf8::Decode(nickName, pos);
        units += engine::Utf8::Utf16Units(c.codePoint);
        // The cut moves only while the whole character still fits. After six one-unit letters, a
        // two-unit character raises the count to 8 and the cut stays behind the sixth letter.
        if (units <= kMaxNickNameUnits) {
            cut = pos + c.length;
        }
        pos += c.length;
    }
    return std::string(units > kMaxNickNameUnits ? nickName.substr(0, cut) : nickName);
}

// This overload takes percent and the float one a fraction, so RandomResult(1) succeeds once in a
// hundred while RandomResult(1.0f) always does. A double argument is ambiguous and does not
// compile.
bool Utils::RandomResult(int prob) {
    return engine::Random::RangeExclusive(0, 100) < prob;
}

bool Utils::RandomResult(float prob) {
    return engine::Random::RangeFloat(0.0f, 1.0f) <= prob;
}

int Utils::RandomRange(int from, int to) {
    return engine::Random::RangeInclusive(from, to);
}

float Utils::ScreenPro() {
    return static_cast<float>(s_screenHeight) / 1280.0f;
}

void Utils::SetScreenHeight(int height) {
    s_screenHeight = height;
}

// Inserted arguments are not scanned again, so braces inside them stay as they are.
std::string Utils::Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            std::size_t index = 0;
            if (close != std::string_view::npos && close > i + 1) {
                const auto result =
                    std::from_chars(pattern.data() + i + 1, pattern.data() + close, index);
                // The whole text between the braces must be a number within the argument list;
                // "{0:x}", "{}" and "{a}" fail.
                if (result.ec == std::errc{} && result.ptr == pattern.data() + close &&
                    index < args.size()) {
                    text += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a failed placeholder only the brace is copied and scanning resumes right behind
        // it, so "{{0}" still fills in the inner "{0}".
        text += pattern[i];
        ++i;
    }
    return text;
}

// The action is taken by value, so it is kept in the coroutine's frame and outlives the caller's
// copy during the wait.
engine::Routine Utils::DelayInvoke(std::function<void()> action, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (action) {
        action();
    }
}

engine::Routine Utils::DelayInvokeRealtime(std::function<void()> action, double seconds) {
    co_await engine::WaitRealtime(seconds);
    if (action) {
        action();
    }
}

}  // namespace zeph
