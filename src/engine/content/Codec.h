/*
 * Maps each field type to the way it is read from a node, cloned and written as JSON text, chosen
 * at compile time by specializing `Codec`. Containers and optionals pass each element on to the
 * codec of its own type, so nested types work without further code. `CloneValue` and `WriteValue`
 * are the entry points that fill in for a codec without `Clone` or `Write`. Work that doesn't
 * depend on the type is handed to the functions in `Codecs`.
 */
#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Enum.h"
#include "engine/content/Asset.h"
#include "engine/content/Cloning.h"
#include "engine/content/Node.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// A `Codec<T>` says how a field's type is read from content. It may add `Clone`, where assignment would not do, and
// `Write`, which gives JSON text.

template <class T>
concept ReadsItself = requires(T value, const Node& node) {
    value.Read(node);
}
&&!std::derived_from<T, Asset>;

/// A value type with `Read(const Node&)` and, if it can be written, `ToJson()`.
template <class T>
struct Codec {
    static void Read(T& value, const Node& node) { value.Read(node); }
    static std::string Write(const T& value) requires requires { value.ToJson(); }
    { return value.ToJson(); }
};

// Plain assignment is enough for values that hold no handles. Containers need their own `Clone`
// even so, because assigning them would copy the handles inside, which would then still point into
// the original.
template <class T>
void CloneValue(T& value, const T& original, const Cloning& cloning) {
    if constexpr (requires { Codec<T>::Clone(value, original, cloning); }) {
        Codec<T>::Clone(value, original, cloning);
    } else {
        value = original;
    }
}

template <class T>
std::string WriteValue(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); }) {
        return Codec<T>::Write(value);
    } else {
        // Handles, rotations and shared assets have no `Write` here, so they come out as null and
        // the text around them stays valid JSON.
        return "null";
    }
}

/// What the codecs do that doesn't depend on their type.
namespace Codecs {
using AssetTest = bool (*)(const Asset&);
using AssetMaker = std::shared_ptr<Asset> (*)();

std::string Quoted(std::string_view text);
std::string Number(double value, bool single);
std::string Joined(const std::vector<std::string>& items, char open, char close);
std::int64_t ReadEnum(const Node& node, const EnumNames& names);
std::string WriteEnum(std::int64_t value, const EnumNames& names);
void ReadFloats(const Node& node, std::span<float> values);
std::string WriteFloats(std::span<const float> values);
SceneObject& ReadObject(const Node& node);
std::string ReadAssetId(const Node& node, const std::type_info& type, AssetTest fits);
std::shared_ptr<Asset> ReadAsset(const Node& node, AssetMaker makeUntyped);
[[noreturn]] void FailType(const Node& node, const std::type_info& wanted);
} // namespace Codecs

// `bool` also satisfies `std::integral`; this full specialization takes precedence, so it is
// written as true or false, not as 1 or 0.
template <>
struct Codec<bool> {
    static void Read(bool& value, const Node& node) { value = node.AsBool(); }
    static std::string Write(bool value) { return value ? "true" : "false"; }
};

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Node& node) {
        // The upper bound is capped at the largest signed 64-bit number. A `std::uint8_t` accepts
        // 0 to 255, while a `std::uint64_t` accepts 0 to 9223372036854775807. Comparing as
        // unsigned keeps the limit of every integral type exact.
        constexpr auto most = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), most));
    }
    static std::string Write(T value) { return std::to_string(value); }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(T& value, const Node& node) { value = static_cast<T>(node.AsNumber()); }
    // The flag tells `Number` to print with a float's precision instead of a double's.
    static std::string Write(T value) { return Codecs::Number(value, std::same_as<T, float>); }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const Node& node) { value = node.AsString(); }
    static std::string Write(const std::string& value) { return Codecs::Quoted(value); }
};

/// A name, a number, or a list of names whose bits are joined.
template <NamedEnum T>
struct Codec<T> {
    // A number is cast to the enum without being compared with the names, so joined bits that have
    // no single name can be read.
    static void Read(T& value, const Node& node) { value = static_cast<T>(Codecs::ReadEnum(node, NamesOf(value))); }
    static std::string Write(T value) { return Codecs::WriteEnum(static_cast<std::int64_t>(value), NamesOf(value)); }
};

/// A list of numbers, or one number for every axis.
template <int Size>
struct Codec<glm::vec<Size, float>> {
    // Treats the components as consecutive floats starting at `x`. For three axes, 2 gives (2, 2,
    // 2) and [1, 2, 3] sets each one; a list of two fails.
    static void Read(glm::vec<Size, float>& value, const Node& node) { Codecs::ReadFloats(node, {&value.x, Size}); }
    static std::string Write(const glm::vec<Size, float>& value) { return Codecs::WriteFloats({&value.x, Size}); }
};

/// Three angles, or one about the vertical.
template <>
struct Codec<Quat> {
    static void Read(Quat& value, const Node& node);
};

