/*
 * Looks texts up in the native catalogue, falls back to the source text, and then fills in the
 * count. The name of the loaded catalogue is shared state: useLanguage changes it, and
 * pictureInLanguage builds a path from it.
 */
#include "platform/Translation.h"

#include "LanguageChoice.h"
#include "platform/Native.h"

namespace platform {

namespace {

std::string& catalogueInUse()
{
    static std::string name;
    return name;
}

}  // namespace

std::string withCount(std::string text, int count)
{
    const std::string number = std::to_string(count);
    // The search resumes after the inserted digits: with 12, "%n of %n" becomes "12 of %n", and
    // the next search starts at position 2.
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

std::string translate(const char* context, const char* source, const char* disambiguation, int count)
{
    std::string text = native::catalogueText(context, source, disambiguation, count);
    if (text.empty())
        text = source;
    return count < 0 ? text : withCount(std::move(text), count);
}

std::string withArguments(const std::string& text, const std::vector<std::string>& values)
{
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        // A percent sign at the very end, "%0", or a number beyond the values is copied as it
        // stands: with one value "a", "%1 %2" gives "a %2".
        if (text[at] == '%' && next >= '1' && next <= '9' && number <= values.size()) {
            result += values[number - 1];
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

std::string translate(const TextToTranslate& text)
{
    return translate(text.context, text.source);
}

std::string useLanguage(const std::vector<std::string>& preferred)
{
    const std::string chosen = chooseCatalogue(preferred, native::catalogueNames()).value_or("");
    // The name starts empty, so choosing no catalogue at first loads nothing. It is recorded only
    // after loading returns, so an exception keeps the old name.
    if (chosen != catalogueInUse()) {
        native::loadCatalogue(chosen);
        catalogueInUse() = chosen;
    }
    return chosen;
}

std::string useSystemLanguage()
{
    return useLanguage(native::preferredLanguages());
}

const std::string& catalogueName()
{
    return catalogueInUse();
}

std::string pictureInLanguage(const std::string& name, const std::function<bool(const std::string&)>& exists)
{
    if (catalogueInUse().empty())
        return name;
    std::string translated = catalogueInUse() + "/" + name;
    return exists(translated) ? translated : name;
}

}  // namespace platform
