/*
 * Builds a uniquely named folder under the system's temporary directory and takes it down again,
 * contents included, when the object goes. File names come in as UTF-8, turn into file-system
 * paths in `at`, and go back to the caller as UTF-8 full paths, so non-ASCII names survive on
 * systems whose narrow encoding differs.
 */
#include "support/ScratchFolder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

}  // namespace

ScratchFolder::ScratchFolder()
{
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        root_ = fs::temp_directory_path() / ("tolmerith-" + std::to_string(seed()));
        // False means the folder already exists, so another number is tried; any other failure
        // throws from here.
        if (fs::create_directory(root_))
            return;
    }
    throw std::runtime_error("no free name for a scratch folder");
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // Gives back the permissions makeReadOnly took, since a read-only file can withstand removal
    // on some systems.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_, ignored))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
}

fs::path ScratchFolder::at(const std::string& name) const
{
    return root_ / fs::path(std::u8string(name.begin(), name.end()));
}

std::string ScratchFolder::path(const std::string& name) const
{
    return utf8(at(name));
}

std::string ScratchFolder::write(const std::string& name, const std::string& content) const
{
    std::ofstream out(at(name), std::ios::binary | std::ios::trunc);
    out << content;
    // The flush brings buffered write errors out here; a failed open ends here too.
    if (!out.flush())
        throw std::runtime_error("cannot write " + name);
    return path(name);
}

std::string ScratchFolder::folder(const std::string& name) const
{
    fs::create_directory(at(name));
    return path(name);
}

void ScratchFolder::makeReadOnly(const std::string& name) const
{
    fs::permissions(at(name), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

std::optional<std::string> ScratchFolder::read(const std::string& name) const
{
    std::ifstream in(at(name), std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool ScratchFolder::exists(const std::string& name) const
{
    std::error_code ignored;
    // symlink_status looks at the link itself, so a dangling one counts as existing.
    return fs::exists(fs::symlink_status(at(name), ignored));
}
