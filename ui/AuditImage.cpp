#include "ui/AuditImage.h"

#include "engine/ui/Image.h"
#include "ui/AuditMode.h"

#include <string>

namespace zeph {

void AuditImage::Start() {
    engine::Image* image = GetComponent<engine::Image>();
    if (!image || !AuditMode::IsOn()) {
        return;
    }
    image->sprite = sprite;
    switch (type) {
        case 0:
            image->SetNativeSize();
            break;
        case 1:
            Transform().SetSize({60, 60});
            break;
        case 2:
            Transform().SetSize({100, 100});
            break;
        default:
            break;
    }
}

}  // namespace zeph
