#pragma once

#include <QByteArray>
#include <QList>

// The system calls the program makes to erase each file, and nothing else:
// per file, twice a probe open, fstat, reopen through /proc, ftruncate and
// two closes, then unlink. The floor the erase run is measured against.
// Throws std::system_error on the first call that fails.
void eraseBare(const QList<QByteArray>& paths);
