#pragma once

#include <QByteArray>
#include <QList>

// The system calls the program makes to erase each file, and nothing else:
// per file, twice a probe open, fstat, reopen through /proc, ftruncate and
// two closes, then unlink; a file that grants write to nobody is refused, as
// the program refuses it, after the probe open, fstat and its close. The
// floor the erase run is measured against. Returns the files refused; throws
// std::system_error on the first call that fails.
int eraseBare(const QList<QByteArray>& paths);
