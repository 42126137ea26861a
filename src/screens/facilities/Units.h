#pragma once

#include <string>

namespace Project {

/// "12.0/min"
std::string PerMinuteText(float amount);
/// "7.5s"
std::string SecondsText(float seconds);
/// "Level 2/5"
std::string LevelOutOfText(int level, int total);

} // namespace Project
