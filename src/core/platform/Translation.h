#pragma once

#include <functional>
#include <string>
#include <vector>

// The texts a person reads, in the user's language where a catalogue has it.
// The English text is both what is shown without a catalogue and the key a
// catalogue is looked up by, within a context (a name for where it is used).
// The calls have the shape Qt's lupdate reads, so that the catalogues are
// updated from the sources by Qt's own tools.
namespace platform {

// `source` in the catalogue's language, or as it stands when the catalogue has
// no translation of it or no catalogue is in use. With `count` not negative,
// the language's plural form for it is chosen and "%n" in it becomes `count`.
std::string translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int count = -1);

// `text` with each "%n" in it replaced by `count`.
std::string withCount(std::string text, int count);

// `text` with each "%1" to "%9" in it replaced by the value of that number, in
// one pass, so that a value is never read for placeholders itself.
std::string withArguments(const std::string& text, const std::vector<std::string>& values);

// A text kept in a table and translated where it is used; lupdate reads it as
// QT_TRANSLATE_NOOP.
struct TextToTranslate {
    constexpr TextToTranslate(const char* textContext, const char* sourceText)
        : context(textContext), source(sourceText)
    {
    }
    const char* context;
    const char* source;
};
std::string translate(const TextToTranslate& text);

// Chooses the catalogue for the first of `preferred` (language tags as the
// system gives them, the most wanted first) that has one, and uses it from
// then on; none when English (or C) comes first or no language has one.
// Returns the catalogue's name ("de", "pt_BR"), empty for none.
std::string useLanguage(const std::vector<std::string>& preferred);
// The languages the system says its user prefers.
std::string useSystemLanguage();
// The name of the catalogue in use, empty for none.
const std::string& catalogueName();

// Which picture to show for `name` ("welcome.bmp"): a picture with words in
// it has a translation in a folder named after the catalogue
// ("de/welcome.bmp"), taken where `exists` says it is there; `name` itself
// otherwise.
std::string pictureInLanguage(const std::string& name, const std::function<bool(const std::string&)>& exists);

}  // namespace platform
