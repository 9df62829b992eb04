/*
 * Reads the user's display languages and looks up translated texts in a table of catalogues.
 * loadCatalogue points one pointer, shared by the whole process, at the catalogue of that name,
 * and catalogueText searches through it. Before the first load, or after an empty name is loaded,
 * lookups give an empty string.
 */
#include "CatalogueTable.h"
#include "Catalogues.h"
#include "Utf16.h"
#include "platform/Native.h"

#include <windows.h>

#include <stdexcept>

namespace platform::native {

namespace {

// The catalogue in use; none until one is loaded.
const Catalogue*& catalogueInUse()
{
    static const Catalogue* catalogue = nullptr;
    return catalogue;
}

}  // namespace

std::vector<std::string> preferredLanguages()
{
    // The user's display languages, the first the one the system shows
    // (under wine, what LANG or LC_MESSAGES says), as "de-DE\0en-US\0\0".
    ULONG count = 0;
    ULONG length = 0;
    // With no buffer, this call only reports the length needed, closing nulls included.
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length))
        raiseLastSystemError("GetUserPreferredUILanguages");
    std::wstring names(length, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length))
        raiseLastSystemError("GetUserPreferredUILanguages");
    std::vector<std::string> languages;
    // For "de-DE\0en-US\0\0", `at` goes 0, 6, 12 and stops at the second closing null.
    for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
        const std::size_t end = names.find(L'\0', at);
        languages.push_back(narrow(std::wstring_view(names).substr(at, end - at)));
        at = end + 1;
    }
    return languages;
}

std::vector<std::string> catalogueNames()
{
    std::vector<std::string> names;
    for (const Catalogue& catalogue : catalogues)
        names.emplace_back(catalogue.name);
    return names;
}

// An unknown name throws and leaves the catalogue in use as it was.
void loadCatalogue(const std::string& name)
{
    if (name.empty()) {
        catalogueInUse() = nullptr;
        return;
    }
    for (const Catalogue& catalogue : catalogues)
        if (catalogue.name == name) {
            catalogueInUse() = &catalogue;
            return;
        }
    throw std::runtime_error("cannot load the catalogue " + name);
}

std::string catalogueText(const char* context, const char* source, const char* disambiguation, int count)
{
    const Catalogue* catalogue = catalogueInUse();
    if (catalogue == nullptr)
        return {};
    // A null disambiguation is looked up as an empty one.
    return std::string(
        catalogueForm(*catalogue, context, source, disambiguation != nullptr ? disambiguation : "", count));
}

}  // namespace platform::native
