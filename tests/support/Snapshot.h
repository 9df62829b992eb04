#pragma once

#include <QByteArray>

#include <map>
#include <ostream>
#include <string>
#include <sys/types.h>

// What lstat and the bytes say about one name. The inode is part of it, so a
// file deleted and created anew does not pass for the old one.
struct Node {
    mode_t type = 0;
    mode_t permissions = 0;
    ino_t inode = 0;
    nlink_t links = 0;
    off_t size = 0;
    dev_t device = 0;
    std::string content;  // regular files
    std::string target;   // symbolic links

    bool operator==(const Node&) const = default;
};

void PrintTo(const Node& node, std::ostream* out);

// Everything under a folder, by name relative to it.
using Snapshot = std::map<std::string, Node>;

// Walks the folder through descriptors, so names deeper than the system's
// path limit are seen too; never follows a link and never blocks on a FIFO.
Snapshot snapshot(const QByteArray& folder);

// The change a cut to length zero makes to the node at `name`.
void expectCut(Snapshot& expected, const std::string& name);
