#pragma once

#include <cstdint>
#include <string>

#include "core/entities/Component.h"

namespace Core {

/// A slot for one whole number.
class IntValueComponent final : public SavedComponent {
public:
    explicit IntValueComponent(std::int32_t intValue = 0) : intValue(intValue) {}

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::int32_t intValue;
};

/// A slot for one number.
class FloatValueComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    float floatValue = 0;
};

/// A slot for one text.
class StringValueComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::string stringValue;
};

/// Names the stat that a modifier changes.
class StatIdComponent final : public SavedComponent {
public:
    void Describe(Fields& fields) override;
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    TypeAlias statId = TypeAlias::None;
};

/// Optional limits for a whole number.
struct IntMinMax {
    bool clampMin = false;
    std::int32_t min = 0;
    bool clampMax = false;
    std::int32_t max = 0;

    void SaveBinary(BinaryWriter& writer) const;
    void LoadBinary(BinaryReader& reader);
};

} // namespace Core
