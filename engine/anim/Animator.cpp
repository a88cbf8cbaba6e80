/*
 * Plays one controller state at a time by writing positions, scales, rotation and alpha onto scene
 * objects, computing each value from a remembered base and not from the last frame's result. Begin
 * enters a state: it settles the bindings left by earlier states, stores the new state and applies
 * its pose at once; Update then advances the elapsed time and calls Apply again. Apply takes its
 * objects from the Targets cache and its bases from BindingFor. The current state is a pointer
 * into the controller, so it must be dropped whenever _controller is replaced.
 */
#include "engine/anim/Animator.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace engine {

namespace {

// True when the value is still the one the animator wrote (no one changed it since).
bool Unchanged(float current, float applied) {
    return std::fabs(current - applied) < 1e-4f;
}

}  // namespace

void Animator::Awake() {
    // With an empty path, a controller already given through SetController is kept.
    if (!controller.empty()) {
        _controller = AnimatorController::Load(controller);
    }
}

void Animator::OnEnable() {
    if (_controller) {
        Begin(_controller->DefaultState(), 0);
    }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    _controller = std::move(newController);
    // The old state belonged to the old controller, which may be freed now. With a null controller
    // this also makes Update do nothing, and the animated values stay as last written.
    _state = nullptr;
    _targetsOf = nullptr;  // a new controller's state may sit where an old one's was
    if (_controller) {
        Begin(_controller->DefaultState(), 0);
    }
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    const AnimationClip* clip = _controller ? _controller->Find(state) : nullptr;
    if (!clip) {
        Log::Warning("Animator on " + Object().Name() + " has no state \"" + std::string(state) +
                     "\"");
        return false;
    }
    Begin(*clip, std::isfinite(normalizedTime) ? normalizedTime * clip->Duration() : 0);
    return true;
}

std::string Animator::CurrentState() const {
    return _state ? _state->Name() : std::string();
}

float Animator::NormalizedTime() const {
    return _state ? _elapsed / _state->Duration() : 0;
}

bool Animator::HasState(std::string_view state) const {
    return _controller && _controller->Find(state);
}

void Animator::Update(float deltaTime) {
    if (!_state) {
        return;
    }
    // The total is not wrapped here; LocalTime maps it into the clip, so NormalizedTime can count
    // loops: 3 seconds into a 2 second clip gives 1.5.
    _elapsed += deltaTime * speed;
    Apply();
}

void Animator::Begin(const AnimationClip& state, float elapsed) {
    // Undo what the previous state wrote (unless someone changed it), and take the values as
    // they are now as the base of the new state.
    std::erase_if(_bindings, [](const Binding& b) { return !b.target; });
    // Bindings with an empty target were erased above, so the handle can be dereferenced.
    for (Binding& binding : _bindings) {
        GameObject& target = *binding.target.Get();
        Graphic* graphic =
            binding.channel == Channel::Alpha ? target.GetComponent<Graphic>() : nullptr;
        const float current = Read(target, binding.channel, graphic);
        // With base 10 and 15 last written, a value still at 15 goes back to 10, while one that
        // other code moved to 40 makes 40 the new base.
        if (Unchanged(current, binding.applied)) {
            Write(target, binding.channel, binding.base, graphic);
        } else {
            binding.base = current;
        }
        // Keeps the comparison valid for a value the new state does not animate: the next Begin
        // then checks it against the base, not an old animated value.
        binding.applied = binding.base;
    }
    _state = &state;
    _elapsed = elapsed;
    Apply();
}

