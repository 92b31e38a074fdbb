#pragma once

#include "ads/ad_scene.h"

// The bases of components that have one registered instance. It is one for each scene and not for the process,
// because two games can run side by side.

namespace tl {

// The first T of a scene is registered for as long as it lives.
template <typename T, typename Base>
class RegisteredComponent : public Base {
public:
    ~RegisteredComponent() override {
        if (AdComponent*& instance = this->scene_.InstanceOf(typeid(T)); instance == this) instance = nullptr;
    }

protected:
    template <typename... Args>
    explicit RegisteredComponent(AdScene& scene, Args&&... args) : Base(scene, std::forward<Args>(args)...) {
        if (AdComponent*& instance = scene.InstanceOf(typeid(T)); !instance) instance = this;
    }

    static T* Registered(AdScene& scene) { return static_cast<T*>(scene.InstanceOf(typeid(T))); }
};

// Created on first use. A further T lives on beside it, unregistered.
template <typename T, typename Base = AdComponent>
class SingletonBehavior : public RegisteredComponent<T, Base> {
public:
    static T& GetInstance(AdScene& scene) {
        T* instance = SingletonBehavior::Registered(scene);
        return instance ? *instance : scene.Create<T>();
    }

protected:
    using RegisteredComponent<T, Base>::RegisteredComponent;
};

// Exists only once it has been placed, and suffers no second.
template <typename T>
class SingletonComponent : public RegisteredComponent<T, AdComponent> {
public:
    static T* Instance(AdScene& scene) { return SingletonComponent::Registered(scene); }
    // Null when the scene has one already.
    static T* Place(AdScene& scene) { return Instance(scene) ? nullptr : &scene.Create<T>(); }

protected:
    using RegisteredComponent<T, AdComponent>::RegisteredComponent;
};

}  // namespace tl
