// Timed routines against the fixed 1/60 s clock: waits, invokes, stopping and ownership.
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using engine::Game;
using engine::GameObject;
using engine::Routine;

namespace {

struct Host : engine::Component {};

// Records the frame numbers at which it resumes after each wait.
Routine Stamps(std::function<engine::Wait()> wait, int count, std::vector<std::int64_t>* frames) {
    // The wait factory is taken by value and so lives in the coroutine's own frame, but `frames`
    // is a bare pointer: the vector must still exist whenever the routine resumes.
    for (int i = 0; i < count; ++i) {
        // The factory is called anew in each round, so every wait is measured from the previous
        // resume and not from the start.
        co_await wait();
        frames->push_back(engine::Time::FrameCount());
    }
}

// A game with one object carrying a component that owns the routines.
struct Fixture {
    // Members are initialised in declaration order, and each one below is made from the one above
    // it, so the order must stay.
    Game game;
    GameObject* object = game.Scenes().Active().CreateObject("Owner");
    Host* host = object->AddComponent<Host>();
};

}  // namespace

TEST(RoutineTiming, WaitsResumeOnTheExpectedFrames) {
    struct Case {
        const char* what;
        std::function<engine::Wait()> wait;
        std::vector<std::int64_t> frames;  // frames of the first three resumes
    };
    // At 60 frames a second, 1 s is 60 frames, 0.5 s is 30 and 0.3 s is 18. Later entries are
    // multiples of the first, so a wait that overshot by one frame, say through rounding in the
    // summed frame times, would show up and grow with each round.
    const std::vector<Case> cases = {
        {"next frame", [] { return engine::NextFrame(); }, {1, 2, 3}},
        {"end of frame", [] { return engine::EndOfFrame(); }, {1, 2, 3}},
        {"zero seconds", [] { return engine::WaitSeconds(0); }, {1, 2, 3}},
        {"one second", [] { return engine::WaitSeconds(1); }, {60, 120, 180}},
        {"half a second real time", [] { return engine::WaitRealtime(0.5); }, {30, 60, 90}},
        {"0.3 s (not a frame multiple)", [] { return engine::WaitSeconds(0.3); }, {18, 36, 54}},
    };
    for (const Case& c : cases) {
        // A new game for each case restarts the frame count, which the expected numbers rely on;
        // the 200 frames run below cover the longest case, ending at 180.
        Fixture f;
        std::vector<std::int64_t> frames;
        f.host->StartRoutine(Stamps(c.wait, 3, &frames));
        f.game.RunFixed(200);
        EXPECT_EQ(frames, c.frames) << c.what;
    }
}

TEST(RoutineTiming, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    Fixture f;
    std::vector<std::int64_t> game;
    std::vector<std::int64_t> real;
    // At half scale a frame adds 1/120 s of game time, so one game second takes 120 frames while a
    // real one still takes 60.
    engine::Time::SetTimeScale(0.5f);
    f.host->StartRoutine(Stamps([] { return engine::WaitSeconds(1); }, 1, &game));
    f.host->StartRoutine(Stamps([] { return engine::WaitRealtime(1); }, 1, &real));
    f.game.RunFixed(130);
    EXPECT_EQ(game, (std::vector<std::int64_t>{120}));
    EXPECT_EQ(real, (std::vector<std::int64_t>{60}));
}

TEST(RoutineTiming, LongFramesAreClampedForGameTime) {
    Fixture f;
    std::vector<std::int64_t> frames;
    f.host->StartRoutine(Stamps([] { return engine::WaitSeconds(1); }, 1, &frames));
    f.game.Step(5.0);  // a stall counts as at most a third of a second of game time
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), engine::Time::kDefaultMaxDeltaTime);
    EXPECT_TRUE(frames.empty());
    // Each 5 s frame adds only 1/3 s of game time, so the 1 s wait ends on the third frame
    // counting the one stepped above, and the fourth adds nothing.
    f.game.RunFixed(3, 5.0);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{3}));
}

TEST(RoutineTiming, InvokeAndInvokeRepeating) {
    Fixture f;
    std::vector<std::int64_t> once;
    std::vector<std::int64_t> repeated;
    f.host->Invoke([&] { once.push_back(engine::Time::FrameCount()); }, 0.5f);
    f.host->InvokeRepeating([&] { repeated.push_back(engine::Time::FrameCount()); }, 1.0f, 0.5f);
    // The single call is due at 0.5 s, frame 30. The repeating one first runs after its 1 s delay,
    // frame 60, and then every 30 frames; frame 121 lies just past its third call.
    f.game.RunFixed(121);
    EXPECT_EQ(once, (std::vector<std::int64_t>{30}));
    EXPECT_EQ(repeated, (std::vector<std::int64_t>{60, 90, 120}));
    // The single call has already run, so it is the repeating one that still counts as pending.
    EXPECT_TRUE(f.host->IsInvoking());
    f.host->CancelInvoke();
    EXPECT_FALSE(f.host->IsInvoking());
    // Without the cancel, these 60 frames would have held two more calls, at frames 150 and 180.
    f.game.RunFixed(60);
    EXPECT_EQ(repeated.size(), 3u);

    engine::LogCapture log;
    // A repeat time of 0 is refused with a false handle and an error in the log, rather than being
    // scheduled.
    EXPECT_FALSE(f.host->InvokeRepeating([] {}, 0, 0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "repeat time above 0"));
}

