#include "LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace {

struct Tag {
    std::string language;  // lower case: "pt"
    std::string script;    // title case: "Hant"; empty when not given
    std::string region;    // upper case: "BR"; empty when not given
};

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string raised(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// "pt_BR.UTF-8@euro", "pt-BR" and "zh-Hant-HK" alike: the codeset and the
// modifier say nothing of the language.
Tag readTag(const std::string& spelled)
{
    const std::string name = spelled.substr(0, spelled.find_first_of(".@"));
    Tag tag;
    std::size_t start = 0;
    for (bool first = true; start <= name.size(); first = false) {
        const std::size_t end = std::min(name.find_first_of("_-", start), name.size());
        const std::string part = name.substr(start, end - start);
        if (first)
            tag.language = lowered(part);
        else if (part.size() == 4 && tag.script.empty() && tag.region.empty())
            tag.script = raised(part.substr(0, 1)) + lowered(part.substr(1));
        else if (part.size() == 2 || part.size() == 3)
            tag.region = raised(part);
        start = end + 1;
    }
    // "no" is Norwegian as a whole, and Bokmål the written form nearly every
    // Norwegian reads: its catalogue serves both names.
    if (tag.language == "no")
        tag.language = "nb";
    return tag;
}

std::string languageOf(const std::string& catalogue)
{
    return catalogue.substr(0, catalogue.find('_'));
}

// Chinese is written in two scripts, and a reader of one cannot be handed
// the other: the script decides, and where a tag names none, the region
// tells which its people read. Each script has one catalogue, made for one
// region and read in the others.
struct ScriptCatalogue {
    const char* language;
    const char* script;
    const char* catalogue;
};
const ScriptCatalogue scriptCatalogues[] = {
    {"zh", "Hans", "zh_CN"},
    {"zh", "Hant", "zh_TW"},
};

std::string scriptOf(const Tag& tag)
{
    if (!tag.script.empty() || tag.language != "zh")
        return tag.script;
    return tag.region == "TW" || tag.region == "HK" || tag.region == "MO" ? "Hant" : "Hans";
}

std::optional<std::string> catalogueForScript(const Tag& tag)
{
    const std::string script = scriptOf(tag);
    for (const ScriptCatalogue& entry : scriptCatalogues)
        if (tag.language == entry.language && script == entry.script)
            return entry.catalogue;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> chooseCatalogue(const std::vector<std::string>& preferred,
                                           const std::vector<std::string>& available)
{
    const auto has = [&](const std::string& name) {
        return std::find(available.begin(), available.end(), name) != available.end();
    };
    for (const std::string& spelled : preferred) {
        const Tag tag = readTag(spelled);
        if (tag.language.empty())
            continue;
        if (tag.language == "c" || tag.language == "posix" || tag.language == "en")
            return std::nullopt;
        if (const auto forScript = catalogueForScript(tag); forScript && has(*forScript))
            return forScript;
        if (!tag.region.empty() && has(tag.language + "_" + tag.region))
            return tag.language + "_" + tag.region;
        if (has(tag.language))
            return tag.language;
        const auto sameLanguage = std::find_if(available.begin(), available.end(), [&](const std::string& name) {
            return languageOf(name) == tag.language;
        });
        if (sameLanguage != available.end())
            return *sameLanguage;
    }
    return std::nullopt;
}
