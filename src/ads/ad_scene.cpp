/*
 * Owns the components in order of creation, passes frame updates and screen changes on to them,
 * and routes Java's messages to them by name. Delivery of messages runs as a routine of its own
 * that the constructor starts, apart from Update. Teardown goes from the newest component to the
 * oldest.
 */
#include "ads/ad_scene.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/ad_sdk.h"
#include "platform/java_bridge.h"
#include "platform/screen.h"

namespace tl {

AdScene::AdScene(Engine& engine, const SettingsStore& store)
    : engine(engine),
      log(engine.platform.log),
      store(store),
      screenSize_(engine.platform.screen.Size()),
      routines_(engine.scheduler) {
    routines_.EachFrame([this] { DeliverCallbacks(); });
}

AdScene::~AdScene() {
    while (!components_.empty()) Destroy(*components_.back());
}

void AdScene::Destroy(const AdComponent& component) {
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<AdComponent>::get);
    if (place == components_.end()) return;
    // Ownership moves out before the erase, so the component's destructor runs when the list no
    // longer holds it, and a Find from there cannot return it.
    const std::unique_ptr<AdComponent> leaving = std::move(*place);
    components_.erase(place);
}

AdComponent* AdScene::Find(std::string_view name) const {
    const auto newest = std::find_if(components_.rbegin(), components_.rend(),
                                     [name](const auto& component) { return component->name == name; });
    return newest == components_.rend() ? nullptr : newest->get();
}

void AdScene::Update() {
    const Vec2 size = engine.platform.screen.Size();
    // The exchange stores the new size and yields the old one, so one change of size is announced
    // in one pass only.
    const bool resized = std::exchange(screenSize_, size) != size;
    // By index: a component may create another.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (resized) components_[i]->ScreenResized();
        components_[i]->Update();
    }
}

void AdScene::DeliverCallbacks() {
    for (const JavaMessage& message : engine.platform.java.TakeMessages()) {
        // The lookup is repeated for each message, because an earlier receiver may have created or
        // destroyed components.
        AdComponent* receiver = Find(message.object);
        if (!receiver || !receiver->Receive(message.method, message.text)) {
            log.Warning("The callback {} of {} has no receiver", message.method, message.object);
        }
    }
    engine.platform.adSdk.DeliverEvents();
}

}  // namespace tl
