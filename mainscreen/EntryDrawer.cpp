/*
 * Toggles the entry panel on clicks; each Update then closes an open panel while UIManager shows a
 * window and recomputes the button's dot from the entries' dots.
 */
#include "mainscreen/EntryDrawer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace zeph {

void EntryDrawer::Awake() {
    if (Panel) {
        Panel->SetActive(false);
    }
    if (Toggle) {
        Toggle->onClick.AddListener(this, [this] {
            if (Panel) {
                Panel->SetActive(!Panel->ActiveSelf());
            }
        });
    }
}

void EntryDrawer::Update(float /*deltaTime*/) {
    const UIManager* windows = UIManager::Instance();
    if (Panel && Panel->ActiveSelf() && windows && windows->ShowingUI()) {
        Panel->SetActive(false);
    }
    if (Dot) {
        // Tests the objects' own flags, so a closed panel does not hide the result; the parent
        // check leaves out dots of switched-off entries.
        Dot->SetActive(std::any_of(Dots.begin(), Dots.end(), [](const engine::GameObject* dot) {
            return dot && dot->ActiveSelf() && dot->Parent() && dot->Parent()->ActiveSelf();
        }));
    }
}

}  // namespace zeph
