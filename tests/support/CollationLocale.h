#pragma once

#include <clocale>
#include <string>

// Switches the collation the file list compares with, and puts the previous
// one back, so a locale set for one measurement never leaks into the next.
class CollationLocale {
public:
    explicit CollationLocale(const char* name) : saved_(std::setlocale(LC_COLLATE, nullptr))
    {
        active_ = std::setlocale(LC_COLLATE, name) != nullptr;
    }
    ~CollationLocale() { std::setlocale(LC_COLLATE, saved_.c_str()); }
    CollationLocale(const CollationLocale&) = delete;
    CollationLocale& operator=(const CollationLocale&) = delete;

    // False when the locale is not installed; the previous one stays in force.
    bool active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};
