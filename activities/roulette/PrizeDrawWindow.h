#pragma once

#include "activities/roulette/RouletteDraw.h"
#include "config/tables/RouletteConfig.h"
#include "ui/ActivityWindow.h"

#include <cstdint>
#include <optional>
#include <random>

namespace engine {
class GameObject;
}

namespace zeph {

class LocalizationManager;
class PlayerData;
struct RouletteData;

// Base of the two windows that spend the roulette's draws (the wheel and the lucky draw): the
// draw request with its rewarded video, the draw start that counts the draw before anything
// moves, the input block (BigMask) while the motion runs, and the prize hand-out at its end.
// The windows add the motion and their redraw.
class PrizeDrawWindow : public ActivityWindow {
public:
    // The managers the draw windows use: the window manager, the host bridge, texts, sounds and
    // the records (the draw saves them).
    std::span<const ManagerNeed> NeededManagers() const override;
    engine::GameObject* BigMask = nullptr;  // blocks input while shown

    // Draws the prizes with a generator of this seed from now on (tests); by default the draws
    // come from the game's shared generator.
    void SeedDraws(std::uint32_t seed) { _generator.emplace(seed); }
    // True while a draw runs, from its start to its prize.
    virtual bool Drawing() const = 0;
    // The back action: closes the window, but not while a draw runs (the prize is on its way).
    void OnBack() override;

protected:
    // Takes the player record, its roulette counters, the localisation and the draw rules.
    void TakeRecord();
    // The draw request: nothing while a draw runs; without draws left the tip
    // "roulette_nocount"; when the draw needs a rewarded video, it starts only when the video
    // pays; otherwise it starts at once.
    void RequestDraw();
    // The end of the motion: the mask hidden, the prize's pop-up opened, the draw's experience
    // and task count granted, the window redrawn.
    void HandOut();
    // Shows or hides BigMask (nothing without one).
    void SetMask(bool shown);
    // The draws left in this period (0 without a record).
    int DrawsLeft();

    // Starts the window's motion towards the drawn prize.
    virtual void BeginMotion(const RouletteConfig& prize) = 0;
    // Shows the draws left after a draw started.
    virtual void ShowCount() = 0;
    // Redraws the window from the record.
    virtual void BindValue() = 0;

    PlayerData* _player = nullptr;              // the player record
    RouletteData* _rouletteData = nullptr;      // its roulette counters
    const LocalizationManager* Lang = nullptr;  // localised texts
    std::optional<RouletteDraw> _draw;          // the draw rules over the record
    std::optional<RouletteConfig> _randReward;  // the prize of the draw under way

private:
    // The draw start: mask, count and save, the count shown, the prize drawn, the motion
    // started, the "turntable" sound.
    void StartDraw();

    std::optional<std::mt19937> _generator;  // the seeded generator, when one was given
};

}  // namespace zeph
