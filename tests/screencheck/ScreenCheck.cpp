#include "tests/screencheck/ScreenCheck.h"

#include "engine/input/EventSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>

namespace zeph_test {

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

// Below this opacity an element counts as not drawn.
constexpr float kInvisible = 0.02f;
// Canvas units a text's glyphs may run past their clip, or rows past a viewport, before they
// count as cut (anti-aliased edges).
constexpr float kEdgeTolerance = 2;
// Below this opacity an element drawn over a target leaves it in plain sight.
constexpr float kFaint = 0.1f;
// Part of a target's area another element may hide before a drop or tap there goes astray.
constexpr float kTargetShare = 0.05f;
// An image covers a figure when it hides a piece of its glyphs at least this many characters
// wide (in font sizes, about half a digit)...
constexpr float kCoveredChars = 0.4f;
// ...over at least this part of their height: a digit is then misread or lost.
constexpr float kCoveredHeight = 0.5f;
// Part of a text's area an opaque image drawn later must hide for the text to count as hidden on
// purpose (a panel shown over it, such as a bar that takes the place of a button while dragging):
// the player sees the panel, not a figure read wrong.
constexpr float kHiddenShare = 0.95f;
// Opacity from which an image hides what lies under it.
constexpr float kOpaque = 0.9f;
// Part of the smaller text's glyph box another text must share to be drawn over it (the boxes of
// glyphs set close, such as a descender over the next line's capitals, may touch).
constexpr float kOverlapShare = 0.05f;
// Degrees from upright beyond which an element's box is too loose to compare with others.
constexpr float kUpright = 1;
// Spacing of the taps tried over the canvas, in canvas units.
constexpr float kTapGrid = 40;

const Rect kCanvas{0, 0, RectTransform::kCanvasWidth, RectTransform::kCanvasHeight};

Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// The canvas rectangle (top-left origin, y down) around a local rectangle of an object.
Rect CanvasBox(const RectTransform& transform, Vec2 min, Vec2 max) {
    const engine::Affine2 world = transform.WorldMatrix();
    const std::array<Vec2, 4> corners = {world.Apply(min), world.Apply({max.x, min.y}),
                                         world.Apply(max), world.Apply({min.x, max.y})};
    float left = corners[0].x, right = left, low = corners[0].y, high = low;
    for (const Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        low = std::min(low, c.y);
        high = std::max(high, c.y);
    }
    return {left, RectTransform::kCanvasHeight - high, right - left, high - low};
}

Rect WholeBox(const RectTransform& transform) {
    return CanvasBox(transform, {0, 0}, transform.Size());
}

// True when an object's lines run up or down the screen (turned a quarter or three).
bool Sideways(const engine::GameObject& object) {
    const float turn = std::fmod(std::fabs(object.Transform().WorldRotation()), 180.0f);
    return std::fabs(turn - 90) <= kUpright;
}

// True when an object is drawn turned (its canvas box is then only a loose bound of it).
bool Turned(const engine::GameObject& object) {
    const float turn = std::fmod(std::fabs(object.Transform().WorldRotation()), 90.0f);
    return turn > kUpright && turn < 90 - kUpright;
}

// True when an object is a row (or inside one) of a scroll list, which its viewport cuts while
// it scrolls.
bool InScrollList(const engine::GameObject& object) {
    for (const engine::GameObject* at = object.Parent(); at; at = at->Parent()) {
        const auto* list = at->GetComponent<engine::ScrollRect>();
        if (list && list->IsActiveAndEnabled() && list->content &&
            IsUnder(object, list->content->Owner())) {
            return true;
        }
    }
    return false;
}

// True when an image's area hides at least a piece of a character of a text's glyphs (along its
// lines, over most of their height).
bool Covers(const engine::Text& text, const Rect& glyphs, const Rect& image) {
    const Rect hidden = Intersect(glyphs, image);
    const bool sideways = Sideways(text.Object());
    const float along = sideways ? hidden.h : hidden.w;
    const float across = sideways ? hidden.w : hidden.h;
    const float height = sideways ? glyphs.w : glyphs.h;
    const Vec2 scale = text.Object().Transform().WorldScale();
    const float em = static_cast<float>(text.fontSize) * std::fabs(sideways ? scale.x : scale.y);
    return along >= kCoveredChars * em && across >= kCoveredHeight * height;
}

bool HasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Show(const Rect& r) {
    std::ostringstream out;
    out << "(" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.w) << "x"
        << std::lround(r.h) << ")";
    return out.str();
}

