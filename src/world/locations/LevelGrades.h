#pragma once

#include <array>

namespace Project {

/// The first level of each grade of a location. The balance tool builds its tables on these too.
inline constexpr std::array LevelGradeStarts{0,   25,  50,  75,  100, 150,  200,  300,  400,
                                             500, 600, 700, 800, 900, 1000, 1250, 1500, 2000};

} // namespace Project
