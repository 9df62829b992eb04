// What the program chooses and says in the language of the environment it is
// started in, for the tests that compare a window's texts with the catalogue:
//
//   catalogue_probe                          the catalogue's name, or nothing
//   catalogue_probe CONTEXT SOURCE [COUNT]   the text the program shows for SOURCE
#include "platform/Translation.h"

#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    platform::useSystemLanguage();
    if (argc == 1) {
        std::cout << platform::catalogueName() << '\n';
        return 0;
    }
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: " << argv[0] << " [CONTEXT SOURCE [COUNT]]\n";
        return 2;
    }
    const int count = argc == 4 ? std::stoi(argv[3]) : -1;
    std::cout << platform::translate(argv[1], argv[2], nullptr, count) << '\n';
    return 0;
}
