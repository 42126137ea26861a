/*
 * Pins the binary format of saved state and its behaviour on bad input. Records carry their alias
 * first, so a reader can choose the class; the tests write, read and write again, then compare
 * bytes. Sample builds the dimension that the loading, cut-off and byte-change tests share.
 * Damaged input may surface only as SerializationError, never as another exception, and a change
 * in the known bytes could leave earlier saves unreadable.
 */
#include "core/CoreTest.h"
#include "core/entities/CoreComponents.h"
#include "core/entities/References.h"
#include "core/entities/SampleComponents.h"
#include "core/serialization/BinarySerializer.h"
#include "core/serialization/RegisterAliases.h"
#include "core/serialization/Versions.h"
#include "core/time/TimeComponents.h"
#include "engine/platform/Files.h"

using namespace Core;

namespace {

/// Has no binary record, and so is saved as JSON text.
struct Note final : Component {
    void Describe(Fields& fields) override { fields("pages", pages); }
    int pages = 0;
};

/// Holds another of its kind.
struct Nest final : SavedComponent {
    // The recursion ends at the Nest whose inner is null.
    void SaveBinary(BinaryWriter& writer) const override { writer.WriteIfExists(inner); }
    void LoadBinary(BinaryReader& reader) override { reader.ReadIfExists(inner); }
    std::shared_ptr<Nest> inner;
};

// Spaces and bars only group the digits and are dropped first, so the rest must be pairs: 8B13
// gives the bytes 139 and 19.
Bytes FromHex(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '|'; });
    Bytes bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) bytes.push_back(std::stoi(text.substr(i, 2), nullptr, 16));
    return bytes;
}

class BinaryTest : public Testing::CoreTest {
protected:
    BinaryTest() {
        RegisterAlias<Note>(Types(), TypeAlias::SampleZorritComponent);
        RegisterAlias<Nest>(Types(), TypeAlias::Unsorted);
    }

    /// A stream with every kind of record that the framework has.
    Bytes Sample() {
        // The two entities differ in isUnique and get ids 10000 and 10001. Both refer to 10001,
        // which is not there yet when the first is filled; this works because references are
        // stored as ids.
        for (const bool isUnique : {false, true}) {
            const auto entity = std::make_shared<Entity>();
            entity->isUnique = isUnique;
            entity->Add<TypeComponent>(TypeAlias::Realm);
            entity->Add<BlueprintComponent>()->blueprintName = "Троя";
            entity->Add<InitializedComponent>()->initializedControllers = {TypeAlias::ModifiersController};
            entity->Add<ReferencesComponent>()->references = {{TypeAlias::Stat, {10001, DimensionName::General}}};
            entity->Add<MultiReferencesComponent>()->ForContext(TypeAlias::Stat).Add({7, DimensionName::Realm1});
            entity->Add<LockComponent>();
            entity->Add<DateTimeComponent>();
            entity->Add<TestComponent>()->testString = "text";
            entity->Add<Note>()->pages = 12;
            entity->Add<Nest>()->inner = std::make_shared<Nest>();
            General().AddEntity(entity);
        }
        return BinarySerializer::GetBytes({&General()});
    }
};

TEST_F(BinaryTest, RecordsHaveTheirKnownBytes) {
    // T cannot be deduced from a lambda passed as std::function, so callers name it through
    // operator(). The object is returned as ITypeAlias, the type under which the loop below writes
    // and reads each record.
    const auto make = []<class T>(std::function<void(T&)> fill) {
        auto object = std::make_shared<T>();
        fill(*object);
        return std::shared_ptr<ITypeAlias>(object);
    };
    const std::pair<std::shared_ptr<ITypeAlias>, const char*> records[] = {
        {make.operator()<Entity>([&](Entity& entity) {
             // Two entities take ids 10000 and 10001 first, so this record is saved with 10002
             // instead of the first id.
             for (int i = 0; i < 2; ++i) General().AddEntity(std::make_shared<Entity>());
             entity.Add<TypeComponent>(TypeAlias::Realm);
             General().AddEntity(entity.shared_from_this());
         }),
         "E903 | 12270000 1E 00 | EF03 14 01 | 8813 1127"},
        {std::make_shared<Dimension>(DimensionName::General), "E803 | 1E | EB03 10270000 00000000"},
        {make.operator()<InitializedComponent>(
             [](auto& it) { it.initializedControllers = {TypeAlias::ModifiersController}; }),
         "8B13 | 01 00 00 01 C10B"},
        {make.operator()<MultiReferencesComponent>([](auto& it) {
             it.ForContext(TypeAlias::StatModifier).Add({10004, DimensionName::General});
         }),
         "8D13 | 01000000 C20B 01000000 EA03 14270000 1E"},
        {make.operator()<LockComponent>([](auto& it) {
             it.lockSource = {10005, DimensionName::Realm1};
         }),
         "9813 | EA03 15270000 28"},
        {make.operator()<VersionComponent>([](auto& it) { it.major = 1, it.minor = 16; }), "9013 | 01 10 00"},
        {make.operator()<TestComponent>([](auto& it) { it.testString = "я", it.testInt = -2; }),
         "204E | 02 D18F FEFFFFFF 0000"},
        {make.operator()<AnotherTestComponent>([](auto& it) { it.anotherTestFloatt = 1.5f; }), "214E | 0000C03F"},
        {std::make_shared<ReferencesComponent>(), "8C13 | 00"},
        {std::make_shared<ObjectReferences>(), "8E13"},
    };
    for (const auto& [object, hex] : records) {
        SCOPED_TRACE(hex);
        const Bytes known = FromHex(hex);
        BinaryWriter first;
        first.Write(object);
        EXPECT_EQ(first.Written(), known);

        // Reads the known bytes, not the ones just written, and checks the result by writing it
        // again; nothing may be left unread.
        BinaryReader reader(known);
        BinaryWriter second;
        second.Write(reader.Read<std::shared_ptr<ITypeAlias>>());
        EXPECT_EQ(second.Written(), known);
        EXPECT_EQ(reader.BytesLeft(), 0u);
    }
}

