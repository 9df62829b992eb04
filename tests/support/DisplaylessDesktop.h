#pragma once

#include <optional>

// Under Wine with no display a window cannot even be created, yet CI runs the
// tests so, and the benchmark draws for no one. Wine has a display driver that
// needs none, read from the prefix's registry when a desktop starts. A program
// that makes real windows calls this first: under Wine it chooses that driver,
// starts itself again on a desktop of its own (its first process has had the
// default one started already: the common controls register their classes as
// they load), puts the setting back as it found it, so that a prefix of a
// person's own is left as it was, and gives the second run's exit status.
// nullopt where this process is the one to go on: on Windows, or the second run.
// Drops and the clipboard are Wine's own with that driver, as they are
// Windows' own on Windows.
std::optional<int> runOnDisplaylessDesktop();
