/*
 * Holds a subject's observers in the order they joined and lets them come and go while a value is
 * being delivered. One that leaves is blanked in place, and the gaps are swept out only when no
 * visit is running, so positions hold even through nested visits.
 */
#include "engine/reactive/Subject.h"

#include <algorithm>

namespace Engine {

void Audience::Add(std::shared_ptr<const void> observer, const Subscription& subscription) {
    const void* key = observer.get();
    members.push_back({std::move(observer), subscription});
    subscription.OnDispose([weak = weak_from_this(), key] {
        if (const auto audience = weak.lock()) audience->Remove(key);
    });
}

void Audience::Visit(Visitor visitor, const void* value) {
    if (members.empty()) return;

    struct Visiting {
        std::shared_ptr<Audience> audience;
        ~Visiting() {
            --audience->visits;
            audience->Compact();
        }
    } visiting{shared_from_this()};
    ++visits;

    // The count is taken first, so whoever joins meanwhile waits for the next value. The pin keeps
    // an observer alive while it runs, even if it unsubscribes itself.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (const auto pinned = members[i].observer) visitor(pinned.get(), value);
    }
}

void Audience::DisposeMembers() {
    // Works on a copy, since each disposal comes back through Remove and changes the list.
    for (const Member& member : std::vector(members)) member.subscription.Dispose();
}

void Audience::DisposeAll() {
    completed = true;
    DisposeMembers();
}

void Audience::Remove(const void* observer) {
    const auto found = std::ranges::find(members, observer, [](const Member& member) { return member.observer.get(); });
    if (found == members.end()) return;
    // What the observer holds may unsubscribe others as it goes, so it goes last.
    const Member leaving = std::exchange(*found, {});
    ++departed;
    Compact();
}

void Audience::Compact() {
    if (visits > 0 || departed == 0) return;
    std::erase_if(members, [](const Member& member) { return !member.observer; });
    departed = 0;
}

} // namespace Engine
