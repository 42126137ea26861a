#pragma once

#include <string>
#include <vector>

#include "engine/content/Codec.h"

namespace Engine {

/// The fields of one object, as its `Describe` lists them. The one list serves loading, cloning and writing.
class Fields {
public:
    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    /// Lists another object's fields in place of these, keeping the room that the list has.
    template <class T>
    void Refill(T& described) {
        fields.clear();
        described.Describe(*this);
    }

    /// A field that content must set.
    template <class T>
    void operator()(const char* name, T& value) {
        Add(name, &value, Operations<T>, true);
    }

    /// A field that keeps its default unless content sets it.
    template <class T>
    void Optional(const char* name, T& value) {
        Add(name, &value, Operations<T>, false);
    }

    /// State that content can't set but that a clone must have.
    template <class T>
    void Carried(T& value) {
        Add(nullptr, &value, Copying<T>, false);
    }

    /// Refuses keys that are not fields.
    void Read(const Node& node) const;
    /// Leaves other keys to the caller.
    void Read(Record& record) const;
    void CloneFrom(const Fields& original, const Cloning& cloning) const;
    std::string ToJson() const;

private:
    struct Type {
        void (*read)(void* value, const Node& node);
        void (*clone)(void* value, const void* original, const Cloning& cloning);
        std::string (*write)(const void* value);
    };
    struct Field {
        const char* name;
        void* value;
        const Type* type;
        bool required;
    };

    template <class T>
    static constexpr Type Operations{
        [](void* value, const Node& node) { Codec<T>::Read(*static_cast<T*>(value), node); },
        [](void* value, const void* original, const Cloning& cloning) {
            CloneValue(*static_cast<T*>(value), *static_cast<const T*>(original), cloning);
        },
        [](const void* value) { return WriteValue(*static_cast<const T*>(value)); }};

    template <class T>
    static constexpr Type Copying{nullptr,
                                  [](void* value, const void* original, const Cloning&) {
                                      *static_cast<T*>(value) = *static_cast<const T*>(original);
                                  },
                                  nullptr};

    void Add(const char* name, void* value, const Type& type, bool required);

    std::vector<Field> fields;
};

/// A record with a `Describe` of its own. If it also has `Read(const Node&)`, that reads it, in any form it likes.
template <class T>
requires requires(T value, Fields fields) {
    value.Describe(fields);
}
struct Codec<T> {
    static void Read(T& value, const Node& node) {
        if constexpr (ReadsItself<T>) {
            value.Read(node);
        } else {
            Fields::Of(value).Read(node);
        }
    }
    static void Clone(T& value, const T& original, const Cloning& cloning) {
        Fields::Of(value).CloneFrom(Fields::Of(const_cast<T&>(original)), cloning);
    }
    static std::string Write(const T& value) { return Fields::Of(const_cast<T&>(value)).ToJson(); }
};

} // namespace Engine
