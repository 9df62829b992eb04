#include "TextDirection.h"

#include "platform/Translation.h"

namespace {

// U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE, in UTF-8.
constexpr const char* firstStrongIsolate = "\xE2\x81\xA8";
constexpr const char* popDirectionalIsolate = "\xE2\x81\xA9";

}  // namespace

bool rightToLeft()
{
    // The disambiguation is Qt's own, word for word: the toolkit looks the
    // entry up with it when a catalogue is installed.
    return platform::translate("QGuiApplication", "QT_LAYOUT_DIRECTION",
                               "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
                               "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.") ==
           "RTL";
}

std::string isolatedPath(std::string_view path)
{
    if (!rightToLeft())
        return std::string(path);
    std::string isolated = firstStrongIsolate;
    isolated += path;
    return isolated + popDirectionalIsolate;
}