/// A palette's name or "#RRGGBB[AA]", then optionally "*shade" and "@alpha".
template <>
struct Codec<Colour> {
    static void Read(Colour& value, const Node& node);
    static std::string Write(Colour value);
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node) {
        if (node.IsNull()) return value.reset();
        // A value that is already there is read over in place, so a record keeps the fields that
        // the node leaves out. Otherwise reading starts from a default `T`.
        node.ReadInto(value ? *value : value.emplace());
    }
    static void Clone(std::optional<T>& value, const std::optional<T>& original, const Cloning& cloning) {
        if (!original) return value.reset();
        // Cloned into a fresh `T` rather than assigned, so that a handle inside is led to the
        // copy's part.
        CloneValue(value.emplace(), *original, cloning);
    }
    static std::string Write(const std::optional<T>& value) { return value ? WriteValue(*value) : "null"; }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Node& node) {
        // A list replaces the earlier elements; it never adds to them.
        values.clear();
        // Of the codecs here only the one for handles declares `Target`, so for other element
        // types a string is not accepted in place of a list by this branch.
        if constexpr (requires { typename Codec<T>::Target; }) {
            if (node.IsString()) return Codec<T>::ReadAll(values, node);
        }
        for (const Node& element : node.Elements()) values.push_back(element.As<T>());
    }
    static void Clone(std::vector<T>& values, const std::vector<T>& originals, const Cloning& cloning) {
        values.clear();
        for (const T& original : originals) {
            T value{};
            CloneValue(value, original, cloning);
            values.push_back(std::move(value));
        }
    }
    static std::string Write(const std::vector<T>& values) {
        std::vector<std::string> items;
        for (const T& value : values) items.push_back(WriteValue(value));
        return Codecs::Joined(items, '[', ']');
    }
};

/// Keyed by text or by a named enum.
template <class Key, class T>
struct Codec<std::map<Key, T>> {
    // Entries are merged into the map: keys that the node doesn't name stay as they were, and a
    // key already present is read over its old value.
    static void Read(std::map<Key, T>& values, const Node& node) {
        for (const std::string& key : node.Keys()) {
            Node entry = node[key];
            // An entry may be new, with no earlier value to fall back on, so its required fields
            // must be given even where the node around it is partial.
            entry.partial = false;
            if constexpr (NamedEnum<Key>) {
                const auto parsed = ParseEnum<Key>(key);
                if (!parsed) entry.Fail("unknown key");
                entry.ReadInto(values[*parsed]);
            } else {
                entry.ReadInto(values[key]);
            }
        }
    }
    // Works through the original's keys without clearing the map first, so other keys that the
    // target already holds remain.
    static void Clone(std::map<Key, T>& values, const std::map<Key, T>& originals, const Cloning& cloning) {
        for (const auto& [key, original] : originals) CloneValue(values[key], original, cloning);
    }
    static std::string Write(const std::map<Key, T>& values) {
        std::vector<std::string> items;
        for (const auto& [key, value] : values) items.push_back(WriteValue(key) + ": " + WriteValue(value));
        return Codecs::Joined(items, '{', '}');
    }
};

/// The path of an object in the same template; for a behaviour or an interface, of the object that carries it.
template <class T>
struct Codec<Handle<T>> {
    using Target = T;

    // Gives a null handle if the object doesn't carry a `T`. `Read` turns that into a failure,
    // while `ReadAll` passes over the child.
    static Handle<T> On(SceneObject& object) {
        if constexpr (std::same_as<T, SceneObject>) {
            return &object;
        } else {
            return object.Get<T>();
        }
    }
    static void Read(Handle<T>& value, const Node& node) {
        value = node.IsNull() ? nullptr : On(Codecs::ReadObject(node));
        // A null written in content is a valid empty handle; a null for a path that was found
        // means that the object there lacks a `T`.
        if (!value && !node.IsNull()) Codecs::FailType(node, typeid(T));
    }
    /// One path in place of a list stands for that object's children, those that fit.
    static void ReadAll(std::vector<Handle<T>>& values, const Node& node) {
        // Takes direct children only and appends them in their order. The caller has already
        // emptied the list.
        for (const auto& child : Codecs::ReadObject(node).Children()) {
            if (auto value = On(*child)) values.push_back(value);
        }
    }
    static void Clone(Handle<T>& value, const Handle<T>& original, const Cloning& cloning) {
        // `T` may be an interface unrelated to `Tracked`, so both casts are dynamic: one to reach
        // the tracked object, one to get back to the interface on its counterpart.
        value = dynamic_cast<T*>(cloning.Counterpart(dynamic_cast<Tracked*>(original.Get())));
    }
};

template <class T>
struct Codec<AssetRef<T>> {
    static void Read(AssetRef<T>& value, const Node& node) {
        // The test is only stored with the reference and runs in `Content::CheckAll`, once the
        // asset has been built. A wrong type is therefore not noticed while reading.
        value.id = Codecs::ReadAssetId(node, typeid(T), [](const Asset& asset) -> bool {
            return std::same_as<T, Asset> || dynamic_cast<const T*>(&asset);
        });
    }
    static std::string Write(const AssetRef<T>& value) { return value ? Codecs::Quoted(value.id) : "null"; }
};

/// An asset's id, or the asset inline. An inline asset needs a "type" unless it is a `T` itself.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Node& node) {
        using Plain = std::remove_const_t<T>;
        // Stays null for a type that can't be made by default, such as an abstract base, and an
        // inline asset must then name its "type". Const is dropped because the asset has to be
        // filled in after it is made.
        Codecs::AssetMaker make = nullptr;
        if constexpr (std::derived_from<Plain, Asset> && std::is_default_constructible_v<Plain>) {
            make = []() -> std::shared_ptr<Asset> { return std::make_shared<Plain>(); };
        }
        // Assets named by id are shared: two fields with the same id point to one object. The cast
        // gives null if the asset is of another type, which the next line tells apart from a
        // written null.
        value = std::dynamic_pointer_cast<T>(Codecs::ReadAsset(node, make));
        if (!value && !node.IsNull()) Codecs::FailType(node, typeid(T));
    }
};

} // namespace Engine
