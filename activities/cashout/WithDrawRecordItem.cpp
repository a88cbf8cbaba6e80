#include "activities/cashout/WithDrawRecordItem.h"

#include "core/SceneContext.h"
#include "core/Utils.h"
#include "engine/ui/Text.h"
#include "player/RedPocketRecord.h"
#include "ui/LocalizationManager.h"

#include <cmath>

namespace zeph {

void WithDrawRecordItem::Bind(const RedPocketRecord& record) {
    if (Time) {
        Time->text = record.Time;
    }
    if (Amount) {
        // Stored as minus the yuan cashed out; shown as the amount paid.
        const std::string yuan = Utils::Rmb(std::fabs(record.Rmb));
        Amount->text =
            SceneContext::Get<LocalizationManager>().GetStringFormat("money_rule", {yuan});
    }
}

}  // namespace zeph
