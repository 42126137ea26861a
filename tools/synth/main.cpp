/*
 * Converts a folder of recipes into WAV files, reading all recipes before writing the first sound,
 * so a faulty one stops the run early.
 */
#include "Mixdown.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: synth RECIPE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    // Stays empty during reading, whose entry errors already carry their place.
    std::string where;
    try {
        const std::filesystem::path output = argv[2];
        std::filesystem::create_directories(output);
        for (const Synth::Recipe& recipe : Synth::ReadRecipes(argv[1])) {
            where = recipe.name + ": ";
            Synth::WriteWav(output / (recipe.name + ".wav"), Synth::MixDown(recipe));
        }
    } catch (const std::exception& error) {
        std::cerr << "synth: error: " << where << error.what() << '\n';
        return 1;
    }
}
