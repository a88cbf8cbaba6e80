#pragma once

#include "desktop/AdOverlayStyle.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Button;
class Game;
class Text;
}  // namespace engine

namespace zeph {

// An advertisement of the desktop host, drawn over the game: a backdrop or panel with a title,
// an optional countdown (real seconds) and an optional close button. It ends when the countdown
// runs out (finished) or the close button is pressed (not finished), then removes itself and
// tells its owner once. Dismiss removes it without telling.
class AdOverlay : public engine::Component {
public:
    // What runs when the overlay ends; `finished` is true when the countdown ran out.
    using EndAction = std::function<void(bool finished)>;

    // Builds an overlay of this style on top of everything (among the objects kept across scene
    // loads of `game`); `onEnd` may be empty.
    static AdOverlay* Create(engine::Game& game, const AdOverlayStyle& style, EndAction onEnd);

    // Ends the overlay as if its close button was pressed.
    void Close() { End(false); }
    // Removes the overlay without running its end action.
    void Dismiss();
    // Whole seconds left on the countdown (a started second counts); 0 without one.
    int SecondsLeft() const;
    // True once it ended or was dismissed.
    bool Ended() const { return _ended; }
    // The close button, or nullptr when the style has none.
    engine::Button* CloseButton() const { return _close; }

protected:
    // Counts down in real time.
    void Update(float deltaTime) override;

private:
    // Builds the title, countdown and close button.
    void Build(const AdOverlayStyle& style);
    // Ends once: removes the overlay and runs the end action.
    void End(bool finished);
    // Shows the seconds left.
    void ShowCountdown();

    EndAction _onEnd;                    // told when the overlay ends
    float _secondsLeft = 0;              // countdown, real seconds
    bool _counting = false;              // the style has a countdown
    bool _ended = false;                 // ended or dismissed
    engine::Text* _countdown = nullptr;  // the countdown label
    engine::Button* _close = nullptr;    // the close button
};

}  // namespace zeph
