#pragma once

#include "support/ScratchFolder.h"

#include <functional>
#include <string>
#include <vector>

// Creates `files` files in `folder`, file `number` named name(number) and
// holding content(number), a thousand to a subfolder; returns their full
// paths in that order. Wine reads through a folder's every name before it
// makes a new one (it must find a name that differs only in case), so
// 100,000 files in one folder would take a quarter of an hour to make.
std::vector<std::string> createFiles(const ScratchFolder& folder, int files,
                                     const std::function<std::string(int number)>& name,
                                     const std::function<std::string(int number)>& content);

// Throws when any of `paths` is still there.
void expectAllGone(const std::vector<std::string>& paths);

// Makes every `every`-th of `paths` read-only; 0: none.
void makeEveryNthReadOnly(const std::vector<std::string>& paths, int every);
// Throws unless exactly those of `paths` are still there.
void expectErasedAllButEveryNth(const std::vector<std::string>& paths, int every);
