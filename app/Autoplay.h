#pragma once

#include "AppOptions.h"

namespace engine {
class Game;
class SteppedClock;
}  // namespace engine

namespace zeph {

class DesktopHost;
class LocalServices;

// An autoplay session: the built-in player plays the loaded game on the fixed 1/60 s step for
// the asked number of game minutes, as fast as the processor allows, and the session's economy
// is sampled every game minute. The frames run through a FixedStepLoop, so the clock waits in
// wall time for every request under way and the services' answers land in the same frame on
// every run; the game clock moves with the frames. The yuan cashed out are the payments in the
// local services' ledger.
class Autoplay {
public:
    // A session over `game`, whose first scene is loaded, with the autoplay flags of `options`;
    // `clock` moves with its frames, `host` shows its advertisements and `services` keeps the
    // ledger of its payments.
    Autoplay(engine::Game& game, const AppOptions& options, engine::SteppedClock& clock,
             const DesktopHost& host, const LocalServices& services);

    // Plays the session, prints its speed and writes the report when one is asked for; false
    // (said on stderr) when the report cannot be written.
    bool Run();

private:
    engine::Game& _game;             // the game played
    AppOptions _options;             // minutes, seed, player kind and report folder
    engine::SteppedClock& _clock;    // the game clock
    const DesktopHost& _host;        // the advertisements
    const LocalServices& _services;  // the ledger
};

}  // namespace zeph
