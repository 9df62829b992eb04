#pragma once

namespace platform::native {

// Hands the catalogues in use to the toolkit, for the window's description
// and the toolkit's own texts; once an application object exists.
void installCatalogues();

}  // namespace platform::native
