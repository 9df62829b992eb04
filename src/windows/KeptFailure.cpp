#include "KeptFailure.h"

#include <utility>

namespace {

std::exception_ptr kept;

}  // namespace

void keepFailure(std::exception_ptr failure) noexcept
{
    // The first failure is the cause; any that follow before the loop
    // resumes are its consequences.
    if (!kept)
        kept = std::move(failure);
}

void rethrowKeptFailure()
{
    if (kept)
        std::rethrow_exception(std::exchange(kept, nullptr));
}
