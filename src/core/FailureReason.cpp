/*
 * Picks the text by the exception's dynamic type, so callers must pass the caught object by
 * reference; the first cast that succeeds decides.
 */
#include "FailureReason.h"

#include "platform/Native.h"
#include "platform/Refusal.h"
#include "platform/Translation.h"

#include <system_error>

std::string failureReason(const std::exception& failure)
{
    if (const auto* refusal = dynamic_cast<const platform::Refusal*>(&failure))
        return platform::translate(refusal->words());
    if (const auto* system = dynamic_cast<const std::system_error*>(&failure))
        return platform::native::systemErrorText(system->code());
    return failure.what();
}
