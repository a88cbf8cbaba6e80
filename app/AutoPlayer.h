#pragma once

#include "AutoplayCounts.h"
#include "PlayerKind.h"

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Game;
class GameObject;
}  // namespace engine

namespace zeph {

class DesktopHost;
class PackageItem;
class UIBase;

// A built-in player that plays the real scenes only through pointer and text events, as a person
// would: after every frame it looks at what the scene shows and, at a human pace, queues the next
// taps or drags. In the start scene it answers the real-name panel and the notices; in the main
// scene it plays the tutorial, then merges equal heroes (highest first), buys while there is
// energy, sells the lowest hero when the grid is full, collects red bags and floating rewards,
// visits every activity in turn, waits out the stand-in's videos, and in any window presses the
// offer's buttons (videos and doubles first) before closing it. Windows are handled by what
// their buttons are called, so a window it has never seen is played the same way.
//
// Its kind changes what it takes (see PlayerKind): a no-videos player never presses a video or
// double-prize button and closes every rewarded video at once; a casual player thinks twice as
// long, plays spells of kSpellMinutes with pauses of kPauseMinutes between them (lengths drawn
// from its own generator) and presses each offer with a chance of kCasualTakes. Its choices are
// drawn from a generator of its own, seeded with the session's seed, so a session repeats.
class AutoPlayer {
public:
    // Game seconds between two actions.
    static constexpr double kThinkSeconds = 0.35;
    // Game seconds after a drag: longer than the grid's drag cool-down.
    static constexpr double kDragSeconds = 0.7;
    // Game seconds between two activity visits.
    static constexpr double kActivitySeconds = 40;
    // Game seconds between taps on the buy button without energy (each offers free energy).
    static constexpr double kNoEnergySeconds = 60;
    // Buttons pressed in one window before it is closed.
    static constexpr int kMaxPresses = 6;
    // The legal name and the adult's ID-card number typed into the real-name panel.
    static constexpr std::string_view kName = "自动玩家";
    static constexpr std::string_view kIdNumber = "440304198511200021";
    // A casual player's spells of play and pauses, in game minutes (shortest, longest).
    static constexpr double kSpellMinutes[2] = {3, 8};
    static constexpr double kPauseMinutes[2] = {1, 4};
    // The chance that a casual player presses an offer.
    static constexpr double kCasualTakes = 0.5;

    // A player of this kind over `game`, whose desktop host shows the advertisements, drawing
    // its choices from a generator of `seed`.
    AutoPlayer(engine::Game& game, const DesktopHost& host, PlayerKind kind, std::uint32_t seed);

    // Looks at the scene after the frame that ended at `now` (game seconds) and queues the next
    // action's input when it is due.
    void Act(double now);
    // What it saw and did so far.
    const AutoplayCounts& Counts() const { return _counts; }

private:
    // Counts a window that came up since the last look.
    void ObserveWindow(const UIBase* window);
    // Counts the merge of the last drag once it shows.
    void ObserveMerge();
    // Counts a lost battle level.
    void ObserveLevel();
    // A casual player's pauses: true while one lasts.
    bool Pausing(double now);
    // True when an offer of this worth is to be pressed: never a video for a no-videos player,
    // about half of them for a casual one.
    bool Takes(int worth);
    // A length drawn uniformly between the two game minutes, in game seconds.
    double DrawSeconds(const double (&minutes)[2]);
    // True while an advertisement plays (it is waited out, or closed when it only waits for that).
    bool HandleAd();
    // The start scene: the real-name panel and the notices.
    void PlayStart();
    // A window: its best offer not pressed yet, else its close button.
    void PlayWindow(UIBase& window);
    // The tutorial overlay; false when it is not shown.
    bool PlayTutorial(double now);
    // The grid, the floating rewards and the activities.
    void PlayMain(double now);
    // Drags the highest pair of equal heroes of `cells` together; false when there is none.
    bool Merge(double now, const std::vector<PackageItem*>& cells);
    // Opens the next activity whose window exists; false when none could be opened now.
    bool VisitActivity();
    // Drags the lowest hero of `cells` onto the sell area; false when there is none.
    bool Sell(double now, const std::vector<PackageItem*>& cells);
    // Taps an object when the pointer would hit it; false when something covers it.
    bool Press(const engine::GameObject& object);
    // The object at a path, or nullptr.
    engine::GameObject* Find(std::string_view path) const;
    // True when the object at a path exists and is shown.
    bool Shown(std::string_view path) const;

    engine::Game& _game;       // the game played
    const DesktopHost& _host;  // shows the advertisements
    PlayerKind _kind;          // what it takes
    std::mt19937 _choices;     // its own draws
    AutoplayCounts _counts;    // what was seen and done
    double _pauseAt = -1;      // a casual player's next pause (-1: not drawn yet)
    double _pauseEnds = 0;     // the end of its pause under way
    bool _failShown = false;   // the battle's failure effect showed at the last look
    double _next = 0;          // when the next action is due
    double _nextActivity = AutoPlayer::kActivitySeconds;  // when the next visit is due
    double _nextNoEnergyBuy = 0;                          // when a buy without energy may be tried
    std::size_t _activity = 0;                            // the next activity to visit
    const UIBase* _lastWindow = nullptr;                  // the window seen at the last look
    std::map<std::string, std::set<std::string>> _pressed;  // per window: buttons pressed
    bool _typedIdentity = false;                            // the real-name panel was answered
    const PackageItem* _mergeTarget = nullptr;              // the cell the last merge drag aimed at
    int _mergeLevel = 0;                                    // that cell's level before the drag
};

}  // namespace zeph
