#pragma once

#include "support/ScratchFolder.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Creates `files` files in `folder`, file `number` named name(number) and
// holding size(number) bytes of 'x', a thousand to a subfolder; returns
// their full paths in that order. Wine reads through a folder's every name
// before it makes a new one (it must find a name that differs only in
// case), so 100,000 files in one folder would take a quarter of an hour to
// make. Under wine the files are made natively, by make_files.py started as
// a Linux process, where python3 and the script are found: every file call
// of a Windows program goes through wine's server, and no figure the files
// serve is about making them.
std::vector<std::string> createFiles(const ScratchFolder& folder, int files,
                                     const std::function<std::string(int number)>& name,
                                     const std::function<std::size_t(int number)>& size);

// Throws when any of `paths` is still there.
void expectAllGone(const std::vector<std::string>& paths);

// Makes every `every`-th of `paths` read-only; 0: none.
void makeEveryNthReadOnly(const std::vector<std::string>& paths, int every);
// Throws unless exactly those of `paths` are still there.
void expectErasedAllButEveryNth(const std::vector<std::string>& paths, int every);