TEST_F(BinaryTest, EveryRecordReadsBackWhatItWrote) {
    int records = 0;
    for (const TypeAlias alias : EnumValues<TypeAlias>()) {
        const auto* entry = Use<TypeRegistry>().Find(alias);
        if (!entry || !entry->isStorable) continue;
        SCOPED_TRACE(EnumName(alias));
        // Written as the running version writes it, so that every field is read back.
        BinaryWriter first({SerializationIntention::Clone, VersionsController::AdventureSpeedUp});
        first.Write(entry->make());
        // The reader gets the writer's context, because the version decides which fields a record
        // holds.
        BinaryReader reader(first.Written(), first.Context());
        BinaryWriter second;
        second.Write(reader.Read<std::shared_ptr<ITypeAlias>>());
        EXPECT_EQ(second.Written(), first.Written());
        EXPECT_EQ(reader.BytesLeft(), 0u);
        ++records;
    }
    // Keeps the test from passing on a registry that is empty or mostly skipped.
    EXPECT_GT(records, 40);
}

TEST_F(BinaryTest, StreamsStartWithTheirContext) {
    const Entity entity;
    const Bytes bytes = BinarySerializer::GetBytes({&entity, &General()});
    // Ten bytes of context come first; E903 then opens the entity, as in the Entity record above.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), FromHex("F003 01000000 502D0000 E903"));

    const TemporaryFolder folder;
    const auto file = folder.Path() / "state.dat";
    BinarySerializer::SaveToFile(file, General());
    // This byte is 1 in the stream from GetBytes above and 2 when a dimension is saved straight to
    // a file.
    EXPECT_EQ(Files::ReadBytes(file)[2], 2);

    BinarySerializer::SaveToFile(file, bytes);
    EXPECT_TRUE(BinarySerializer::LoadFromFile<Entity>(file));
    EXPECT_EQ((BinarySerializer::LoadFromFile<Entity, Dimension>(file).second->Name()), DimensionName::General);
    // The entity is the first object in the stream, so asking for a dimension there must throw
    // rather than skip ahead.
    EXPECT_THROW(BinarySerializer::LoadFromFile<Dimension>(file), SerializationError);
}

TEST_F(BinaryTest, LengthsUseTheirWholeRangeAndNoMore) {
    BinaryWriter writer;
    writer.Write(std::string(300, 'x'));
    // Seven bits of the length go in each byte, low ones first, with the top bit set while more
    // follow: 300 is 2 * 128 + 44, so 44 + 128 gives AC, then 02.
    EXPECT_EQ(Bytes(writer.Written().begin(), writer.Written().begin() + 2), FromHex("AC02"));
    // A one-byte count ends at 255; 256 would wrap to 0, so the writer throws for it below.
    writer.WriteList(std::vector<int>(255, 7), CountWidth::Byte);
    writer.WriteIfExists(std::optional<std::string>());

    BinaryReader reader(writer.Written());
    std::vector<int> numbers;
    // Starts filled, to show that reading an absent value clears it.
    std::optional<std::string> text = "stale";
    EXPECT_EQ(reader.Read<std::string>().size(), 300u);
    reader.ReadList(numbers, CountWidth::Byte);
    reader.ReadIfExists(text);
    EXPECT_EQ(numbers.size(), 255u);
    EXPECT_FALSE(text);

    EXPECT_THROW(writer.WriteList(std::vector<int>(256), CountWidth::Byte), SerializationError);
}

