// The version resource every program that links the window carries, as
// Explorer's Properties and an installer read it: the version and the licence.
#include "Utf16.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text of `name` in the U.S. English, Unicode string table of this
// program file's version resource; empty when it has none.
std::string versionText(const std::wstring& name)
{
    wchar_t program[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return {};
    DWORD ignored = 0;
    std::vector<char> block(GetFileVersionInfoSizeW(program, &ignored));
    if (block.empty() || !GetFileVersionInfoW(program, 0, static_cast<DWORD>(block.size()), block.data()))
        return {};
    void* text = nullptr;
    UINT size = 0;
    const std::wstring path = L"\\StringFileInfo\\040904B0\\" + name;
    if (!VerQueryValueW(block.data(), path.c_str(), &text, &size) || size == 0)
        return {};
    return narrow(static_cast<const wchar_t*>(text));
}

}  // namespace

TEST(VersionResource, NamesTheVersionAndTheLicence)
{
    EXPECT_EQ(versionText(L"ProductVersion"), TOLMERITH_VERSION);
    EXPECT_EQ(versionText(L"FileVersion"), TOLMERITH_VERSION);
    EXPECT_NE(versionText(L"LegalCopyright").find("GPLv3+"), std::string::npos) << versionText(L"LegalCopyright");
    EXPECT_NE(versionText(L"Comments").find("version 3 or later"), std::string::npos) << versionText(L"Comments");
}
