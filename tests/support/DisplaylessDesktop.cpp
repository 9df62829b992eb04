/*
 * Decides whether this process goes on itself or runs a second copy and passes back its exit
 * status. The choice rests on being under Wine and on the driver named in the current user's
 * registry. The driver is set before the copy starts, so the copy finds it and goes on instead of
 * starting a third. The earlier setting is written back only once the copy has ended.
 */
#include "support/DisplaylessDesktop.h"

#include "platform/Native.h"

#include <windows.h>

#include <optional>
#include <string>

namespace {

constexpr const wchar_t* driversKey = L"Software\\Wine\\Drivers";
constexpr const wchar_t* graphicsValue = L"Graphics";
constexpr const wchar_t* displaylessDriver = L"null";

bool underWine()
{
    // wine_get_version is an export that Wine's ntdll has and the Windows one lacks.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The prefix's choice of display driver; nullopt when it has none.
std::optional<std::wstring> graphicsDriver()
{
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, driversKey, graphicsValue, RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    std::wstring name(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, driversKey, graphicsValue, RRF_RT_REG_SZ, nullptr, name.data(), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    // The size is in bytes and counts the terminator: for "null" it is 10, so the string is cut
    // from 5 characters to 4. With the terminator left in, it would not equal displaylessDriver.
    name.resize(size / sizeof(wchar_t) - 1);
    return name;
}

void setGraphicsDriver(const std::optional<std::wstring>& name)
{
    HKEY key = nullptr;
    LSTATUS status =
        RegCreateKeyExW(HKEY_CURRENT_USER, driversKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        // With no name the value is deleted, which restores a prefix that had none.
        status = name ? RegSetValueExW(key, graphicsValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(name->c_str()),
                                       static_cast<DWORD>((name->size() + 1) * sizeof(wchar_t)))
                      : RegDeleteValueW(key, graphicsValue);
        RegCloseKey(key);
    }
    if (status != ERROR_SUCCESS) {
        // The registry calls return their error instead of setting the last error, so it is stored
        // for the next line to report.
        SetLastError(static_cast<DWORD>(status));
        platform::native::raiseLastSystemError("RegSetValueExW");
    }
}

// This program with its own command line, sharing its standard handles; its
// exit status.
int runAgain()
{
    std::wstring program(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    // A result equal to the buffer size means the path was cut short.
    if (length == 0 || length == program.size())
        platform::native::raiseLastSystemError("GetModuleFileNameW");
    program.resize(length);
    // CreateProcessW may write to its command line, so it gets a copy.
    std::wstring command = GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring desktop = L"WinSta0\\tolmerith-tests";
    startup.lpDesktop = desktop.data();
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION child{};
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child))
        platform::native::raiseLastSystemError("CreateProcessW");
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return static_cast<int>(status);
}

}  // namespace

std::optional<int> runOnDisplaylessDesktop()
{
    if (!underWine())
        return std::nullopt;
    const std::optional<std::wstring> chosen = graphicsDriver();
    if (chosen == displaylessDriver)
        return std::nullopt;
    setGraphicsDriver(displaylessDriver);
    const int status = runAgain();
    setGraphicsDriver(chosen);
    return status;
}

