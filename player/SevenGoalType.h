#pragma once

namespace zeph {

// Kinds of seven-day goal: the type of a seven-day table row and of a stored goal.
struct SevenGoalType {
    static constexpr int Ad = 1;             // the video a goal of this kind offers
    static constexpr int MaxLevel = 2;       // a new top hero level (counts on every day)
    static constexpr int WinPhoneSign = 3;   // nothing counts it
    static constexpr int Roulette = 4;       // a roulette or lucky-draw start
    static constexpr int DropRedPocket = 5;  // a money gain of kind Board
    static constexpr int Sign = 6;           // a sign-in
    static constexpr int Compose = 7;        // a merge
    static constexpr int Enemy = 8;          // an enemy killed
    static constexpr int Level = 9;          // a new top hero level
    static constexpr int DH = 10;            // a turn of the win-a-phone turntable
};

}  // namespace zeph
