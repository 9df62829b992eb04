#include "ChooserPaths.h"

#include <array>
#include <random>

QList<QByteArray> chooserPaths(int count)
{
    static constexpr char folder[] = "/home/user/Documents/Quarterly reports/";
    static constexpr char nameCharacters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 _-";
    static constexpr std::array<const char*, 4> extensions{".pdf", ".docx", ".txt", ".jpg"};

    std::mt19937 random(20240601u);
    std::uniform_int_distribution<int> nameLength(6, 24);
    std::uniform_int_distribution<std::size_t> character(0, sizeof nameCharacters - 2);
    std::uniform_int_distribution<std::size_t> extension(0, extensions.size() - 1);

    QList<QByteArray> paths;
    paths.reserve(count);
    for (int made = 0; made < count; ++made) {
        const int length = nameLength(random);
        const char* const suffix = extensions[extension(random)];
        QByteArray path;
        path.reserve(static_cast<qsizetype>(sizeof folder - 1 + static_cast<std::size_t>(length) + 5));
        path.append(folder);
        for (int at = 0; at < length; ++at)
            path.append(nameCharacters[character(random)]);
        path.append(suffix);
        paths.append(std::move(path));
    }
    return paths;
}

qsizetype textBytes(const QList<QByteArray>& paths)
{
    qsizetype total = 0;
    for (const QByteArray& path : paths)
        total += path.size();
    return total;
}
