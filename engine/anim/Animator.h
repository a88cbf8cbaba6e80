#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Graphic;

// Plays the named states of an animator controller on its object and the descendants the tracks
// name. Track values are relative to the values the properties had when the state began: x, y
// and rotation are added, scales and alpha (of the object's first Image or Text) multiplied. When
// a new state begins, properties the animation set and nobody changed since go back to those
// values first. The default state begins each time the component is enabled. Runs on game time.
class Animator : public Component {
public:
    std::string controller;  // resource path of the controller, loaded on Awake ("anim/x.json")
    float speed = 1;         // playback speed factor

    // Begins a state at a normalised time (0: its start), also when it is the current state.
    // False (and a logged warning) when there is no controller or no such state.
    bool Play(std::string_view state, float normalizedTime = 0);
    // The current state's name ("" without a controller).
    std::string CurrentState() const;
    // True when the current state has this name.
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    // Seconds played of the current state divided by its duration: 0 at its start, 1 at its end,
    // beyond 1 once a one-shot state has ended (a looped state's integer part counts its loops).
    float NormalizedTime() const;
    // True when the controller has a state of this name.
    bool HasState(std::string_view state) const;
    // The controller in use; nullptr when none could be loaded.
    const AnimatorController* Controller() const { return _controller.get(); }
    // Uses this controller from now on and begins its default state (tests, code-built objects).
    void SetController(std::shared_ptr<const AnimatorController> controller);

protected:
    // Loads the controller.
    void Awake() override;
    // Begins the default state.
    void OnEnable() override;
    // Advances the current state and writes its values.
    void Update(float deltaTime) override;

private:
    // One animated value of one object.
    enum class Channel : std::uint8_t { X, Y, ScaleX, ScaleY, Rotation, Alpha };
    // A value the animator writes, with the value to return to.
    struct Binding {
        Handle<GameObject> target;     // the object written
        Channel channel = Channel::X;  // the value written
        float base = 0;                // the value when the state began
        float applied = 0;             // the value last written by the animator
    };
    // Enters a state `elapsed` seconds in, restoring what the previous state wrote.
    void Begin(const AnimationClip& state, float elapsed);
    // Writes the current state's values at the current time.
    void Apply();
    // An object a track animates, with its first Graphic (whose alpha the track may write).
    struct Target {
        Handle<GameObject> object;  // the object; empty when the track's path names nothing
        Handle<Graphic> graphic;    // its first Graphic, if any
    };
    // The binding of one value, made (with the value as it is now as base) when new.
    Binding& BindingFor(GameObject& target, Channel channel, const Graphic* graphic);
    // The object a track animates; nullptr when its path names nothing.
    GameObject* TargetOf(const TweenTrack& track) const;
    // The objects the current state's tracks animate, by track, looked up again only when the
    // state or the hierarchy (names, parents, order, components) changed since.
    const std::vector<Target>& Targets();
    // The current value of a channel; `graphic` is the target's first Graphic (alpha).
    static float Read(const GameObject& target, Channel channel, const Graphic* graphic);
    // Sets a channel's value; `graphic` is the target's first Graphic (alpha).
    static void Write(GameObject& target, Channel channel, float value, Graphic* graphic);

    std::shared_ptr<const AnimatorController> _controller;  // the states; nullptr when none
    const AnimationClip* _state = nullptr;                  // the current state
    float _elapsed = 0;                                     // seconds played of it
    std::vector<Binding> _bindings;                         // every value written so far
    std::vector<Target> _targets;                           // Targets(), by track of the state
    const AnimationClip* _targetsOf = nullptr;              // the state _targets belong to
    std::uint64_t _targetsVersion = 0;  // the hierarchy version they were found in
};

}  // namespace engine
