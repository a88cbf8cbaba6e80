/*
 * Registers the piggy bank window and its widgets under string names paired with member pointers;
 * the strings are separate from the member names, so renaming a member does not change what the
 * registry is given.
 */
#include "activities/pig/PigComponentTypes.h"

#include "activities/pig/PigView.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zeph {

void PigComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<PigView>("PigView")
        .Field("FeedBtn", &PigView::FeedBtn)
        .Field("CloseBtn", &PigView::CloseBtn)
        .Field("DescGetMoney", &PigView::DescGetMoney)
        .Field("Lv", &PigView::Lv)
        .Field("DescCost", &PigView::DescCost)
        .Field("Slider", &PigView::Slider)
        .Field("PigImage", &PigView::PigImage)
        .Field("FillObj", &PigView::FillObj);
}

}  // namespace zeph
