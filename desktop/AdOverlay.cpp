#include "desktop/AdOverlay.h"

#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace zeph {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kInk{0.1f, 0.1f, 0.1f, 1};

// A child at a fixed point of its parent's rectangle.
engine::GameObject& PlaceChild(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& child = *parent.CreateChild(std::move(name));
    engine::RectTransform& rect = child.Transform();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return child;
}

// A label filling its object.
engine::Text& AddLabel(engine::GameObject& object, std::string text, int fontSize,
                       engine::Color color) {
    auto& label = *object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

}  // namespace

AdOverlay* AdOverlay::Create(engine::Game& game, const AdOverlayStyle& style, EndAction onEnd) {
    engine::GameObject& root = *game.Scenes().Kept().CreateObject(style.name);
    engine::RectTransform& rect = root.Transform();
    if (style.fullScreen) {
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
    } else {
        rect.anchorMin = {0.5f, 0};
        rect.anchorMax = {0.5f, 0};
        rect.anchoredPosition = style.position;
        rect.sizeDelta = style.size;
    }
    root.AddComponent<engine::Image>()->color = style.backdrop;
    auto* overlay = root.AddComponent<AdOverlay>();
    overlay->_onEnd = std::move(onEnd);
    overlay->Build(style);
    return overlay;
}

void AdOverlay::Build(const AdOverlayStyle& style) {
    engine::GameObject& root = Object();
    const engine::Vec2 size = Transform().Size();
    if (style.fullScreen) {
        AddLabel(PlaceChild(root, "Title", {0.5f, 1}, {0, -200}, {600, 120}), style.title, 72,
                 kWhite);
    } else {
        AddLabel(PlaceChild(root, "Title", {0.5f, 0.5f}, {0, 0}, {size.x - 40, size.y - 20}),
                 style.title, 40, kWhite);
    }
    if (style.seconds > 0) {
        _counting = true;
        _secondsLeft = style.seconds;
        _countdown = &AddLabel(PlaceChild(root, "Countdown", {0.5f, 0.5f}, {0, 0}, {400, 200}), "",
                               96, kWhite);
        ShowCountdown();
    }
    if (!style.closeLabel.empty()) {
        engine::GameObject& close = PlaceChild(root, "Close", {1, 1}, {-110, -90}, {160, 80});
        close.AddComponent<engine::Image>()->color = kWhite;
        _close = close.AddComponent<engine::Button>();
        _close->onClick.AddListener(this, [this] { Close(); });
        AddLabel(PlaceChild(close, "Label", {0.5f, 0.5f}, {0, 0}, {160, 80}), style.closeLabel, 32,
                 kInk);
    }
}

void AdOverlay::Dismiss() {
    if (!_ended) {
        _ended = true;
        Object().Destroy();
    }
}

int AdOverlay::SecondsLeft() const {
    return _counting ? std::max(0, static_cast<int>(std::ceil(_secondsLeft))) : 0;
}

void AdOverlay::Update(float /*deltaTime*/) {
    if (!_counting || _ended) {
        return;
    }
    _secondsLeft -= engine::Time::UnscaledDeltaTime();
    if (_secondsLeft <= 0) {
        End(true);
        return;
    }
    ShowCountdown();
}

void AdOverlay::End(bool finished) {
    if (_ended) {
        return;
    }
    Dismiss();
    if (EndAction action = std::exchange(_onEnd, nullptr)) {
        action(finished);
    }
}

void AdOverlay::ShowCountdown() {
    _countdown->text = std::to_string(SecondsLeft()) + " 秒";
}

}  // namespace zeph
