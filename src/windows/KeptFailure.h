#pragma once

#include <exception>

// An exception must not unwind through the system's code between the message
// loop and a window procedure. The procedure keeps what it caught here; the
// loop throws it again once the system has handed control back.
void keepFailure(std::exception_ptr failure) noexcept;
void rethrowKeptFailure();