void Animator::Apply() {
    const float time = _state->LocalTime(_elapsed, _state->Loop());
    const std::vector<TweenTrack>& tracks = _state->Tracks();
    const std::vector<Target>& targets = Targets();
    // Tracks and targets share their index. Two tracks on the same channel do not add up: both
    // start from the base, so the later one wins.
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const TweenTrack& track = tracks[i];
        GameObject* target = targets[i].object.Get();
        if (!target) {
            continue;
        }
        Graphic* graphic = targets[i].graphic.Get();
        const float value = track.Evaluate(time);
        auto set = [&](Channel channel, bool additive) {
            Binding& binding = BindingFor(*target, channel, graphic);
            // Starting from the base keeps frames from accumulating: base 10 with track values 5
            // and then 7 gives 15 and then 17, not 22.
            binding.applied = additive ? binding.base + value : binding.base * value;
            Write(*target, channel, binding.applied, graphic);
        };
        // Scale drives both axes through separate bindings, so uneven proportions survive: a base
        // of (2, 1) at 1.5 becomes (3, 1.5).
        switch (track.Property()) {
            case TweenProperty::X:
                set(Channel::X, true);
                break;
            case TweenProperty::Y:
                set(Channel::Y, true);
                break;
            case TweenProperty::Scale:
                set(Channel::ScaleX, false);
                set(Channel::ScaleY, false);
                break;
            case TweenProperty::ScaleX:
                set(Channel::ScaleX, false);
                break;
            case TweenProperty::ScaleY:
                set(Channel::ScaleY, false);
                break;
            case TweenProperty::Rotation:
                set(Channel::Rotation, true);
                break;
            case TweenProperty::Alpha:
                set(Channel::Alpha, false);
                break;
        }
    }
}

Animator::Binding& Animator::BindingFor(GameObject& target, Channel channel,
                                        const Graphic* graphic) {
    for (Binding& binding : _bindings) {
        if (binding.channel == channel && binding.target.Get() == &target) {
            return binding;
        }
    }
    // Read before the first write, so the base is the value from before the animation. The
    // returned reference holds only until the next call, since push_back may move the bindings.
    const float current = Read(target, channel, graphic);
    _bindings.push_back({Handle<GameObject>(&target), channel, current, current});
    return _bindings.back();
}

GameObject* Animator::TargetOf(const TweenTrack& track) const {
    return track.Target().empty() ? &Object() : Object().Find(track.Target());
}

const std::vector<Animator::Target>& Animator::Targets() {
    // States are compared by address, which is why SetController resets _targetsOf.
    if (_targetsOf != _state || _targetsVersion != GameObject::HierarchyVersion()) {
        _targets.clear();
        for (const TweenTrack& track : _state->Tracks()) {
            GameObject* object = TargetOf(track);
            _targets.push_back({object, object ? object->GetComponent<Graphic>() : nullptr});
        }
        _targetsOf = _state;
        _targetsVersion = GameObject::HierarchyVersion();
    }
    return _targets;
}

float Animator::Read(const GameObject& target, Channel channel, const Graphic* graphic) {
    const RectTransform& rect = target.Transform();
    switch (channel) {
        case Channel::X:
            return rect.anchoredPosition.x;
        case Channel::Y:
            return rect.anchoredPosition.y;
        case Channel::ScaleX:
            return rect.localScale.x;
        case Channel::ScaleY:
            return rect.localScale.y;
        case Channel::Rotation:
            return rect.localRotation;
        case Channel::Alpha:
            break;
    }
    // Without a Graphic, alpha reads as 1 and Write drops the value, so an alpha track has no
    // effect there.
    return graphic ? graphic->color.a : 1.0f;
}

void Animator::Write(GameObject& target, Channel channel, float value, Graphic* graphic) {
    RectTransform& rect = target.Transform();
    switch (channel) {
        case Channel::X:
            rect.anchoredPosition.x = value;
            return;
        case Channel::Y:
            rect.anchoredPosition.y = value;
            return;
        case Channel::ScaleX:
            rect.localScale.x = value;
            return;
        case Channel::ScaleY:
            rect.localScale.y = value;
            return;
        case Channel::Rotation:
            rect.localRotation = value;
            return;
        case Channel::Alpha:
            break;
    }
    if (graphic) {
        graphic->color.a = value;
    }
}

}  // namespace engine
