#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
template <class T>
struct Codec;

using Json = nlohmann::ordered_json;

/// A fault in a content file. The message names the file and the field.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A value in a content file that knows where it stands. It is a view: don't keep one.
class Node {
public:
    Node(const Json& json, std::string where) : json(&json), where(std::move(where)) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    double AsNumber() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    const std::string& AsString() const;

    std::vector<Node> Elements() const;
    std::vector<std::string> Keys() const;
    bool Has(std::string_view key) const;
    Node operator[](std::string_view key) const;

    // These two need "engine/content/Fields.h".
    template <class T>
    void ReadInto(T& value) const {
        Codec<T>::Read(value, *this);
    }
    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& Raw() const { return *json; }
    const std::string& Where() const { return where; }

    /// The object from which paths to other objects start; null outside a template.
    SceneObject* owner = nullptr;
    /// Set when this overrides earlier values, so that required fields may be left out.
    bool partial = false;

private:
    const Json* json;
    std::string where;
};

/// A JSON object whose keys are taken one by one, so that any left over can be refused.
class Record {
public:
    explicit Record(Node node);

    /// The value, unless it is missing or has been taken.
    std::optional<Node> Take(std::string_view key);
    Node Require(std::string_view key);
    template <class T>
    bool Take(std::string_view key, T& value) {
        const auto found = Take(key);
        if (found) found->ReadInto(value);
        return found.has_value();
    }

    const std::vector<std::string>& Remaining() const { return remaining; }
    void RefuseRemaining() const;
    const Node& Whole() const { return node; }

private:
    Node node;
    std::vector<std::string> remaining;
};

} // namespace Engine
