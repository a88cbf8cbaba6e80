#include "config/tables/TaskTbl.h"

namespace zeph {

const TaskConfig* TaskTbl::GetConfig(const std::string& id) const {
    return _byTaskId.Find(list, id);
}

void TaskTbl::ListRead() {
    _byTaskId.Build(list);
}

}  // namespace zeph