TEST(RoutineTiming, StopByHandleAndByName) {
    Fixture f;
    std::vector<std::int64_t> a;
    std::vector<std::int64_t> b;
    std::vector<std::int64_t> c;
    auto every = [] { return engine::NextFrame(); };
    const engine::RoutineHandle first = f.host->StartRoutine(Stamps(every, 100, &a), "a");
    f.host->StartRoutine(Stamps(every, 100, &b), "blink");
    // Two routines share one name on purpose: stopping by name must end both of them.
    f.host->StartRoutine(Stamps(every, 100, &c), "blink");
    f.game.RunFixed(2);
    f.host->StopRoutine(first);
    f.host->StopRoutine("blink");
    // The handle reports the stop at once, before another frame has run.
    EXPECT_FALSE(f.host->IsRoutineRunning(first));
    f.game.RunFixed(5);
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(b.size(), 2u);
    EXPECT_EQ(c.size(), 2u);
    EXPECT_EQ(f.game.Routines().Count(), 0);
    f.host->StopRoutine(first);  // stopping an ended routine does nothing
}

TEST(RoutineTiming, RoutinesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
    Fixture f;
    std::vector<std::int64_t> frames;
    auto every = [] { return engine::NextFrame(); };
    f.host->StartRoutine(Stamps(every, 100, &frames));
    f.game.RunFixed(3);
    // The object is active again before the next frame, so a routine that merely paused while
    // inactive would go on and add frames 4 to 6.
    f.object->SetActive(false);
    f.object->SetActive(true);
    f.game.RunFixed(3);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3})) << "deactivation ended the routine";

    engine::LogCapture log;
    f.object->SetActive(false);
    // Starting on an inactive object gives a false handle and logs an error, and the routine never
    // reaches its first resume.
    EXPECT_FALSE(f.host->StartRoutine(Stamps(every, 1, &frames)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is inactive"));
    f.object->SetActive(true);

    f.host->StartRoutine(Stamps(every, 100, &frames));
    // Destruction does not cut the routine off at once: it resumes once more in the next frame,
    // which makes 3 + 1 = 4 entries.
    f.object->Destroy();
    f.game.RunFixed(3);
    EXPECT_EQ(frames.size(), 4u) << "ran in the frame of the destroy, then ended";
    EXPECT_EQ(f.game.Routines().Count(), 0);
}

TEST(RoutineTiming, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
    Fixture f;
    int after = 0;
    // The object and counter are passed as parameters, which are copied into the coroutine's
    // frame; captures would stay in the lambda object and be valid only as long as it exists.
    auto selfStop = [](GameObject* object, int* counter) -> Routine {
        co_await engine::NextFrame();
        object->SetActive(false);  // ends this very routine, which is running now
        ++*counter;                // still runs up to the next wait
        co_await engine::NextFrame();
        ++*counter;
    };
    f.host->StartRoutine(selfStop(f.object, &after));
    f.game.RunFixed(5);
    // The second increment lies behind a wait that never resumes, so the count stays at 1.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(f.game.Routines().Count(), 0);
}

TEST(RoutineTiming, ExceptionEndsTheRoutineWithALog) {
    Fixture f;
    auto failing = []() -> Routine {
        // Waiting first makes the exception surface when a frame resumes the routine, where the
        // scheduler has to catch it, log it with the routine's and owner's names, and drop the
        // routine.
        co_await engine::NextFrame();
        throw std::runtime_error("wave data broken");
    };
    engine::LogCapture log;
    f.host->StartRoutine(failing(), "spawn");
    f.game.RunFixed(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "routine 'spawn' of 'Owner' failed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "wave data broken"));
    EXPECT_EQ(f.game.Routines().Count(), 0);
}

TEST(RoutineTiming, WaitUntilResumesInTheFirstFrameTheConditionHolds) {
    Fixture f;
    bool ready = false;
    std::vector<std::int64_t> frames;
    // `ready` is captured by reference, so the condition sees the change made between frames 4 and
    // 5 and the routine resumes in frame 5 itself.
    f.host->StartRoutine(
        Stamps([&] { return engine::WaitUntil([&] { return ready; }); }, 1, &frames));
    f.game.RunFixed(4);
    ready = true;
    f.game.RunFixed(2);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{5}));
}
