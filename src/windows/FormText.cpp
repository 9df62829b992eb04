/*
 * Translates the form's texts, copying each view to null-terminate it.
 */
#include "FormText.h"

#include "platform/Translation.h"

std::string formText(std::string_view source)
{
    if (source.empty())
        return {};
    return platform::translate("TForm1", std::string(source).c_str());
}
