#pragma once

#include <bit>
#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/entities/DimensionName.h"
#include "core/serialization/IBinarySerializable.h"
#include "core/serialization/TypeRegistry.h"

// `Write` and `Read` choose the form from the C++ type:
//   bool, numbers         their own width, little-endian
//   enums                 as their underlying type; `DimensionName` is one byte
//   std::string           a 7-bit variable-length byte count, then UTF-8
//   DateTime, TimeSpan    64-bit ticks
//   records, shared_ptr   framed: the 16-bit alias, then the record

namespace Core {

static_assert(std::endian::native == std::endian::little, "Numbers are copied into streams as they lie in memory");

enum class SerializationIntention : std::int32_t { Default, Clone, File, Custom, Prefs, TextAsset };

/// Heads every stream: why it was written, and by which version of the game.
struct SerializationContext {
    SerializationIntention serializationIntention = SerializationIntention::Default;
    std::int32_t version = 0;

    void SaveBinary(BinaryWriter& writer) const;
    void LoadBinary(BinaryReader& reader);
};

/// How the length of a collection is stored.
enum class CountWidth { Byte, Int32 };

template <class T>
concept TickCounted = std::constructible_from<T, std::int64_t> && requires(const T value) {
    value.Ticks();
};

template <class T>
concept SharedObject = std::same_as<T, std::shared_ptr<typename T::element_type>>;

/// Writes the save format into memory.
class BinaryWriter {
public:
    explicit BinaryWriter(SerializationContext context = {}) : context(context) {}

    const SerializationContext& Context() const { return context; }
    const Bytes& Written() const { return bytes; }

    template <class... T>
    void Write(const T&... values) {
        (WriteOne(values), ...);
    }

    /// For a value that is stored in another width than its own: `WriteAs<std::uint8_t>(mode)`.
    template <class Stored, class T>
    void WriteAs(T value) {
        WriteOne(static_cast<Stored>(value));
    }

    /// A flag, and then the value of a shared pointer or an optional that has one.
    template <class Maybe>
    void WriteIfExists(const Maybe& value) {
        WriteOne(static_cast<bool>(value));
        if (value) WriteOne(*value);
    }

    template <class Range>
    void WriteList(const Range& values, CountWidth width) {
        WriteCount(std::size(values), width);
        for (const auto& value : values) WriteOne(value);
    }

    /// Refuses a count that doesn't fit.
    void WriteCount(std::size_t count, CountWidth width);
    /// A component without a binary record is written as the JSON text of its fields.
    void WriteObject(const ITypeAlias* object);

private:
    template <class T>
    void WriteOne(const T& value) {
        if constexpr (std::same_as<T, DimensionName>) {
            WriteAs<std::uint8_t>(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            WriteRaw(&value, sizeof value);
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            WriteString(value);
        } else if constexpr (TickCounted<T>) {
            WriteAs<std::int64_t>(value.Ticks());
        } else if constexpr (SharedObject<T>) {
            WriteObject(value.get());
        } else if constexpr (std::derived_from<T, ITypeAlias>) {
            WriteObject(&value);
        } else {
            WriteOne(AliasOf<T>());
            value.SaveBinary(*this);
        }
    }

    void WriteRaw(const void* data, std::size_t size);
    void WriteString(std::string_view text);

    SerializationContext context;
    Bytes bytes;
};

/// Reads the save format. It trusts nothing: whatever is wrong with the bytes ends in a `SerializationError`.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes, SerializationContext context = {})
        : context(context), rest(bytes) {}

    /// Takes the context from the head of the stream.
    void ReadContext() { context = Read<SerializationContext>(); }
    /// The version of the game that wrote the stream.
    int Version() const { return context.version; }
    std::size_t BytesLeft() const { return rest.size(); }

    template <class First, class... Others>
    void Read(First& first, Others&... others) {
        ReadOne(first);
        (ReadOne(others), ...);
    }

    template <class T>
    T Read() {
        T value{};
        ReadOne(value);
        return value;
    }

    template <class Stored, class T>
    void ReadAs(T& value) {
        value = static_cast<T>(Read<Stored>());
    }

    template <class T>
    void ReadIfExists(std::shared_ptr<T>& value) {
        value = Read<bool>() ? Read<std::shared_ptr<T>>() : nullptr;
    }

    template <class T>
    void ReadIfExists(std::optional<T>& value) {
        value.reset();
        if (Read<bool>()) ReadOne(value.emplace());
    }

    template <class T>
    void ReadList(std::vector<T>& values, CountWidth width) {
        values.clear();
        for (std::size_t left = ReadCount(width); left > 0; --left) values.push_back(Read<T>());
    }

    /// Never more than the bytes that are left.
    std::size_t ReadCount(CountWidth width);

private:
    using TypeTest = bool (*)(const ITypeAlias*);

    template <class T>
    void ReadOne(T& value) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, DimensionName>) {
            ReadAs<std::uint8_t>(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            ReadRaw(&value, sizeof value);
        } else if constexpr (std::same_as<T, std::string>) {
            value = ReadString();
        } else if constexpr (TickCounted<T>) {
            value = T(ReadTicks());
        } else if constexpr (SharedObject<T>) {
            using Object = typename T::element_type;
            const TypeTest fits = [](const ITypeAlias* made) { return dynamic_cast<const Object*>(made) != nullptr; };
            value = std::dynamic_pointer_cast<Object>(ReadObject(typeid(Object), fits));
        } else {
            ExpectAlias(typeid(T));
            value.LoadBinary(*this);
        }
    }

    void ReadRaw(void* data, std::size_t size);
    std::string ReadString();
    std::int64_t ReadTicks();
    TypeAlias ReadAlias(const std::type_info& wanted);
    void ExpectAlias(const std::type_info& wanted);
    std::shared_ptr<ITypeAlias> ReadObject(const std::type_info& wanted, TypeTest fits);

    SerializationContext context;
    std::span<const std::uint8_t> rest;
    int depth = 0;
};

} // namespace Core
