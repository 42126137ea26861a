#include "engine/content/Loading.h"

#include <chrono>
#include <deque>

#include "engine/base/Log.h"
#include "engine/content/Cloning.h"
#include "engine/content/Content.h"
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

    struct Request {
        std::function<void()> complete;
        Subscription subscription;
        std::int64_t frame;
    };

    /// Loads completed since the start.
    std::int64_t completed = 0;

private:
    void CompleteDue() {
        while (!requests.empty() && requests.front().frame < Frame::Count()) {
            const Request request = std::move(requests.front());
            requests.pop_front();
            ++completed;
            if (request.subscription.IsActive()) Log::Guarded("A load's callback", request.complete);
            request.subscription.Dispose();
        }
    }

    std::deque<Request> requests;
    Lifetime lifetime;
};

/// Tells quiet frames from busy ones.
struct QuietFrames {
    using Clock = std::chrono::steady_clock;

    /// A frame that has already worked this long is not quiet, nor are the few after one that was busy.
    static constexpr double WorkMs = 1;
    static constexpr int First = 3;
    /// What a quiet frame may spend, after the first template.
    static constexpr double ShareMs = 1;

    /// Whether this frame, at its end, is quiet, and follows enough others that were.
    bool Follows() {
        const std::int64_t built = Use<Content>().BuiltOnDemand(), loaded = Use<LoadQueue>().completed;
        const double workedMs = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
        const bool isQuiet = built == lastBuilt && loaded == lastLoaded && workedMs < WorkMs;
        lastBuilt = built;
        lastLoaded = loaded;
        count = isQuiet ? count + 1 : 0;
        return count > First;
    }

    Clock::time_point frameStart = Clock::now();
    std::int64_t lastBuilt = -1, lastLoaded = -1;
    int count = 0;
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

Subscription BuildAheadInQuietFrames() {
    const auto quiet = std::make_shared<QuietFrames>();
    const Subscription whole = Subscription::Open();
    const Subscription starts =
        Frame::Every(Phase::Input).Subscribe([quiet] { quiet->frameStart = QuietFrames::Clock::now(); });
    // It keeps watching once the list is done: what a relocation loads names more.
    const Subscription ends = Frame::Every(Phase::EndOfFrame).Subscribe([quiet] {
        if (quiet->Follows()) Use<Content>().BuildAhead(QuietFrames::ShareMs);
    });
    whole.OnDispose([starts, ends] {
        starts.Dispose();
        ends.Dispose();
    });
    return whole;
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
