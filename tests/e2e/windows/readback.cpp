// Reads a window's state the way an accessibility tool would: from outside,
// through the Win32 API only, so the end-to-end test checks what the system
// sees rather than what the program believes it drew.
//
//   readback list                     visible top-level windows, one line each
//   readback window <title>           the window titled exactly <title>
//   readback wait <title> <ms>        the same, once it appears (exit 1 on timeout)
//   readback gone <title> <ms>        exit 0 once no such window is visible
//   readback dialogs                  every visible dialog (#32770): message boxes, choosers
//
// Output is UTF-8, one record a line, fields separated by tabs; within a field
// a tab, a line break and a backslash are written as \t, \n and \\ so a line
// is always one record. A window comes out as
//
//   window   <hwnd> <Windows pid, not the Unix one under wine> <class>
//   title    <text>
//   owner    <hwnd of the window that owns it, 0 for none> <1 when that one is visible>
//   frame    <x> <y> <w> <h>             window rectangle on the screen
//   client   <w> <h> <x> <y>             client size, then its origin on the screen
//   layout   <1 when the window is mirrored (laid out right to left), else 0>
//   dpi      <window dpi> <system dpi>
//   focus    <id of the control with the keyboard focus, 0 the window
//            itself, -1 none of this window's> <class>
//   control  <id> <class> <visible> <enabled> <x> <y> <w> <h> <style> <text>
//   onscreen <id> <left> <right> <1 when the control is mirrored, else 0>
//            where it is across the screen, as a person sees it
//   progress <id> <pos> <min> <max>
//   listview <id> <count> <selected count>
//   columns  <id> <column 0 title> <column 1 title> ...   report views only
//   headers  <id> <column 0 title's left edge on the screen> <column 1's> ...
//   item     <id> <row> <selected> <column 0 text> <column 1 text> ...
//   message  <text>                      dialogs only: a message box's text
//   end
//
// Control positions are relative to the window's client area, in its own
// coordinates: in a mirrored window x runs from the right edge. Exit status: 0
// found, 1 not found or timed out, 2 usage.
//
// Build: x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -municode -static
//        -o readback.exe readback.cpp -lgdi32
// with i686-w64-mingw32-g++-posix for a 32-bit program: the list view's items
// are read through structures laid out in the program's own memory.

#include <windows.h>
#include <commctrl.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

// Escaped so that a caption with a line break (message boxes have them) can
// never split a record.
std::string field(const std::wstring& text) {
  std::string out;
  for (char c : utf8(text)) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

void line(const std::string& text) {
  std::string out = text + "\n";
  fwrite(out.data(), 1, out.size(), stdout);
}

std::string num(long long value) { return std::to_string(value); }

std::string hex(unsigned long long value) {
  char buffer[32];
  snprintf(buffer, sizeof buffer, "0x%llx", value);
  return buffer;
}

std::string join(std::initializer_list<std::string> fields) {
  std::string out;
  for (const auto& f : fields) {
    if (!out.empty()) out += '\t';
    out += f;
  }
  return out;
}

// GetWindowTextW on another process's window returns only the caption the
// system keeps, never what was typed into an edit box (tried: empty for the
// chooser's File name box); WM_GETTEXT asks the control itself, as
// accessibility tools do. A hung program would block that, hence the timeout.
std::wstring text_of(HWND hwnd) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return {};
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                      2000, &copied);
  text.resize(copied);
  return text;
}

std::wstring class_of(HWND hwnd) {
  wchar_t name[256] = {};
  GetClassNameW(hwnd, name, 256);
  return name;
}

LRESULT send(HWND hwnd, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(hwnd, message, wparam, lparam, SMTO_ABORTIFHUNG, 2000, &result);
  return LRESULT(result);
}

