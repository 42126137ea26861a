#pragma once

#include <string>

#include "core/entities/Component.h"
#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"

// The game uses none of these, but the components' aliases are taken, and they are handy for trying things out.

namespace Core {

/// A sample with fields of several kinds.
class TestComponent final : public SavedComponent {
public:
    void Describe(Fields& fields) override {
        fields.Optional("testString", testString);
        fields.Optional("testInt", testInt);
        fields.Optional("refAlias", refAlias);
    }
    void SaveBinary(BinaryWriter& writer) const override { writer.Write(testString, testInt, refAlias); }
    void LoadBinary(BinaryReader& reader) override { reader.Read(testString, testInt, refAlias); }

    std::string testString;
    std::int32_t testInt = 0;
    TypeAlias refAlias = TypeAlias::None;
};

/// A sample that blueprints export as JSON.
class AnotherTestComponent final : public SavedComponent, public IJsonComponent {
public:
    void Describe(Fields& fields) override { fields.Optional("anotherTestFloatt", anotherTestFloatt); }
    void SaveBinary(BinaryWriter& writer) const override { writer.Write(anotherTestFloatt); }
    void LoadBinary(BinaryReader& reader) override { reader.Read(anotherTestFloatt); }

    float anotherTestFloatt = 0;
};

/// A sample of a plain value.
struct TestClass {
    std::int32_t valueInt = 0;
    std::string valueString;
};

} // namespace Core