std::string Quote(std::string_view text) {
    std::string shown(text.substr(0, 40));
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return "\"" + shown + "\"";
}

}  // namespace

bool IsUnder(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::GameObject* at = &object; at; at = at->Parent()) {
        if (at == &root) {
            return true;
        }
    }
    return false;
}

float SharedArea(const Rect& a, const Rect& b) {
    const Rect shared = Intersect(a, b);
    return shared.w * shared.h;
}

std::string ScreenFinding::Describe() const {
    return screen + ": " + path + " breaks " + rule + " (" + detail + ")";
}

ScreenCheck::ScreenCheck(engine::Game& game, std::string screen,
                         const std::optional<engine::FontFile>& font)
    : _game(game), _screen(std::move(screen)) {
    if (font) {
        _target = engine::RenderTarget::CreateSoftware(static_cast<int>(kCanvas.w),
                                                       static_cast<int>(kCanvas.h));
    }
    if (_target) {
        _renderer = std::make_unique<engine::SceneRenderer>(*_target,
                                                            engine::SpriteLibrary::Current(), font);
    }
}

ScreenCheck::~ScreenCheck() = default;

void ScreenCheck::Add(const engine::GameObject& object, std::string_view rule, std::string detail) {
    _findings.push_back({_screen, object.Path(), std::string(rule), std::move(detail)});
}

void ScreenCheck::Collect() {
    _drawn.clear();
    _order.clear();
    for (const engine::GameObject* root : _game.Scenes().DrawOrder()) {
        CollectTree(*root, kCanvas);
    }
}

void ScreenCheck::CollectTree(const engine::GameObject& object, const Rect& clip) {
    _order.emplace(&object, static_cast<int>(_order.size()));
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const RectTransform& transform = object.Transform();
    Rect inner = clip;
    if (const auto* mask = object.GetComponent<engine::RectMask>(); mask && mask->Enabled()) {
        inner = Intersect(clip, WholeBox(transform));
    }
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
            const bool known =
                image->sprite.empty() || engine::SpriteLibrary::Current().Contains(image->sprite);
            if (known && image->color.a > kInvisible && image->ClampedFill() > 0) {
                _drawn.push_back(
                    {&object, image, false, WholeBox(transform), inner, image->color.a});
            }
        } else if (const auto* text = dynamic_cast<const engine::Text*>(component.get())) {
            const auto area = _renderer ? _renderer->TextArea(*text) : std::nullopt;
            if (area && text->color.a > kInvisible) {
                _drawn.push_back({&object, text, true,
                                  CanvasBox(transform, area->first, area->second), inner,
                                  text->color.a});
            }
        }
    }
    for (const auto& child : object.Children()) {
        CollectTree(*child, inner);
    }
}

int ScreenCheck::OrderOf(const engine::GameObject& object) const {
    const auto found = _order.find(&object);
    return found == _order.end() ? -1 : found->second;
}

void ScreenCheck::CheckDrawn(const engine::GameObject& root) {
    Collect();
    CheckScrollLists(root);
    CheckTexts(root);
}

void ScreenCheck::CheckScrollLists(const engine::GameObject& root) {
    for (engine::ScrollRect* list : root.GetComponentsInChildren<engine::ScrollRect>()) {
        if (!list->IsActiveAndEnabled() || !list->content) {
            continue;
        }
        const RectTransform& view = list->viewport ? *list->viewport : list->Object().Transform();
        const Rect shown = WholeBox(view);
        std::vector<const engine::GameObject*> rows;
        for (const auto& child : list->content->Owner().Children()) {
            if (child->ActiveInHierarchy()) {
                rows.push_back(child.get());
            }
        }
        if (rows.empty()) {
            continue;
        }
        const Vec2 start = list->NormalizedPosition();
        // The far end of the list in each direction it scrolls: the last row must come into view
        // at that end, the first row at the other.
        struct End {
            bool on;               // the list scrolls this way
            Vec2 position;         // normalised position of the end
            bool lastIsMaxOfAxis;  // true: the end row is the lowest / rightmost one
        };
        const std::array<End, 4> ends = {
            End{list->vertical, {start.x, 0}, true}, End{list->vertical, {start.x, 1}, false},
            End{list->horizontal, {0, start.y}, false}, End{list->horizontal, {1, start.y}, true}};
        for (std::size_t i = 0; i < ends.size(); ++i) {
            if (!ends[i].on) {
                continue;
            }
            const bool vertical = i < 2;
            list->SetNormalizedPosition(ends[i].position);
            // The row furthest that way.
            const engine::GameObject* far = nullptr;
            float farEdge = 0;
            for (const engine::GameObject* row : rows) {
                const Rect box = WholeBox(row->Transform());
                const float edge = vertical ? (ends[i].lastIsMaxOfAxis ? box.y + box.h : -box.y)
                                            : (ends[i].lastIsMaxOfAxis ? box.x + box.w : -box.x);
                if (!far || edge > farEdge) {
                    far = row;
                    farEdge = edge;
                }
            }
            const Rect box = WholeBox(far->Transform());
            const bool outside = vertical ? (box.y + box.h > shown.y + shown.h + kEdgeTolerance ||
                                             box.y < shown.y - kEdgeTolerance)
                                          : (box.x + box.w > shown.x + shown.w + kEdgeTolerance ||
                                             box.x < shown.x - kEdgeTolerance);
            if (outside) {
                Add(list->Object(), kScrollReach,
                    std::string(ends[i].lastIsMaxOfAxis ? "last" : "first") + " of " +
                        std::to_string(rows.size()) + " rows, " + far->Name() + " " + Show(box) +
                        ", stays outside the viewport " + Show(shown) +
                        " with the list scrolled to that end (content " +
                        Show(WholeBox(*list->content)) + ")");
            }
        }
        list->SetNormalizedPosition(start);
    }
}