// A list view's item text is copied into a buffer the caller names by
// address, and the system does not marshal that across processes, so the
// request and its buffer are placed in the program's own memory.
class RemoteBuffer {
 public:
  RemoteBuffer(HWND owner, SIZE_T size) {
    DWORD pid = 0;
    GetWindowThreadProcessId(owner, &pid);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (process_) address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  }
  ~RemoteBuffer() {
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  bool ok() const { return address_ != nullptr; }
  char* at(SIZE_T offset) const { return static_cast<char*>(address_) + offset; }
  bool write(SIZE_T offset, const void* data, SIZE_T size) const {
    return WriteProcessMemory(process_, at(offset), data, size, nullptr);
  }
  bool read(SIZE_T offset, void* data, SIZE_T size) const {
    return ReadProcessMemory(process_, at(offset), data, size, nullptr);
  }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

void list_view_items(HWND list, int id, int count) {
  constexpr int chars = 1024;
  HWND header = HWND(send(list, LVM_GETHEADER));
  int columns = header ? int(send(header, HDM_GETITEMCOUNT)) : 0;
  if (columns < 1) columns = 1;  // a list view not in report view still has its item text

  RemoteBuffer remote(list, sizeof(LVITEMW) + chars * sizeof(wchar_t));
  for (int row = 0; row < count; ++row) {
    bool selected = send(list, LVM_GETITEMSTATE, row, LVIS_SELECTED) & LVIS_SELECTED;
    std::string out = join({"item", num(id), num(row), selected ? "1" : "0"});
    for (int column = 0; column < columns; ++column) {
      std::wstring text;
      if (remote.ok()) {
        LVITEMW item{};
        item.iSubItem = column;
        item.cchTextMax = chars;
        item.pszText = reinterpret_cast<LPWSTR>(remote.at(sizeof item));
        std::vector<wchar_t> buffer(chars, L'\0');
        // The empty string written first is what comes back if the list
        // view leaves the buffer alone.
        if (remote.write(0, &item, sizeof item) && remote.write(sizeof item, buffer.data(), sizeof(wchar_t))) {
          send(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(remote.at(0)));
          remote.read(sizeof item, buffer.data(), chars * sizeof(wchar_t));
          buffer[chars - 1] = L'\0';
          text = buffer.data();
        }
      } else {
        text = L"?";  // the program's memory is out of reach: count only
      }
      out += '\t' + field(text);
    }
    line(out);
  }
}

// Collects the texts of a dialog's statics, in their order.
// The titles of a report view's columns, read like its items.
void list_view_columns(HWND list, int id) {
  constexpr int chars = 256;
  HWND header = HWND(send(list, LVM_GETHEADER));
  const int columns = header ? int(send(header, HDM_GETITEMCOUNT)) : 0;
  if (columns < 1) return;
  RemoteBuffer remote(list, sizeof(LVCOLUMNW) + chars * sizeof(wchar_t));
  std::string out = join({"columns", num(id)});
  for (int column = 0; column < columns; ++column) {
    std::vector<wchar_t> buffer(chars, L'\0');
    LVCOLUMNW title{};
    title.mask = LVCF_TEXT;
    title.cchTextMax = chars;
    title.pszText = reinterpret_cast<LPWSTR>(remote.at(sizeof title));
    if (remote.ok() && remote.write(0, &title, sizeof title) &&
        remote.write(sizeof title, buffer.data(), sizeof(wchar_t))) {
      send(list, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(remote.at(0)));
      remote.read(sizeof title, buffer.data(), chars * sizeof(wchar_t));
      buffer[chars - 1] = L'\0';
    }
    out += '\t' + field(buffer.data());
  }
  line(out);
}

// Where each column's title begins across the screen: mapped one point at a
// time, so that a mirrored header's points come out as seen.
void list_view_headers(HWND list, int id) {
  HWND header = HWND(send(list, LVM_GETHEADER));
  const int columns = header ? int(send(header, HDM_GETITEMCOUNT)) : 0;
  if (columns < 1) return;
  RemoteBuffer remote(header, sizeof(RECT));
  std::string out = join({"headers", num(id)});
  for (int column = 0; column < columns; ++column) {
    RECT item{};
    if (!remote.ok() || !send(header, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(remote.at(0))) ||
        !remote.read(0, &item, sizeof item)) {
      out += "\t?";
      continue;
    }
    POINT ends[2] = {{item.left, item.top}, {item.right - 1, item.top}};
    for (POINT& end : ends) MapWindowPoints(header, HWND_DESKTOP, &end, 1);
    out += '\t' + num(ends[0].x < ends[1].x ? ends[0].x : ends[1].x);
  }
  line(out);
}

bool mirrored(HWND hwnd) { return (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0; }

BOOL CALLBACK static_text(HWND hwnd, LPARAM texts) {
  if (_wcsicmp(class_of(hwnd).c_str(), L"Static") == 0 && !text_of(hwnd).empty())
    reinterpret_cast<std::vector<std::wstring>*>(texts)->push_back(text_of(hwnd));
  return TRUE;
}

BOOL CALLBACK child(HWND hwnd, LPARAM lparam) {
  HWND top = reinterpret_cast<HWND>(lparam);
  std::wstring klass = class_of(hwnd);
  int id = GetDlgCtrlID(hwnd);
  RECT rect;
  GetWindowRect(hwnd, &rect);
  const RECT screen = rect;
  MapWindowPoints(HWND_DESKTOP, top, reinterpret_cast<POINT*>(&rect), 2);
  LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
  line(join({"control", num(id), field(klass), IsWindowVisible(hwnd) ? "1" : "0", IsWindowEnabled(hwnd) ? "1" : "0",
             num(rect.left), num(rect.top), num(rect.right - rect.left), num(rect.bottom - rect.top),
             hex(static_cast<unsigned long>(style)), field(text_of(hwnd))}));
  line(join({"onscreen", num(id), num(screen.left), num(screen.right), mirrored(hwnd) ? "1" : "0"}));

  if (_wcsicmp(klass.c_str(), PROGRESS_CLASSW) == 0) {
    // The range comes back in the caller's PBRANGE, another cross-process
    // buffer; the low and high ends come one at a time instead.
    LRESULT low = send(hwnd, PBM_GETRANGE, TRUE, 0);
    LRESULT high = send(hwnd, PBM_GETRANGE, FALSE, 0);
    line(join({"progress", num(id), num(send(hwnd, PBM_GETPOS)), num(low), num(high)}));
  } else if (_wcsicmp(klass.c_str(), WC_LISTVIEWW) == 0) {
    int count = int(send(hwnd, LVM_GETITEMCOUNT));
    line(join({"listview", num(id), num(count), num(send(hwnd, LVM_GETSELECTEDCOUNT))}));
    list_view_columns(hwnd, id);
    list_view_headers(hwnd, id);
    list_view_items(hwnd, id, count);
  }
  return TRUE;
}

using DpiForWindow = UINT(WINAPI*)(HWND);

void describe(HWND hwnd) {
  DWORD pid = 0;
  DWORD thread = GetWindowThreadProcessId(hwnd, &pid);
  line(join({"window", hex(reinterpret_cast<ULONG_PTR>(hwnd)), num(pid), field(class_of(hwnd))}));
  line(join({"title", field(text_of(hwnd))}));
  const HWND owner = GetWindow(hwnd, GW_OWNER);
  line(join({"owner", hex(reinterpret_cast<ULONG_PTR>(owner)), owner && IsWindowVisible(owner) ? "1" : "0"}));

  RECT frame, client;
  GetWindowRect(hwnd, &frame);
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  line(join({"frame", num(frame.left), num(frame.top), num(frame.right - frame.left), num(frame.bottom - frame.top)}));
  line(join({"client", num(client.right), num(client.bottom), num(origin.x), num(origin.y)}));
  line(join({"layout", mirrored(hwnd) ? "1" : "0"}));

  // Looked up at run time: older systems lack it, and a missing import would
  // stop the whole tool from loading.
  auto dpi_for_window = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  HDC screen = GetDC(nullptr);
  int system_dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  line(join({"dpi", dpi_for_window ? num(dpi_for_window(hwnd)) : "?", num(system_dpi)}));

  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  // The thread's focus may sit in another of its windows (a message box
  // over this one): that counts as no focus here.
  HWND focus = GetGUIThreadInfo(thread, &gui) ? gui.hwndFocus : nullptr;
  if (focus == hwnd)
    line(join({"focus", "0", field(class_of(focus))}));
  else if (focus && IsChild(hwnd, focus))
    line(join({"focus", num(GetDlgCtrlID(focus)), field(class_of(focus))}));
  else
    line(join({"focus", "-1", ""}));

  EnumChildWindows(hwnd, child, reinterpret_cast<LPARAM>(hwnd));

  if (class_of(hwnd) == L"#32770") {
    // A message box keeps its text in a static of id 0xFFFF; a task dialog
    // shows its main instruction, then its content, in its first texts.
    if (HWND text = GetDlgItem(hwnd, 0xFFFF)) {
      line(join({"message", field(text_of(text))}));
    } else {
      std::vector<std::wstring> texts;
      EnumChildWindows(hwnd, static_text, reinterpret_cast<LPARAM>(&texts));
      if (texts.size() > 0) line(join({"message", field(texts[0])}));
      if (texts.size() > 1) line(join({"detail", field(texts[1])}));
    }
  }
  line("end");
}

// A callback of the system's calling convention, which on 32-bit Windows a
// lambda does not have.
BOOL CALLBACK visible_window(HWND hwnd, LPARAM windows) {
  if (IsWindowVisible(hwnd)) reinterpret_cast<std::vector<HWND>*>(windows)->push_back(hwnd);
  return TRUE;
}

std::vector<HWND> top_level() {
  std::vector<HWND> windows;
  EnumWindows(visible_window, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

HWND find(const std::wstring& title) {
  for (HWND hwnd : top_level())
    if (text_of(hwnd) == title) return hwnd;
  return nullptr;
}

int usage() {
  fputs("usage: readback list | window <title> | wait <title> <ms> | gone <title> <ms> | dialogs\n", stderr);
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Text mode would turn each line break into CR LF for the shell to strip.
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc < 2) return usage();
  std::wstring command = argv[1];

  if (command == L"list" && argc == 2) {
    for (HWND hwnd : top_level()) {
      DWORD pid = 0;
      GetWindowThreadProcessId(hwnd, &pid);
      line(join({"window", hex(reinterpret_cast<ULONG_PTR>(hwnd)), num(pid), field(class_of(hwnd)),
                 field(text_of(hwnd))}));
    }
    return 0;
  }
  if (command == L"dialogs" && argc == 2) {
    int found = 0;
    for (HWND hwnd : top_level())
      if (class_of(hwnd) == L"#32770") {
        describe(hwnd);
        ++found;
      }
    return found ? 0 : 1;
  }
  if (command == L"window" && argc == 3) {
    HWND hwnd = find(argv[2]);
    if (!hwnd) return 1;
    describe(hwnd);
    return 0;
  }
  if ((command == L"wait" || command == L"gone") && argc == 4) {
    ULONGLONG deadline = GetTickCount64() + wcstoul(argv[3], nullptr, 10);
    for (;;) {
      HWND hwnd = find(argv[2]);
      if (command == L"wait" && hwnd) {
        describe(hwnd);
        return 0;
      }
      if (command == L"gone" && !hwnd) return 0;
      if (GetTickCount64() >= deadline) return 1;
      Sleep(50);
    }
  }
  return usage();
}
