#pragma once

#include <string>
#include <vector>

// What a run could not erase: each file's path (on Linux the file system's
// bytes) and why, in UTF-8, in the order the run met them. Anything the run
// leaves on disk against the user's wish is added here, so the user can see
// it once the run is over.
class NotErasedList {
public:
    struct Entry {
        std::string path;
        std::string reason;
    };

    void add(std::string path, std::string reason);
    void clear();

    int count() const;
    const Entry& at(int row) const;

    // The row as the list shows it: the path, then why; in a right-to-left
    // language the path is isolated so that it reads in its own order.
    std::string line(int row) const;
    // The rows given, in the list's order, or every row when none is given:
    // one "path<TAB>reason" a line, each line ended, as plain text to copy,
    // the path bare in every language: pasted elsewhere, marks would only be
    // in the way.
    std::string copiedText(std::vector<int> rows) const;

private:
    std::vector<Entry> entries_;
};