TEST_F(BinaryTest, ASavedDimensionLoadsAsItWas) {
    const Bytes bytes = Sample();
    const auto loaded = BinarySerializer::LoadFromBytes<Dimension>(bytes);
    EXPECT_EQ(BinarySerializer::GetBytes({loaded.get()}), bytes);
    EXPECT_EQ(loaded->GetEntitiesByType(TypeAlias::Realm).size(), 2u);
    EXPECT_EQ(loaded->GetEntityById(10001)->Get<Note>()->pages, 12);
    // The loaded entity must find its own dimension and not General(), which has the same name and
    // ids.
    EXPECT_EQ(loaded->GetEntityById(10001)->FindDimension(), loaded);
    const Entity blank;
    // The id counter is saved too, so the next entity follows on 10001.
    EXPECT_EQ(loaded->CreateEntity(&blank)->Guid(), 10002);
}

TEST_F(BinaryTest, AJsonCloneHasTheDescribedFields) {
    TestComponent original;
    original.testString = "Лавр";
    original.refAlias = TypeAlias::City;
    const auto copy = CastTo<TestComponent>(BinarySerializer::CreateJsonUtilityClone(original));
    EXPECT_EQ(copy->testString, "Лавр");
    EXPECT_EQ(copy->refAlias, TypeAlias::City);
}

TEST_F(BinaryTest, NonsenseIsAReadError) {
    // Each turn opens another Nest inside the last, 5000 deep; the reader must stop with its own
    // error before the recursion uses up the stack.
    std::string endlessNest;
    for (int i = 0; i < 5000; ++i) endlessNest += "50C3 01";
    // Shared by the three dimension cases below that need an entity in place.
    const std::string bareEntity = "10270000 1E 00 EF03 14 00";
    const std::pair<const char*, std::string> cases[] = {
        {"alias 0", "0000"},
        {"an alias without a class", "F703"},
        {"a controller", "B80B"},
        {"more components than capacity", "E903 10270000 1E 00 EF03 01 02 8C1300 8E13"},
        {"components out of order", "E903 10270000 1E 00 EF03 14 02 8E13 8C1300"},
        {"a component twice", "E903 10270000 1E 00 EF03 14 02 8E13 8E13"},
        {"a dimension as a component", "E903 10270000 1E 00 EF03 14 01 E803 1E EB03 10270000 00000000"},
        {"a negative count", "E803 1E EB03 10270000 FFFFFFFF"},
        {"a huge count", "E803 1E EB03 10270000 FFFFFF7F 00"},
        {"an id twice", "E803 1E EB03 11270000 02000000" + bareEntity + bareEntity},
        {"an id beyond the counter", "E803 1E EB03 10270000 01000000" + bareEntity},
        {"an entity of another dimension", "E803 28 EB03 11270000 01000000" + bareEntity},
        {"a huge string", "8913 FFFFFFFF07 41"},
        {"an endless string length", "8913 FFFFFFFFFFFFFFFFFFFFFF01"},
        {"a date out of range", "9213 FFFFFFFFFFFFFF7F"},
        {"broken JSON", "A861 01 7B"},
        {"runaway nesting", endlessNest},
    };
    for (const auto& [what, hex] : cases) {
        const Bytes bytes = FromHex(hex);
        EXPECT_THROW(BinaryReader(bytes).Read<std::shared_ptr<ITypeAlias>>(), SerializationError) << what;
    }
}

TEST_F(BinaryTest, EveryCutOffIsAReadError) {
    const Bytes bytes = Sample();
    // Every proper prefix is tried, from no bytes up to one short of the whole.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(BinarySerializer::LoadFromBytes<Dimension>(std::span(bytes).first(size)), SerializationError)
            << size;
    }
}

TEST_F(BinaryTest, EverySingleByteChangeLoadsOrIsAReadError) {
    Bytes bytes = Sample();
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // After 256 steps the byte is what it was.
        for (int step = 0; step < 256; ++step) {
            // The byte wraps from 255 to 0, so all its values are tried while the rest of the
            // stream stays intact.
            ++bytes[at];
            try {
                BinarySerializer::LoadFromBytes<Dimension>(bytes);
            } catch (const SerializationError&) {
            } catch (const std::exception& error) {
                // A standard exception other than a read error fails the test; the unary plus
                // prints the byte as a number, not as a character.
                FAIL() << "Byte " << at << " as " << +bytes[at] << ": " << error.what();
            }
        }
    }
}

TEST_F(BinaryTest, TheRegistryRefusesMistakes) {
    struct Stranger final : Component {};
    EXPECT_THROW(AliasOf<Stranger>(), std::logic_error);
    EXPECT_THROW(BinaryWriter().Write(Stranger()), SerializationError);
    // Both attempts fail: the first is given no alias to use, and in the second Entity already
    // belongs to another class.
    EXPECT_THROW(RegisterAliases<Stranger>(Types()), std::logic_error);
    EXPECT_THROW(RegisterAlias<Stranger>(Types(), TypeAlias::Entity), std::logic_error);
    EXPECT_FALSE(Use<TypeRegistry>().GetTypeAliasInstance(TypeAlias::Target));
}

} // namespace
