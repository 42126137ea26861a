/*
 * Carries the version of the game from content into the running program and into saves.
 * `ProjectVersion` is loaded and checked, `VersionsController::Initialize` copies its parts into a
 * `VersionComponent`, and that component is what a stream can hold. `Initialize` must run before
 * anyone asks for `Version()`, which is 0 until then.
 */
#include "core/serialization/Versions.h"

#include <fmt/format.h>

#include "core/assets/AssetSystem.h"
#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"

namespace Core {

void ProjectVersion::Describe(Fields& fields) {
    fields("major", major);
    fields("minor", minor);
    fields("build", build);
}

void ProjectVersion::OnLoaded(const Node& node) {
    // The limits keep `VersionNumber` in order and let each part fit in a byte. 1.99.99 gives
    // 19999, just below 2.0.0 at 20000; a minor of 100 would make 1.100.0 equal to 2.0.0.
    if (major < 1 || major > 10) node["major"].Fail("expected 1 to 10");
    if (minor < 0 || minor > 99) node["minor"].Fail("expected 0 to 99");
    if (build < 0 || build > 99) node["build"].Fail("expected 0 to 99");
}

void VersionComponent::SaveBinary(BinaryWriter& writer) const {
    // Three parts of one byte each, in the order major, minor, build. `LoadBinary` must keep to
    // the same order and width, or old saves would be misread.
    for (const int part : {major, minor, build}) writer.WriteAs<std::uint8_t>(part);
}

void VersionComponent::LoadBinary(BinaryReader& reader) {
    for (int* part : {&major, &minor, &build}) reader.ReadAs<std::uint8_t>(*part);
}

std::string VersionComponent::ToString() const {
    return fmt::format("{}-{}-{}", major, minor, build);
}

void VersionsController::Initialize() {
    const auto version = AssetSystem::GetObject<ProjectVersion>();
    if (!version) throw std::runtime_error("The content has no ProjectVersion");
    versionComponent.major = version->major;
    versionComponent.minor = version->minor;
    versionComponent.build = version->build;
}

} // namespace Core
