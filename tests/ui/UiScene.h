#pragma once

#include "RecordingHost.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "host/HostComponentTypes.h"
#include "tests/support/TempAssets.h"
#include "ui/UIComponentTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zeph::test {

// A headless game on the fixed clock with the UI and host types registered, a recording host
// application, an in-memory preference store, and the real assets (sprites, sounds, texts, tables,
// layouts) linked into a temporary root that takes extra test layouts and texts beside them.
// Scenes are built from layout texts.
class UiScene {
public:
    UiScene() {
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        HostComponentTypes::Register(engine::ComponentRegistry::Shared());
        UIComponentTypes::Register(engine::ComponentRegistry::Shared());
    }

    // Loads a scene built from a layout text (stored as layouts/<name>.json); false on errors.
    bool Load(std::string_view name, std::string_view layout) {
        assets.Write("layouts/" + std::string(name) + ".json", layout);
        return game->Scenes().LoadSceneNow(name);
    }
    // The object at a path; a test failure when missing.
    engine::GameObject& Find(std::string_view path) const {
        engine::GameObject* object = game->Scenes().Find(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) {
            throw std::runtime_error("no object " + std::string(path));
        }
        return *object;
    }
    // The component of type T on the object at a path; a test failure when missing.
    template <class T>
    T& Get(std::string_view path) const {
        T* component = Find(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        if (!component) {
            throw std::runtime_error("no component at " + std::string(path));
        }
        return *component;
    }
    // Runs frames on the fixed 1/60 s clock.
    void Frames(int count) { game->RunFixed(count); }

    zeph_test::TempAssets assets{"layouts", "Config"};
    RecordingHost host;
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
};

}  // namespace zeph::test