bool ScreenCheck::Hidden(std::size_t index) const {
    const Rect shown = Intersect(_drawn[index].area, _drawn[index].clip);
    const float area = shown.w * shown.h;
    return std::any_of(_drawn.begin() + static_cast<std::ptrdiff_t>(index) + 1, _drawn.end(),
                       [&](const Drawn& over) {
                           return !over.text && over.alpha >= kOpaque &&
                                  SharedArea(shown, Intersect(over.area, over.clip)) >=
                                      kHiddenShare * area;
                       });
}

void ScreenCheck::CheckTexts(const engine::GameObject& root) {
    for (std::size_t i = 0; i < _drawn.size(); ++i) {
        const Drawn& text = _drawn[i];
        if (!text.text || !IsUnder(*text.object, root)) {
            continue;
        }
        const auto& label = static_cast<const engine::Text&>(*text.graphic);
        const Rect& a = text.area;
        if (Intersect(a, text.clip).w * Intersect(a, text.clip).h <= 0 || Hidden(i)) {
            continue;  // outside its clip (a scrolled-away row) or under a panel: not seen
        }
        const Rect visible = Intersect(a, text.clip);
        if (!InScrollList(*text.object) &&
            (a.x < text.clip.x - kEdgeTolerance || a.y < text.clip.y - kEdgeTolerance ||
             a.x + a.w > text.clip.x + text.clip.w + kEdgeTolerance ||
             a.y + a.h > text.clip.y + text.clip.h + kEdgeTolerance)) {
            Add(*text.object, kCutText,
                Quote(label.text) + " drawn at " + Show(a) + " is cut to " + Show(text.clip));
        }
        for (std::size_t j = i + 1; j < _drawn.size(); ++j) {
            const Drawn& over = _drawn[j];
            if (over.object == text.object || Turned(*text.object) || Turned(*over.object)) {
                continue;
            }
            const Rect overArea = Intersect(over.area, over.clip);
            const float shared = SharedArea(visible, overArea);
            if (shared <= 0) {
                continue;
            }
            if (over.text && Hidden(j)) {
                continue;
            }
            if (over.text) {
                const float smaller = std::min(visible.w * visible.h, overArea.w * overArea.h);
                if (shared > kOverlapShare * smaller) {
                    Add(*text.object, kTextOverlap,
                        Quote(label.text) + " " + Show(a) + " and " + over.object->Path() + " " +
                            Quote(static_cast<const engine::Text&>(*over.graphic).text) + " " +
                            Show(over.area) + " are drawn over each other");
                }
            } else if (HasDigit(label.text) && Covers(label, visible, overArea) &&
                       shared < kHiddenShare * visible.w * visible.h) {
                Add(*text.object, kCoveredNumber,
                    Quote(label.text) + " " + Show(a) + " is covered by the image of " +
                        over.object->Path() + " " + Show(over.area));
            }
        }
    }
}

std::vector<ScreenCheck::Figure> ScreenCheck::Figures(const engine::GameObject& root) {
    Collect();
    std::vector<Figure> figures;
    for (std::size_t i = 0; i < _drawn.size(); ++i) {
        const Drawn& drawn = _drawn[i];
        if (!drawn.text || !IsUnder(*drawn.object, root)) {
            continue;
        }
        const auto& label = static_cast<const engine::Text&>(*drawn.graphic);
        const Rect seen = Intersect(drawn.area, drawn.clip);
        if (HasDigit(label.text) && seen.w * seen.h > 0 && !Hidden(i)) {
            figures.push_back({drawn.object->Path(), seen, label.text});
        }
    }
    return figures;
}

