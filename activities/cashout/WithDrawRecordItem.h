#pragma once

#include "ui/UIItemBase.h"

namespace engine {
class Text;
}

namespace zeph {

struct RedPocketRecord;

// One row of the records panel of "ui_withdraw": when and how much was cashed out.
class WithDrawRecordItem : public UIItemBase {
public:
    engine::Text* Time = nullptr;    // the moment of the cash-out
    engine::Text* Amount = nullptr;  // the yuan cashed out

    // Shows a cash-out record.
    void Bind(const RedPocketRecord& record);
};

}  // namespace zeph
