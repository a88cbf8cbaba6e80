#pragma once

#include "engine/render/FontLocator.h"
#include "engine/scene/Rect.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Game;
class GameObject;
class Graphic;
class RenderTarget;
class SceneRenderer;
}  // namespace engine

namespace zeph_test {

// One rule a screen breaks, as a player would meet it.
struct ScreenFinding {
    std::string screen;  // the screen checked, e.g. "ui_sign (audit)"
    std::string path;    // the scene path of the object at fault
    std::string rule;    // the rule broken (one of the ScreenCheck::k... names)
    std::string detail;  // what was measured

    // "screen: path breaks rule (detail)".
    std::string Describe() const;
};

// Checks a screen of a running game as it is drawn, on its objects and their drawn rectangles:
// the images and texts that are active in the hierarchy and visible, in draw order (the scenes'
// roots in order, a parent before its children, later siblings on top), cut to the masks above
// them and to the canvas; texts measured with the font the frames are drawn with. Each check
// adds what it finds to Findings(); a check never changes the screen it looks at, except the
// way-out check, which runs the actions it is given.
class ScreenCheck {
public:
    // A scroll list whose rows cannot all be brought into its viewport.
    static constexpr std::string_view kScrollReach = "scroll-reach";
    // A text showing a figure with an image drawn over part of it.
    static constexpr std::string_view kCoveredNumber = "covered-number";
    // A text whose glyphs run past a mask above it or the canvas's edge.
    static constexpr std::string_view kCutText = "cut-text";
    // Two texts drawn over each other.
    static constexpr std::string_view kTextOverlap = "text-overlap";
    // A window or panel that neither the back key nor any of its buttons closes.
    static constexpr std::string_view kNoWayOut = "no-way-out";
    // A window or panel under which a tap reaches an object drawn before it.
    static constexpr std::string_view kClickThrough = "click-through";
    // A target the player is asked to tap, drawn under or hit after something else.
    static constexpr std::string_view kCoveredTarget = "covered-target";
    // A figure the same screen shows in the other mode, with no figure drawn in its place here.
    static constexpr std::string_view kLostFigure = "lost-figure";

    // A text showing a figure, as drawn.
    struct Figure {
        std::string path;  // its object's scene path
        engine::Rect box;  // where its glyphs are (canvas, top-left origin, y down)
        std::string text;  // what it says
    };

    // Checks screens of `game` under the name `screen`; texts are measured with `font` (without
    // one, texts count as not drawn).
    ScreenCheck(engine::Game& game, std::string screen,
                const std::optional<engine::FontFile>& font);
    ~ScreenCheck();
    ScreenCheck(const ScreenCheck&) = delete;
    ScreenCheck& operator=(const ScreenCheck&) = delete;

    // Scroll lists, figures covered, texts cut and texts over each other, for the objects below
    // `root` (itself included), against everything drawn on the screen now.
    void CheckDrawn(const engine::GameObject& root);
    // Taps on a grid over the whole canvas must reach `panel`, or something drawn after it.
    void CheckBlocksInput(const engine::GameObject& panel);
    // `panel` must close with the back key or with one of its buttons that a tap reaches.
    // `backCloses` tries the back key and says whether the panel closed; `pressCloses` taps a
    // button and says whether that closed it, leaving the panel open again when it did not
    // (each may reopen the panel before trying).
    void CheckWayOut(const engine::GameObject& panel, const std::function<bool()>& backCloses,
                     const std::function<bool(const engine::GameObject&)>& pressCloses);
    // `target` must be shown, hit by a tap on its centre, and not drawn over by anything but the
    // objects below `allowed`.
    void CheckTarget(const engine::GameObject& target, const engine::GameObject& allowed);

    // The figures drawn below `root` (texts holding a digit, seen: not outside their clip, not
    // under a panel).
    std::vector<Figure> Figures(const engine::GameObject& root);
    // Each of `elsewhere` (the figures of the same screen in the other mode) must still be drawn
    // below `root` (moved, perhaps), or another figure drawn over its place: the screen shows a
    // figure wherever the other mode does.
    void CheckFiguresKept(const std::vector<Figure>& elsewhere, const engine::GameObject& root);

    // Everything found so far.
    const std::vector<ScreenFinding>& Findings() const { return _findings; }

private:
    // One image or text drawn this frame.
    struct Drawn {
        const engine::GameObject* object;  // its object
        const engine::Graphic* graphic;    // the image or text
        bool text;                         // a text (else an image)
        engine::Rect area;                 // where it is drawn (canvas, top-left origin, y down)
        engine::Rect clip;                 // the masks above it cut to the canvas
        float alpha;                       // its opacity
    };
    // Collects what is drawn now, in draw order.
    void Collect();
    // Adds the elements of an object and its descendants.
    void CollectTree(const engine::GameObject& object, const engine::Rect& clip);
    // The draw position of an object (its place in the walk of every object); -1 when unknown.
    int OrderOf(const engine::GameObject& object) const;
    // Records a finding.
    void Add(const engine::GameObject& object, std::string_view rule, std::string detail);
    // Checks the scroll lists below `root`.
    void CheckScrollLists(const engine::GameObject& root);
    // True when the text drawn at `index` lies under an opaque image drawn after it.
    bool Hidden(std::size_t index) const;
    // Checks the texts below `root`.
    void CheckTexts(const engine::GameObject& root);
    // What a tap at a canvas point (top-left origin, y down) reaches: the topmost raycast
    // target there, or nullptr.
    const engine::GameObject* HitAt(float x, float y) const;

    engine::Game& _game;                               // the running game
    std::string _screen;                               // the screen's name in findings
    std::unique_ptr<engine::RenderTarget> _target;     // where texts are measured
    std::unique_ptr<engine::SceneRenderer> _renderer;  // measures texts; nullptr without font
    std::vector<Drawn> _drawn;                         // what is drawn, in draw order
    std::map<const engine::GameObject*, int> _order;   // every object's draw position
    std::vector<ScreenFinding> _findings;              // what was found
};

// True when `object` is `root` or lies below it.
bool IsUnder(const engine::GameObject& object, const engine::GameObject& root);
// The area two rectangles share (0 when apart).
float SharedArea(const engine::Rect& a, const engine::Rect& b);

}  // namespace zeph_test
