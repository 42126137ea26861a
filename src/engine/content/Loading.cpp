#include "engine/content/Loading.h"

#include <deque>

#include "engine/base/Log.h"
#include "engine/content/Cloning.h"
#include "engine/content/Node.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

/// The loads that have been asked for, oldest first.
class LoadQueue final : public Module {
public:
    LoadQueue() {
        Frame::Every(Phase::Loads).Subscribe([this] { CompleteDue(); }).AddTo(lifetime);
    }

    Subscription Add(std::function<void()> complete) {
        requests.push_back({std::move(complete), Subscription::Open().AddTo(lifetime), Frame::Count()});
        return requests.back().subscription;
    }

    void Shutdown() override {
        lifetime.End();
        requests.clear();
    }

private:
    struct Request {
        std::function<void()> complete;
        Subscription subscription;
        std::int64_t frame;
    };

    void CompleteDue() {
        while (!requests.empty() && requests.front().frame < Frame::Count()) {
            const Request request = std::move(requests.front());
            requests.pop_front();
            if (request.subscription.IsActive()) Log::Guarded("A load's callback", request.complete);
            request.subscription.Dispose();
        }
    }

    std::deque<Request> requests;
    Lifetime lifetime;
};

InstanceLoading LoadInstance(const Handle<SceneObject>& parent, std::function<Handle<SceneObject>()> make) {
    return InstanceLoading(
        [parent, orphan = !parent, make = std::move(make)] { return orphan || parent ? make() : nullptr; },
        [](const Handle<SceneObject>& instance) {
            if (instance) instance->Destroy();
        });
}

} // namespace

Subscription QueueLoad(std::function<void()> complete) {
    return Use<LoadQueue>().Add(std::move(complete));
}

void AttemptLoad(const std::function<void()>& make) {
    try {
        make();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
}

InstanceLoading InstantiateAsync(const TemplateRef& original, Handle<SceneObject> parent) {
    return LoadInstance(parent, [=] { return Instantiate(original, parent); });
}

InstanceLoading InstantiateAsync(const TemplateRef& original, Vec3 position, Quat rotation,
                                 Handle<SceneObject> parent) {
    return LoadInstance(parent, [=] { return Instantiate(original.Load()->Root(), position, rotation, parent); });
}

} // namespace Engine
