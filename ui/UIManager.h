#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/input/IBackHandler.h"
#include "engine/scene/Handle.h"
#include "ui/UIArgs.h"
#include "ui/UIBase.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace zeph {

// The window manager. Every window exists from the start, hidden, under the manager's object and
// is known by its object's name. One window is shown at a time: opening one hides the shown one,
// and closing it brings back the previous one, entered again with the arguments it was first
// opened with. The stack holds one entry per opening.
//
// Closing runs its action after the window is hidden and before the previous window is
// restored. When that action opens a window, the restore step pops the new window's own entry
// and, finding that window already shown, does not push it back: the stack then lacks the shown
// window's entry, and the next CloseUI pops the entry below it instead. Callers rely on this
// order (a pop-up that closes itself and then opens the confirmation first brings the previous
// window back, which the confirmation then replaces).
//
// The back action (Esc, the phone's back key) goes to the shown window (UIBase::OnBack); with no
// window shown the manager passes it on to the panels drawn below (the main screen's drawer, and
// at the bottom the quit question, QuitOnBack). While the input mask is up (a rewarded video
// plays) the back action does nothing.
class UIManager : public SingletonBehaviour<UIManager>, public engine::IBackHandler {
public:
    // One opening of a window: its name and the arguments it was opened with.
    struct UICache {
        std::string _uiName;  // window name
        UIArgs _objs;         // arguments of the opening
    };

    // Every window of the scene, set in the scene. Two windows with the same object name are a
    // scene error: the first one keeps the name.
    std::vector<UIBase*> AllUI;

    // Opens the window of this name with arguments. Nothing happens when it is the window shown;
    // an unknown name is logged ("ui not exist : N") and changes nothing. A press under way when
    // a window opens is taken from its targets (EventSystem::CancelPress).
    void ShowUI(std::string_view name, UIArgs args = {});
    // Opens the window of view class View (its kName) with its typed arguments (View::Args).
    template <class View>
    void Show(const typename View::Args& args) {
        ShowUI(View::kName, args.Pack());
    }
    // Hides the shown window ("no ui showing" is logged when there is none), runs `action`, then
    // restores the window of the top stack entry.
    void CloseUI(std::function<void()> action = {});
    // Back to the main screen: hides the shown window and forgets every opening, so nothing is
    // restored.
    void ReturnHome();
    // The window shown, or nullptr.
    UIBase* CurrentUI() const { return _currentUI.Get(); }
    // True while the stack holds any entry.
    bool ShowingUI() const { return !_showingUI.empty(); }
    // True once creation finished.
    bool Inited() const { return _inited; }
    // The stack of openings, oldest first.
    const std::vector<UICache>& Stack() const { return _showingUI; }
    // The names of every window, sorted.
    std::vector<std::string> WindowNames() const;
    // The back action: taken (and given to the shown window's OnBack) while a window is shown,
    // swallowed while the input mask is up, else passed on.
    bool OnBack() override;

    // Makes every button of a hierarchy (the root first, then its children, depth first) report
    // its clicks to the host ("uiEvent") with the view name and the button's object name, both
    // without "(Clone)".
    static void AddEventButton(engine::GameObject& root, std::string_view viewName);

protected:
    void Awake() override;

private:
    // Closes the feed and banner ads of the host.
    static void CloseAds();
    // Hides the shown window, if any, after closing the ads, leaving the stack as it is.
    void HideCurrent();

    std::map<std::string, engine::Handle<UIBase>, std::less<>> _uiDictionary;  // window by name
    std::vector<UICache> _showingUI;    // openings, most recent last
    engine::Handle<UIBase> _currentUI;  // the window shown
    bool _inited = false;               // creation finished
};

}  // namespace zeph
