/*
 * Reads the command line, plays one script from a file or standard input, and turns the outcome
 * into an exit status. main checks the options before Play makes the driver, so a bad option never
 * starts the game. Play ends with 0 or 1, and exceptions that leave it become a message and status
 * 1 in main.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

#include "app/analytics/TimeText.h"
#include "playtest/driver/Script.h"

using namespace Playtest;

namespace {

constexpr int BadUsage = 2;

int Refuse(std::string_view reason, int status) {
    // Messages go to standard error, so that standard output carries the script's results.
    fmt::print(stderr, "playtest: {}\n", reason);
    return status;
}

int Play(const Options& options, std::istream& commands) {
    Driver driver(options);
    driver.Start();
    // After a kill the driver is destroyed without `Quit`, so nothing is saved, and exceptions
    // aren't counted. Otherwise `Quit` comes before the count, so those raised while closing are
    // included.
    if (RunScript(driver, commands, std::cout) == ScriptEnd::Killed) return 0;
    driver.Quit();
    return driver.Exceptions() == 0
               ? 0
               : Refuse(fmt::format("{} exceptions reached the frame loop", driver.Exceptions()), 1);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::string sizeText = "540x960";
    std::string nowText = "2030-01-01T12:00:00Z";
    std::string script;

    CLI::App program("Plays Laurels from a script, on a virtual clock and with no window. See docs/playtest.md.",
                     "playtest");
    // Must come before the options are added, as each takes these defaults when it is made.
    program.option_defaults()->always_capture_default();
    program.add_option("--data", options.launch.dataFolder, "The data folder, if not a fresh temporary one")
        ->type_name("DIR");
    program.add_option("--settings", options.launch.settingsFile, "The settings file")->type_name("FILE");
    program.add_option("--seed", options.seed, "Seeds the game's chance")->type_name("N");
    program.add_option("--size", sizeText, "The screen's size")->type_name("WxH");
    program.add_option("--now", nowText, "The time at the start")->type_name("TIME");
    program.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(1, 1000));
    program.add_option("SCRIPT", script, "The commands, if not on standard input");

    // A server that hangs up must not end the run.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        program.parse(argc, argv);
        const auto size = Window::ParseSize(sizeText);
        if (!size) return Refuse("--size takes a width and a height, as in 540x960", BadUsage);
        const auto now = ParseUniversalTime(nowText);
        if (!now) return Refuse("--now takes a time such as 2030-01-01T12:00:00Z", BadUsage);
        options.size = *size;
        options.now = now->Ticks();

        if (script.empty() || script == "-") return Play(options, std::cin);
        std::ifstream file(script);
        // Opening a directory as a stream can succeed on some systems, hence the separate test.
        if (!file || std::filesystem::is_directory(script)) return Refuse("can't read " + script, BadUsage);
        return Play(options, file);
    } catch (const CLI::Success& answer) {
        // A request for help arrives as an exception. Success derives from ParseError, so its
        // handler has to stay above that one.
        return program.exit(answer);
    } catch (const CLI::ParseError& error) {
        return Refuse(fmt::format("{} (see --help)", error.what()), BadUsage);
    } catch (const std::exception& error) {
        return Refuse(error.what(), 1);
    }
}
