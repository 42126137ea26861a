/*
 * Keeps one subject per message type, made when someone first asks to receive that type; until
 * then a published message of it finds no subject and is dropped.
 */
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/reactive/Subject.h"

namespace Engine {

/// Carries messages from whoever publishes a type to whoever receives exactly that type.
class MessageBroker {
public:
    template <class Message>
    void Publish(const Message& message) const {
        const auto found = subjects.find(typeid(Message));
        if (found != subjects.end()) static_cast<Subject<Message>*>(found->second.get())->Emit(message);
    }

    template <class Message>
    Stream<Message> Receive() {
        auto& subject = subjects[typeid(Message)];
        if (!subject) subject = std::make_shared<Subject<Message>>();
        return *static_cast<Subject<Message>*>(subject.get());
    }

private:
    // The key fixes the real type behind each void pointer, which is what makes both casts above
    // valid.
    std::unordered_map<std::type_index, std::shared_ptr<void>> subjects;
};

} // namespace Engine
