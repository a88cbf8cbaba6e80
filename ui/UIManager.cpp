/*
 * Opens, stacks and restores windows by name, and wires button clicks to the click sound and the
 * host. Awake fills the name map that ShowUI searches, so it must run before a window is opened.
 * ShowUI pushes an entry; CloseUI pops it, then reopens the entry below through ShowUI, which
 * pushes that one again. The shown window is tracked apart from this stack, so hiding it and
 * forgetting its entry are separate steps.
 */
#include "ui/UIManager.h"

#include "core/ServiceSlot.h"
#include "core/Utils.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/AudioManager.h"
#include "ui/IUIHost.h"
#include "ui/Mask.h"
#include "ui/UIBase.h"

namespace zeph {

namespace {

// The name with every "(Clone)" removed.
std::string WithoutClone(std::string_view name) {
    std::string text(name);
    const std::string_view suffix = engine::GameObject::kCloneSuffix;
    // The search resumes at the same index because erasing moves the rest left:
    // "Item(Clone)(Clone)" is cut at 4 twice and gives "Item".
    for (std::size_t at = text.find(suffix); at != std::string::npos; at = text.find(suffix, at)) {
        text.erase(at, suffix.size());
    }
    return text;
}

}  // namespace

void UIManager::Awake() {
    _uiDictionary.clear();
    _showingUI.clear();
    for (UIBase* window : AllUI) {
        if (!window) {
            continue;
        }
        // A window whose name is already taken is still initialised, but ShowUI cannot reach it by
        // name.
        window->Init();
        const std::string& name = window->Object().Name();
        if (!_uiDictionary.emplace(name, window).second) {
            engine::Log::Error("two windows are named " + name + "; the first one keeps the name");
        }
    }
    for (engine::Button* button : Object().GetComponentsInChildren<engine::Button>(true)) {
        button->onClick.AddListener(this, [] {
            if (AudioManager* audio = AudioManager::Instance()) {
                audio->Click();
            }
        });
    }
    _inited = true;
}

void UIManager::ShowUI(std::string_view name, UIArgs args) {
    UIBase* current = _currentUI.Get();
    if (current && current->Object().Name() == name) {
        return;
    }
    const auto found = _uiDictionary.find(name);
    UIBase* window = found == _uiDictionary.end() ? nullptr : found->second.Get();
    if (!window) {
        engine::Log::Error(Utils::Format("ui not exist : {0}", {std::string(name)}));
        return;
    }
    // The old window keeps its stack entry while hidden: with A shown, opening B gives [A, B], and
    // closing B pops it and reopens A.
    if (current) {
        CloseAds();
        current->Object().SetActive(false);
    }
    // The window takes the pointer from here on: a press under way on what it covers (a drag on
    // the grid) ends now rather than half under the window.
    OwnerGame().Events().CancelPress();
    // Set before OnEnter, so a window that opens or closes one from there already counts as the
    // shown window.
    _currentUI = window;
    args.SetWindow(name);
    _showingUI.push_back({std::string(name), args});
    window->Object().SetAsFirstSibling();
    window->Object().SetActive(true);
    window->OnEnter(args);
    window->OnAfterShow();
}

void UIManager::ReturnHome() {
    _showingUI.clear();
    HideCurrent();
}

void UIManager::HideCurrent() {
    if (UIBase* current = _currentUI.Get()) {
        CloseAds();
        current->Object().SetActive(false);
        current->Object().SetAsLastSibling();
        _currentUI = nullptr;
    }
}

void UIManager::CloseUI(std::function<void()> action) {
    if (_currentUI.Get()) {
        HideCurrent();
        // An action that opened a window may have left the shown window without an entry.
        if (!_showingUI.empty()) {
            _showingUI.pop_back();
        }
    } else {
        engine::Log::Error("no ui showing");
    }
    // Runs even when no window was shown; the stack is tested again afterwards because the action
    // may have changed it.
    if (action) {
        action();
    }
    if (!_showingUI.empty()) {
        // Taken out before ShowUI pushes the entry anew; the local also keeps the name alive,
        // which ShowUI receives only as a view.
        UICache previous = std::move(_showingUI.back());
        _showingUI.pop_back();
        ShowUI(previous._uiName, std::move(previous._objs));
    }
}

std::vector<std::string> UIManager::WindowNames() const {
    std::vector<std::string> names;
    for (const auto& [name, window] : _uiDictionary) {
        names.push_back(name);
    }
    return names;
}

bool UIManager::OnBack() {
    if (const Mask* mask = Mask::Instance(); mask && mask->Shown()) {
        return true;
    }
    // The back action counts as taken whatever the window does with it, so nothing below reacts
    // while a window is shown.
    if (UIBase* current = _currentUI.Get()) {
        current->OnBack();
        return true;
    }
    return false;
}

void UIManager::AddEventButton(engine::GameObject& root, std::string_view viewName) {
    const std::string view = WithoutClone(viewName);
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true)) {
        // The button's name is read at click time, so a later rename is reported; the view name is
        // fixed here.
        const engine::GameObject* object = &button->Object();
        button->onClick.AddListener([view, object] {
            if (IUIHost* host = ServiceSlot<IUIHost>::Get()) {
                host->UIEvent(view, WithoutClone(object->Name()));
            }
        });
    }
}

void UIManager::CloseAds() {
    if (IUIHost* host = ServiceSlot<IUIHost>::Get()) {
        host->CloseFeedAd();
        host->CloseBannerAd();
    }
}

}  // namespace zeph
