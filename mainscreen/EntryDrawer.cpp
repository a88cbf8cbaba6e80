/*
 * The panel's own active flag is the open state, so there is no second flag to fall out of step.
 * The buttons, the back action and the window check in Update go through SetOpen, which switches
 * panel and shade together. While open, the entries are laid out again every frame, so one that
 * other code shows or hides moves the rest without a call here.
 */
#include "mainscreen/EntryDrawer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace zeph {

void EntryDrawer::Awake() {
    SetOpen(false);
    if (Toggle) {
        Toggle->onClick.AddListener(this, [this] { SetOpen(!IsOpen()); });
    }
    if (CloseBtn) {
        CloseBtn->onClick.AddListener(this, [this] { SetOpen(false); });
    }
    if (auto* shade = Shade ? Shade->GetComponent<engine::Button>() : nullptr) {
        shade->onClick.AddListener(this, [this] { SetOpen(false); });
    }
}

bool EntryDrawer::IsOpen() const {
    return Panel && Panel->ActiveSelf();
}

void EntryDrawer::SetOpen(bool open) {
    if (Panel) {
        Panel->SetActive(open);
    }
    if (Shade) {
        Shade->SetActive(open);
    }
    if (open) {
        PlaceEntries();
    }
}

std::span<const ManagerNeed> EntryDrawer::NeededManagers() const {
    return SceneNeeds<UIManager>::kList;
}

bool EntryDrawer::OnBack() {
    if (!IsOpen()) {
        return false;
    }
    SetOpen(false);
    return true;
}

void EntryDrawer::Update(float /*deltaTime*/) {
    if (IsOpen() && Need<UIManager>().ShowingUI()) {
        SetOpen(false);
    }
    if (IsOpen()) {
        PlaceEntries();
    }
    if (Dot) {
        // A dot left on under a hidden entry does not light the button.
        Dot->SetActive(std::any_of(Dots.begin(), Dots.end(), [](const engine::GameObject* dot) {
            return dot && dot->ActiveSelf() && dot->Parent() && dot->Parent()->ActiveSelf();
        }));
    }
}

void EntryDrawer::PlaceEntries() const {
    int slot = 0;
    for (engine::GameObject* entry : Entries) {
        if (!entry || !entry->ActiveSelf()) {
            continue;
        }
        // The sixth active entry has slot 5: column 1, row 1, so x = -210 + 140 = -70 and y = 100
        // - 130 = -30.
        const float column = static_cast<float>(slot % kColumns);
        const float row = static_cast<float>(slot / kColumns);
        entry->Transform().anchoredPosition = {kFirstSlot.x + kStep.x * column,
                                               kFirstSlot.y + kStep.y * row};
        ++slot;
    }
}

}  // namespace zeph
