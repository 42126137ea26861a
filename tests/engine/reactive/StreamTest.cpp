/*
 * Checks the rules of subscriptions: what happens when they begin or end during an emit, who ends
 * them, and what state the operators and the broker keep.
 */
#include "engine/reactive/MessageBroker.h"
#include "engine/reactive/Reactive.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Subject, SubscribersMayComeAndGoDuringAnEmit) {
    Subject<int> subject;
    std::string heard;
    Subscription first, second;
    first = subject.Subscribe([&] {
        // The callback still uses its captures after ending its own subscription, so its closure
        // has to live until the call returns.
        first.Dispose();
        second.Dispose();
        subject.Subscribe([&] { heard += "late "; });
        heard += "first ";
    });
    second = subject.Subscribe([&] { heard += "second "; });
    subject.Subscribe([&] { heard += "third "; });

    subject.Emit(1);
    subject.Emit(2);
    // In the first emit the second subscriber is already gone and the late one isn't called yet.
    // The second emit reaches the third and the late one.
    EXPECT_EQ(heard, "first third third late ");
}

TEST(Subject, MayBeDestroyedByItsOwnSubscriber) {
    auto value = std::make_unique<Reactive<std::string>>("old");
    // Changes() doesn't hand over the present value. If it did, this callback would destroy the
    // object while still subscribing.
    value->Changes().Subscribe([&] { value.reset(); });
    const Subscription later = value->Changes().Subscribe([] { FAIL(); });
    value->Set("a text too long to be stored inside the string itself");
    EXPECT_FALSE(later.IsActive());
}

TEST(Subscription, EndsWithItsOwnerAndNotWithItsHandle) {
    Subject<> subject;
    int calls = 0;
    const auto held = std::make_shared<int>();
    {
        Lifetime owner;
        // The returned handle is dropped at once, and the subscription lasts until the owner goes
        // out of scope.
        subject.Subscribe([&calls, held] { ++calls; }).AddTo(owner);
        subject.Emit();
    }
    subject.Emit();
    EXPECT_EQ(calls, 1);
    // Ending the subscription also frees the callback with its copy of the pointer.
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Stream, OperatorsKeepTheirStateForEachSubscription) {
    Reactive<int> level(1);
    Reactive<int> factor(10);
    Subject<> purge;
    std::vector<int> skipped, first, combined;
    level.Skip(1).TakeUntil(purge).Subscribe([&](int value) { skipped.push_back(value); });
    level.First([](int value) { return value > 1; }).Subscribe([&](int value) { first.push_back(value); });
    level.CombineLatest(factor, std::multiplies()).DistinctUntilChanged().Subscribe([&](int value) {
        combined.push_back(value);
    });

    level.Set(2);
    // Setting an equal value tells nobody, so 2 is heard once.
    level.Set(2);
    purge.Emit();
    level.Set(3);
    // This does notify with an equal value, but 3 * 10 is 30 again and DistinctUntilChanged drops
    // it.
    factor.SetAndNotify(10);
    factor.Set(100);

    EXPECT_THAT(skipped, ElementsAre(2));
    EXPECT_THAT(first, ElementsAre(2));
    EXPECT_THAT(combined, ElementsAre(10, 20, 30, 300));
    EXPECT_FALSE(purge.HasSubscribers());
}

TEST(MessageBroker, RoutesByType) {
    MessageBroker broker;
    std::vector<int> heard;
    // Nobody listens yet, and the broker doesn't keep this for later.
    broker.Publish(1);
    broker.Receive<int>().Subscribe([&](int value) { heard.push_back(value); });
    broker.Publish(2.5);
    broker.Publish(3);
    EXPECT_THAT(heard, ElementsAre(3));
}

} // namespace
} // namespace Engine
