/*
 * Ties the names used in layout data to the C++ members they fill, for the turntable window and
 * its two item types. Each entry pairs a text name with a member pointer.
 */
#include "activities/winphone/WinPhoneComponentTypes.h"

#include "activities/winphone/DHRedItem.h"
#include "activities/winphone/WinPhoneTurnTableItem.h"
#include "activities/winphone/WinPhoneView.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zeph {

// The compiler checks the member pointers but not the strings, so renaming a member leaves its
// string as it was, and a changed string no longer matches layouts that use the old one.
void WinPhoneComponentTypes::Register(engine::ComponentRegistry& registry) {
    // A new layout-filled member of the window needs its own entry in this chain.
    registry.Register<WinPhoneView>("WinPhoneView")
        .Field("Mask", &WinPhoneView::Mask)
        .Field("Close", &WinPhoneView::Close)
        .Field("TurnBtn", &WinPhoneView::TurnBtn)
        .Field("tipsBtn", &WinPhoneView::tipsBtn)
        .Field("tipsCloseBtn", &WinPhoneView::tipsCloseBtn)
        .Field("Address", &WinPhoneView::Address)
        .Field("AddressCloseBtn", &WinPhoneView::AddressCloseBtn)
        .Field("GetMessageBtn", &WinPhoneView::GetMessageBtn)
        .Field("TurnCount", &WinPhoneView::TurnCount)
        .Field("TurnLabel", &WinPhoneView::TurnLabel)
        .Field("TimeText", &WinPhoneView::TimeText)
        .Field("tipsDesc", &WinPhoneView::tipsDesc)
        .Field("tips", &WinPhoneView::tips)
        .Field("AddressGo", &WinPhoneView::AddressGo)
        .Field("NameInput", &WinPhoneView::NameInput)
        .Field("PhoneInput", &WinPhoneView::PhoneInput)
        .Field("AddressInput", &WinPhoneView::AddressInput)
        .Field("Wheel", &WinPhoneView::Wheel)
        .Field("TurnTableItems", &WinPhoneView::TurnTableItems)
        .Field("DHRedItems", &WinPhoneView::DHRedItems);
    // The string "ReardName" repeats the member's spelling exactly; layouts have to use the same
    // spelling.
    registry.Register<WinPhoneTurnTableItem>("WinPhoneTurnTableItem")
        .Field("Icon", &WinPhoneTurnTableItem::Icon)
        .Field("ReardName", &WinPhoneTurnTableItem::ReardName)
        .Field("Occlude", &WinPhoneTurnTableItem::Occlude);
    // These are the four parts DHRedItem::Show writes to.
    registry.Register<DHRedItem>("DHRedItem")
        .Field("Icon", &DHRedItem::Icon)
        .Field("Name", &DHRedItem::Name)
        .Field("ClipCount", &DHRedItem::ClipCount)
        .Field("ClipSlider", &DHRedItem::ClipSlider);
}

}  // namespace zeph
