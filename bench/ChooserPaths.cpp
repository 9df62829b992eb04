/*
 * Builds made-up file paths from a seeded generator and sums their lengths; no file is created.
 */
#include "ChooserPaths.h"

#include <array>
#include <random>

std::vector<std::string> chooserPaths(const std::string& folder, int count)
{
    static constexpr char nameCharacters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 _-";
    static constexpr std::array<const char*, 4> extensions{".pdf", ".docx", ".txt", ".jpg"};

    // The fixed seed and the order of draws (length, extension, characters) settle the names, so a
    // smaller count gives the first names of a larger one.
    std::mt19937 random(20240601u);
    std::uniform_int_distribution<int> nameLength(6, 24);
    // Both bounds are inclusive: 65 characters and the terminator make sizeof 66, so the last
    // usable index is 64.
    std::uniform_int_distribution<std::size_t> character(0, sizeof nameCharacters - 2);
    std::uniform_int_distribution<std::size_t> extension(0, extensions.size() - 1);

    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(count));
    for (int made = 0; made < count; ++made) {
        const int length = nameLength(random);
        const char* const suffix = extensions[extension(random)];
        std::string path;
        // Five is the length of the longest extension, ".docx".
        path.reserve(folder.size() + static_cast<std::size_t>(length) + 5);
        path.append(folder);
        for (int at = 0; at < length; ++at)
            path.push_back(nameCharacters[character(random)]);
        path.append(suffix);
        paths.push_back(std::move(path));
    }
    return paths;
}

std::size_t textBytes(const std::vector<std::string>& paths)
{
    std::size_t total = 0;
    for (const std::string& path : paths)
        total += path.size();
    return total;
}
