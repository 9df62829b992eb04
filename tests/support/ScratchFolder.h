#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A temporary folder of real files, through the standard library only, so the
// same erase tests run on every system. Paths go to the program as UTF-8.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Full path of `name` inside the folder, as the chooser would give it.
    std::string path(const std::string& name) const;
    // Creates (or replaces) a file with `content`; returns its full path.
    std::string write(const std::string& name, const std::string& content) const;
    // Creates a folder; returns its full path.
    std::string folder(const std::string& name) const;
    // Takes write permission away: a read-only file.
    void makeReadOnly(const std::string& name) const;
    // The file's content, or nullopt when nothing stands at the name.
    std::optional<std::string> read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::filesystem::path at(const std::string& name) const;

    std::filesystem::path root_;
};
