#include "LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace {

struct Tag {
    std::string language;  // lower case: "pt"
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

// "pt_BR.UTF-8@euro", "pt-BR" and "zh-Hans-CN" alike: the codeset and the
// modifier say nothing of the language, and a script only matters through
// its region here.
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
