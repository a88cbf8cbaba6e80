/*
 * Fills one holder row: the name is shortened by Utils::SubNickName, the time text is shown as
 * stored, and the caption is the same localized text whoever the holder is.
 */
#include "activities/dividends/BonusViewItem.h"

#include "core/SceneContext.h"
#include "core/Utils.h"
#include "engine/ui/Text.h"
#include "player/BonusPlayerInfo.h"
#include "ui/LocalizationManager.h"

namespace zeph {

void BonusViewItem::BindData(const BonusPlayerInfo& info) {
    if (NickName) {
        NickName->text = Utils::SubNickName(info.NickName);
    }
    if (CreateTime) {
        CreateTime->text = info.TimeStr;
    }
    if (Desc) {
        Desc->text = SceneContext::Get<LocalizationManager>().GetString("bouns_get");
    }
}

}  // namespace zeph
