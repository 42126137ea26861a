#pragma once

#include <filesystem>

#include "core/Namespaces.h"

namespace Project {

/// Where a run keeps its data and finds its settings.
struct LaunchOptions {
    /// Empty for a temporary one.
    std::filesystem::path dataFolder;
    /// Empty for the data folder's settings.json, if it has one.
    std::filesystem::path settingsFile;
};

/// Readies the current runtime: its data folder, settings and outside services, every room's types, and the content
/// beside the program. What is wrong with any of them is thrown as one line.
void PrepareGame(const LaunchOptions& options);

/// Brings in the first scene, whose scripts start everything else in the next frame.
void StartGame(bool withSplash = true);

} // namespace Project