void ScreenCheck::CheckFiguresKept(const std::vector<Figure>& elsewhere,
                                   const engine::GameObject& root) {
    const std::vector<Figure> here = Figures(root);
    for (const Figure& figure : elsewhere) {
        const bool kept = std::any_of(here.begin(), here.end(), [&](const Figure& shown) {
            return shown.path == figure.path || SharedArea(shown.box, figure.box) > 0;
        });
        if (!kept) {
            _findings.push_back({_screen, figure.path, std::string(kLostFigure),
                                 Quote(figure.text) + " " + Show(figure.box) +
                                     " is shown in the other mode, and no figure is drawn there"});
        }
    }
}

const engine::GameObject* ScreenCheck::HitAt(float x, float y) const {
    return _game.Events().RaycastTop(
        _game.Canvas().CanvasToScreen({x, RectTransform::kCanvasHeight - y}));
}

void ScreenCheck::CheckBlocksInput(const engine::GameObject& panel) {
    Collect();
    const int panelOrder = OrderOf(panel);
    std::set<const engine::GameObject*> reached;
    std::string first;
    int taps = 0;
    int through = 0;
    for (float y = kTapGrid / 2; y < kCanvas.h; y += kTapGrid) {
        for (float x = kTapGrid / 2; x < kCanvas.w; x += kTapGrid) {
            ++taps;
            const engine::GameObject* hit = HitAt(x, y);
            if (!hit || IsUnder(*hit, panel) || OrderOf(*hit) > panelOrder) {
                continue;
            }
            ++through;
            if (reached.insert(hit).second && reached.size() <= 3) {
                first += (first.empty() ? "" : ", ") + hit->Path() + " at (" +
                         std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y)) +
                         ")";
            }
        }
    }
    if (through > 0) {
        Add(panel, kClickThrough,
            std::to_string(through) + " of " + std::to_string(taps) + " taps reach " +
                std::to_string(reached.size()) + " objects drawn under it: " + first +
                (reached.size() > 3 ? "..." : ""));
    }
}

void ScreenCheck::CheckWayOut(const engine::GameObject& panel,
                              const std::function<bool()>& backCloses,
                              const std::function<bool(const engine::GameObject&)>& pressCloses) {
    if (backCloses()) {
        return;
    }
    std::vector<const engine::GameObject*> buttons;
    for (const engine::Button* button : panel.GetComponentsInChildren<engine::Button>()) {
        const engine::GameObject& object = button->Object();
        const Vec2 centre = object.Transform().WorldCenter();
        const engine::GameObject* hit = HitAt(centre.x, RectTransform::kCanvasHeight - centre.y);
        if (button->IsInteractable() && hit && IsUnder(*hit, object)) {
            buttons.push_back(&object);
        }
    }
    for (const engine::GameObject* button : buttons) {
        if (pressCloses(*button)) {
            return;
        }
    }
    Add(panel, kNoWayOut,
        "the back key leaves it open, and so does each of its " + std::to_string(buttons.size()) +
            " buttons a tap reaches");
}

void ScreenCheck::CheckTarget(const engine::GameObject& target, const engine::GameObject& allowed) {
    Collect();
    if (!target.ActiveInHierarchy()) {
        Add(target, kCoveredTarget, "the target is not shown");
        return;
    }
    const Rect box = WholeBox(target.Transform());
    const engine::GameObject* hit = HitAt(box.x + box.w / 2, box.y + box.h / 2);
    if (!hit || !IsUnder(*hit, target)) {
        Add(target, kCoveredTarget,
            "a tap on its centre reaches " + (hit ? hit->Path() : std::string("nothing")));
    }
    const int targetOrder = OrderOf(target);
    std::set<const engine::GameObject*> reported;
    for (const Drawn& over : _drawn) {
        if (OrderOf(*over.object) <= targetOrder || IsUnder(*over.object, target) ||
            IsUnder(*over.object, allowed) || over.alpha < kFaint) {
            continue;
        }
        if (SharedArea(box, Intersect(over.area, over.clip)) > kTargetShare * box.w * box.h &&
            reported.insert(over.object).second) {
            Add(target, kCoveredTarget,
                Show(box) + " is drawn over by " + over.object->Path() + " " + Show(over.area));
        }
    }
}

}  // namespace zeph_test
