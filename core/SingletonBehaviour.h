#pragma once

#include "core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"

#include <string>

namespace zeph {

// Base of every manager component that lives once in a scene, reached through Instance(), or by
// the components that name it through the scene context (SceneContext.h), which checks at scene
// start that it is there. A component registers itself when it is created (just before its
// Awake); creating a second one while one is alive logs an error and leaves the first one
// registered. The registration is
// cleared when the registered instance is destroyed; destroying a duplicate leaves it in place.
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    // The registered instance, or nullptr when none exists or it has been destroyed.
    static T* Instance() { return s_instance ? static_cast<T*>(s_instance) : nullptr; }
    // Number of live components of type T.
    static int LiveCount() { return s_liveCount; }

protected:
    SingletonBehaviour() = default;
    ~SingletonBehaviour() override {
        if (_counted) {
            --s_liveCount;
        }
        if (s_instance == this) {
            s_instance = nullptr;
        }
    }

    // Registers the instance before the derived class's Awake runs.
    void BeforeAwake() final {
        _counted = true;
        ++s_liveCount;
        if (s_liveCount > 1) {
            engine::Log::Error("Multi objects of singleton behaviour type " + TypeName::Of<T>() +
                               " has been created.Count:" + std::to_string(s_liveCount));
        }
        if (!s_instance) {
            s_instance = this;
        }
    }

private:
    static inline SingletonBehaviour* s_instance = nullptr;  // the registered instance
    static inline int s_liveCount = 0;                       // live (awake) components of T
    bool _counted = false;                                   // counted in s_liveCount
};

}  // namespace zeph
