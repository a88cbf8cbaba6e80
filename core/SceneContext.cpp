/*
 * Walks the object trees of the active scene and of the kept objects, and reports the required
 * managers that are absent. The walk fills one map from manager name to component names, shared by
 * both trees, so a manager missed in both still gives one error. Check then turns each map entry
 * into a log line and a returned record. Constructing an ISceneUser installs this as the scene
 * start check.
 */
#include "core/SceneContext.h"

#include "core/ISceneUser.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>

namespace zeph {

namespace {

// Component type names by the missing manager they need, ordered by manager name.
using Lacks = std::map<std::string, std::vector<std::string>>;

// Adds the required managers that the components of `object` and below need and the scene lacks.
void CollectLacks(const engine::GameObject& object, Lacks& lacks) {
    for (const auto& component : object.Components()) {
        const auto* user = dynamic_cast<const ISceneUser*>(component.get());
        if (!user) {
            continue;
        }
        for (const ManagerNeed& need : user->NeededManagers()) {
            if (!need.optional && !need.present()) {
                // The dynamic type is named here, and two components of one type add it twice.
                lacks[need.name()].push_back(TypeName::Unqualified(typeid(*component).name()));
            }
        }
    }
    for (const auto& child : object.Children()) {
        CollectLacks(*child, lacks);
    }
}

// Discards the list that Check returns, so a scene start leaves only the log lines.
void RunCheck(const engine::SceneManager& scenes) {
    SceneContext::Check(scenes);
}

}  // namespace

std::vector<SceneContext::Missing> SceneContext::Check(const engine::SceneManager& scenes) {
    Lacks lacks;
    CollectLacks(scenes.Active().RootObject(), lacks);
    CollectLacks(scenes.Kept().RootObject(), lacks);
    std::vector<Missing> missing;
    const std::string& scene = scenes.Active().Name();
    for (auto& [manager, users] : lacks) {
        // Sorting must come first, as unique drops only adjacent repeats: B, A, B becomes A, B, B
        // and then A, B.
        std::sort(users.begin(), users.end());
        users.erase(std::unique(users.begin(), users.end()), users.end());
        std::string names;
        for (const std::string& user : users) {
            names += (names.empty() ? "" : ", ") + user;
        }
        engine::Log::Error("Scene '" + scene + "' has no " + manager + ", needed by " + names);
        missing.push_back({scene, manager, users});
    }
    return missing;
}

void SceneContext::Install() {
    engine::SceneManager::SetStartCheck(&RunCheck);
}

}  // namespace zeph
