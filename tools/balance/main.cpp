/*
 * Reads a recipe that may hold comments, builds its tables and writes them to a file, returning 2
 * for wrong usage and 1 for a failure.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "Tables.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: balance RECIPE OUTPUT_FILE\n";
        return 2;
    }
    try {
        const auto recipe = Balance::Json::parse(std::ifstream(argv[1]), nullptr, true, /*ignore_comments*/ true);
        // Finished before the output is opened, so a bad recipe leaves the old file untouched.
        const std::string tables = Balance::MakeTables(recipe).dump(1);

        // A bare file name has no parent path until it is made absolute.
        std::filesystem::create_directories(std::filesystem::absolute(argv[2]).parent_path());
        std::ofstream output(argv[2]);
        // The flush in endl brings out write errors in time for this check.
        if (!(output << tables << std::endl)) throw std::runtime_error(std::string("can't write ") + argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": error: " << error.what() << '\n';
        return 1;
    }
}
