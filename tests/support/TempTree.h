#pragma once

#include <QByteArray>
#include <QTemporaryDir>

#include <optional>
#include <sys/types.h>

// A temporary folder for tests that erase real files, with the few file
// operations the tests need, all on raw paths as the program sees them.
class TempTree {
public:
    TempTree();
    // Removes the folder however deep it goes: a case may build paths longer
    // than the system's limit, which path-based removal cannot reach.
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    // Full path of `name` inside the folder.
    QByteArray path(const QByteArray& name) const;

    // Creates (or replaces) a regular file with `content` and permission `mode`.
    QByteArray write(const QByteArray& name, const QByteArray& content, mode_t mode = 0644) const;

    // The file's content, or nullopt when there is no regular file at the name
    // (a link is not followed).
    std::optional<QByteArray> read(const QByteArray& name) const;

    // Whether anything at all (a dangling link too) stands at the name.
    bool exists(const QByteArray& name) const;

    // The other kinds of things a name can be; each returns its full path.
    QByteArray folder(const QByteArray& name, mode_t mode = 0755) const;
    QByteArray symlink(const QByteArray& name, const QByteArray& target) const;
    QByteArray hardLink(const QByteArray& name, const QByteArray& existing) const;
    QByteArray fifo(const QByteArray& name) const;
    QByteArray socket(const QByteArray& name) const;
    // The null device's numbers, harmless even if something did open it;
    // nullopt where the system refuses to make device nodes.
    std::optional<QByteArray> device(const QByteArray& name) const;

private:
    QTemporaryDir dir_;
};
