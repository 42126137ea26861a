#pragma once

#include <memory>
#include <string>

#include "core/entities/Component.h"
#include "engine/content/Asset.h"

namespace Core {

/// A version as one number, which orders versions: 1.16.0 is 11600.
constexpr int VersionNumber(int major, int minor, int build) {
    return major * 10000 + minor * 100 + build;
}

/// The version of the game, as its content states it.
class ProjectVersion final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded(const Node& node) override;

    int AppVersion() const { return VersionNumber(major, minor, build); }

    int major = 1;
    int minor = 0;
    int build = 0;
};

/// The version that wrote a save.
class VersionComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    int AppVersion() const { return VersionNumber(major, minor, build); }
    /// "1-16-0"
    std::string ToString() const;

    int major = 0;
    int minor = 0;
    int build = 0;
};

/// Knows the running version, and which saves it can read.
class VersionsController final : public ITypeAlias {
public:
    /// The first version whose adventures save their count of speed-ups.
    static constexpr int AdventureSpeedUp = 11600;

    /// Throws if content has no `ProjectVersion`.
    void Initialize();

    int Version() const { return versionComponent.AppVersion(); }
    const VersionComponent& GetVersionComponent() const { return versionComponent; }
    bool IsCompatibleSaveVersion(int saveVersion) const { return Version() >= saveVersion; }

private:
    VersionComponent versionComponent;
};

} // namespace Core
