/*
 * Finds a translated text by binary search and picks its plural form. The search relies on the
 * messages being sorted by the same three-part key it compares.
 */
#include "CatalogueTable.h"

#include <algorithm>
#include <tuple>

int pluralForm(PluralRule rule, int count)
{
    const int tens = count % 100;
    const int units = count % 10;
    // 22 and 104 qualify, while 12 and 112 do not, since both leave 12 in tens.
    const bool fewEnding = units >= 2 && units <= 4 && (tens < 12 || tens > 14);
    switch (rule) {
    case PluralRule::One:
        return 0;
    case PluralRule::English:
        return count == 1 ? 0 : 1;
    case PluralRule::French:
        return count <= 1 ? 0 : 1;
    case PluralRule::Russian:
        return units == 1 && tens != 11 ? 0 : fewEnding ? 1 : 2;
    case PluralRule::Polish:
        return count == 1 ? 0 : fewEnding ? 1 : 2;
    case PluralRule::Arabic:
        // Counts 0 to 2 are their own index. After that 103 gives 3, 111 gives 4 and 100 gives 5.
        return count <= 2 ? count : tens >= 3 && tens <= 10 ? 3 : tens >= 11 ? 4 : 5;
    }
    return 0;
}

const CatalogueMessage* findMessage(const Catalogue& catalogue, std::string_view context, std::string_view source,
                                    std::string_view disambiguation)
{
    const auto key = [](const CatalogueMessage& message) {
        return std::tie(message.context, message.source, message.disambiguation);
    };
    const auto wanted = std::tie(context, source, disambiguation);
    const auto found = std::ranges::lower_bound(catalogue.messages, wanted, {}, key);
    // lower_bound stops at the first key not less than the wanted one, which may be a different
    // message or the end.
    return found != catalogue.messages.end() && key(*found) == wanted ? &*found : nullptr;
}

std::string_view catalogueForm(const Catalogue& catalogue, std::string_view context, std::string_view source,
                               std::string_view disambiguation, int count)
{
    const CatalogueMessage* message = findMessage(catalogue, context, source, disambiguation);
    if (message == nullptr)
        return {};
    // A negative count means the text is not counted and takes the first form.
    return message->forms[static_cast<std::size_t>(count < 0 ? 0 : pluralForm(catalogue.rule, count))];
}
