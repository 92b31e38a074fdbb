#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "ads/routines.h"
#include "platform/fallible.h"
#include "platform/log.h"
#include "platform/vec2.h"

namespace tl {

class AdScene;
class Engine;
class SettingsStore;

// An object of the advertising layer that Java can call back by its name.
class AdComponent {
public:
    AdComponent(AdScene& scene, std::string_view name) : name(name), scene_(scene) {}
    AdComponent(const AdComponent&) = delete;
    AdComponent& operator=(const AdComponent&) = delete;
    virtual ~AdComponent() = default;

    // False when it has no operation of that name.
    virtual bool Receive(std::string_view /*method*/, std::string_view /*text*/) { return false; }
    virtual void Update() {}
    virtual void ScreenResized() {}

    const std::string name;

protected:
    AdScene& scene_;
};

// Owns one game's advertising components and knows each class's registered instance. It hands them the callbacks of
// Java and of the in-process SDK at the start of a frame, whether or not a match is running.
class AdScene {
public:
    AdScene(Engine& engine, const SettingsStore& store);
    AdScene(const AdScene&) = delete;
    AdScene& operator=(const AdScene&) = delete;
    ~AdScene();

    template <typename T, typename... Args>
    T& Create(Args&&... args) {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& created = *component;
        components_.push_back(std::move(component));
        return created;
    }
    void Destroy(const AdComponent& component);
    // The newest of that name; null when there is none.
    AdComponent* Find(std::string_view name) const;

    // Null while the class has no registered instance.
    AdComponent*& InstanceOf(std::type_index type) { return instances_[type]; }

    void Update();

    // Where a failure ends that no manager has dealt with. True when there was none.
    template <typename T>
    bool Check(const Fallible<T>& result) {
        if (result.failure) log.Error("{}", *result.failure);
        return !result.failure;
    }

    Engine& engine;
    Log& log;
    const SettingsStore& store;

private:
    void DeliverCallbacks();

    std::map<std::type_index, AdComponent*> instances_;
    std::vector<std::unique_ptr<AdComponent>> components_;
    Vec2 screenSize_;
    Routines routines_;
};

}  // namespace tl
