#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace Engine {

/// The value of a stream that only says "now".
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// The receiving end of one subscription.
template <class T>
struct Observer {
    std::function<void(const T&)> next;
    std::function<void()> completed;
    Subscription subscription;

    void Next(const T& value) const {
        if (subscription.IsActive()) next(value);
    }
    void Complete() const {
        if (!subscription.IsActive()) return;
        if (completed) completed();
        subscription.Dispose();
    }
};

/// Values over time. Each subscription runs the chain of operators afresh; everything is synchronous.
template <class T = Unit>
class Stream {
public:
    using Value = T;
    using Source = std::function<void(Observer<T>)>;

    /// A stream that completes at once.
    Stream() = default;
    explicit Stream(Source source) : source(std::move(source)) {}

    /// `next` takes the value or nothing.
    template <class Next>
    Subscription Subscribe(Next next, std::function<void()> completed = {}) const {
        auto subscription = Subscription::Open();
        if constexpr (std::is_invocable_v<Next&, const T&>) {
            Connect({std::move(next), std::move(completed), subscription});
        } else {
            Connect({[next = std::move(next)](const T&) mutable { next(); }, std::move(completed), subscription});
        }
        return subscription;
    }

    void Connect(Observer<T> observer) const {
        // The observer may destroy this stream on receiving its first value.
        if (const Source pinned = source) return pinned(std::move(observer));
        observer.Complete();
    }

    Stream Where(std::function<bool(const T&)> keep) const {
        return Through<T>([keep](const T& value, const Observer<T>& out) {
            if (keep(value)) out.Next(value);
        });
    }

    template <class Map>
    auto Select(Map map) const {
        using R = std::decay_t<std::invoke_result_t<Map, const T&>>;
        return Through<R>([map](const T& value, const Observer<R>& out) { out.Next(std::invoke(map, value)); });
    }

    Stream<Unit> AsUnit() const {
        return Select([](const T&) { return Unit{}; });
    }

    Stream Skip(int count) const {
        return Through<T>([count](const T& value, const Observer<T>& out) mutable {
            if (count == 0) return out.Next(value);
            --count;
        });
    }

    /// The first value, and then the end.
    Stream First() const {
        return Through<T>([taken = false](const T& value, const Observer<T>& out) mutable {
            if (std::exchange(taken, true)) return;
            out.Next(value);
            out.Complete();
        });
    }
    Stream First(std::function<bool(const T&)> matches) const { return Where(std::move(matches)).First(); }

    Stream DistinctUntilChanged() const {
        return Through<T>([last = std::optional<T>()](const T& value, const Observer<T>& out) mutable {
            if (last == value) return;
            last = value;
            out.Next(value);
        });
    }

    Stream StartWith(T first) const {
        return Stream([self = *this, first](Observer<T> out) {
            out.Next(first);
            self.Connect(std::move(out));
        });
    }

    /// Ends at the other stream's first value.
    template <class U>
    Stream TakeUntil(const Stream<U>& other) const {
        return Stream([self = *this, other](Observer<T> out) {
            const Observer<T> ending{{}, out.completed, out.subscription};
            other.Connect({[ending](const U&) { ending.Complete(); }, {}, out.subscription.Child()});
            self.Connect(std::move(out));
        });
    }

    /// Ends when a UI element is next shown or hidden.
    template <class Element>
    Stream UntilPurge(Element& element) const {
        return TakeUntil(element.OnPurgeAsObservable());
    }

    /// The values of both streams; ends when both have.
    Stream Merge(const Stream& other) const {
        return Stream([self = *this, other](Observer<T> observer) {
            const auto out = std::make_shared<Observer<T>>(std::move(observer));
            const auto open = std::make_shared<int>(2);
            for (const Stream* input : {&self, &other}) {
                input->Connect({[out](const T& value) { out->Next(value); },
                                [out, open] {
                                    if (--*open == 0) out->Complete();
                                },
                                out->subscription.Child()});
            }
        });
    }

    /// `combine(mine, theirs)` at each value of either stream, once both have had one.
    template <class U, class Combine>
    auto CombineLatest(const Stream<U>& other, Combine combine) const {
        using R = std::decay_t<std::invoke_result_t<Combine, const T&, const U&>>;
        using Latest = std::pair<std::optional<T>, std::optional<U>>;
        const auto mine = Select([](const T& value) { return Latest(value, std::nullopt); });
        const auto theirs = other.Select([](const U& value) { return Latest(std::nullopt, value); });
        return mine.Merge(theirs).template Through<R>(
            [combine, latest = Latest()](const Latest& change, const Observer<R>& out) mutable {
                if (change.first) latest.first = change.first;
                if (change.second) latest.second = change.second;
                if (latest.first && latest.second) out.Next(combine(*latest.first, *latest.second));
            });
    }

    /// Makes an operator from `step(value, out)`. Each subscription has its own copy of `step`.
    template <class R, class Step>
    Stream<R> Through(Step step) const {
        return Stream<R>([self = *this, step](Observer<R> out) {
            self.Connect(
                {[step = step, out](const T& value) mutable { step(value, out); }, out.completed, out.subscription});
        });
    }

private:
    Source source;
};

} // namespace Engine
