#pragma once

#include <memory>
#include <vector>

#include "engine/reactive/Stream.h"

namespace Engine {

/// The subscribers of one subject, whatever its value type. Any of them may come or go during a visit.
class Audience : public std::enable_shared_from_this<Audience> {
public:
    using Visitor = void (*)(const void* observer, const void* value);

    void Add(std::shared_ptr<const void> observer, const Subscription& subscription);
    /// Visits those who were there when the visit began.
    void Visit(Visitor visitor, const void* value);
    /// Ends every subscription; later ones are still taken.
    void DisposeMembers();
    /// Ends every subscription, and turns away later ones.
    void DisposeAll();
    bool IsEmpty() const { return members.size() == departed; }

    bool completed = false;

private:
    struct Member {
        std::shared_ptr<const void> observer;
        Subscription subscription;
    };

    void Remove(const void* observer);
    void Compact();

    std::vector<Member> members;
    std::size_t departed = 0;
    int visits = 0;
};

/// A stream that its owner emits into. Destroying it ends its subscriptions silently.
template <class T = Unit>
class Subject : public Stream<T> {
public:
    Subject() : Subject(std::make_shared<Audience>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { audience->DisposeAll(); }

    void Emit(const T& value = T()) const {
        audience->Visit([](const void* observer, const void* sent) { As(observer).Next(*static_cast<const T*>(sent)); },
                        &value);
    }

    void Complete() const {
        audience->completed = true;
        audience->Visit([](const void* observer, const void*) { As(observer).Complete(); }, nullptr);
    }

    bool HasSubscribers() const { return !audience->IsEmpty(); }
    /// Ends every subscription made so far.
    void UnsubscribeAll() const { audience->DisposeMembers(); }

private:
    explicit Subject(std::shared_ptr<Audience> shared)
        : Stream<T>([weak = std::weak_ptr(shared)](Observer<T> observer) {
              const auto audience = weak.lock();
              if (!audience || audience->completed) return observer.Complete();
              const Subscription subscription = observer.subscription;
              audience->Add(std::make_shared<Observer<T>>(std::move(observer)), subscription);
          }),
          audience(std::move(shared)) {}

    static const Observer<T>& As(const void* observer) { return *static_cast<const Observer<T>*>(observer); }

    std::shared_ptr<Audience> audience;
};

} // namespace Engine
