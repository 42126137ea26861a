/*
 * Starts the desktop game from the command line and turns each outcome into an exit status. `main`
 * parses and checks the options, then hands them to `Play`, which builds the runtime, prepares the
 * game, opens the window and runs its loop until that returns. Failures come back as exceptions
 * and end in `Refuse`: 2 for a bad command line, 1 for anything else.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <optional>
#include <random>

#include "engine/platform/DataFolder.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "screens/Launch.h"

using namespace Project;

namespace {

constexpr glm::ivec2 UsualSize(540, 960);
constexpr int BadUsage = 2;

void Play(LaunchOptions options, const std::optional<glm::ivec2>& size) {
    if (options.dataFolder.empty()) options.dataFolder = DataFolder::UserDefault("laurels");

    // Opened only once nothing else can go wrong, and closed only after the runtime has let go of GL.
    std::optional<Window> window;
    SystemClock clock;
    Runtime runtime(clock, std::random_device()());
    PrepareGame(options);

    window.emplace(Window::Kind::Desktop, size.value_or(UsualSize), "Laurels");
    // Only the usual size gives way to a small desktop; a requested one is kept.
    if (!size) window->ShrinkToDesktop();
    window->SetIcon(Files::ProgramFolder() / "content/icons/wreath.svg");
    runtime.Add<Device, DesktopDevice>();
    // Takes the pixels the window really got, before StartGame can lay anything out by them.
    Use<Screen>().Resize(window->PixelSize().x, window->PixelSize().y);

    StartGame();
    RunWindowLoop(*window);
}

int Refuse(std::string_view reason, int status) {
    fmt::print(stderr, "laurels: {}\n", reason);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    std::optional<std::string> sizeText;

    CLI::App program("Laurels: run a training ground in the ancient world.", "laurels");
    program.add_option("--data", options.dataFolder, "Where saves are kept (default: ~/.local/share/laurels)")
        ->type_name("DIR");
    program.add_option("--settings", options.settingsFile, "The settings (default: settings.json in the data folder)")
        ->type_name("FILE");
    program.add_option("--size", sizeText, "The window's size (default: 540x960)")->type_name("WxH");
    program.set_version_flag("--version", "Laurels " LAURELS_VERSION);

    // A server that hangs up must not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        program.parse(argc, argv);
        // Kept as text until here, so that a missing size (the usual one applies) differs from an
        // unreadable one, which is refused.
        const auto size = sizeText ? Window::ParseSize(*sizeText) : std::nullopt;
        if (sizeText && !size)
            return Refuse("--size takes a width and a height from 160 to 8192, as in 540x960", BadUsage);
        Play(options, size);
        // CLI11 throws Success for --help and --version. It derives from ParseError, and that from
        // std::exception, so the handlers must stand in this order.
        return 0;
    } catch (const CLI::Success& answer) {
        return program.exit(answer);
    } catch (const CLI::ParseError& error) {
        return Refuse(fmt::format("{} (see --help)", error.what()), BadUsage);
    } catch (const std::exception& error) {
        return Refuse(error.what(), 1);
    }
}
