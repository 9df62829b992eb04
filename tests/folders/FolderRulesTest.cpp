// Which folders are never emptied, decided on real paths.
#include "FolderRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Folder {
    const char* path;
    // Handed to the rule as an argument, so the table states it for each path and the test looks
    // up no mounts.
    bool fileSystemRoot;
    // The verdict due to the path and the homes alone, leaving the root flag aside.
    bool refused;
};

// Near misses sit beside the refusals: /etcetera must not match /etc, nor /x/users/meadow the home
// /x/users/me, so a bare prefix comparison would fail here.
const Folder folders[] = {
    {"/", false, true},         {"/bin", false, true},       {"/boot", false, true},
    {"/dev", false, true},      {"/etc", false, true},       {"/home", false, true},
    {"/lib", false, true},      {"/lib32", false, true},     {"/lib64", false, true},
    {"/libx32", false, true},   {"/opt", false, true},       {"/proc", false, true},
    {"/root", false, true},     {"/run", false, true},       {"/sbin", false, true},
    {"/srv", false, true},      {"/sys", false, true},       {"/usr", false, true},
    {"/var", false, true},      {"/home/ann", false, true},  {"/media/usb", true, false},
    {"/mnt/backup", true, false}, {"/home/ann/old", false, false}, {"/home/bob", false, false},
    {"/usr/local/src", false, false}, {"/var/tmp/x", false, false}, {"/lib/x", false, false},
    {"/etcetera", false, false}, {"/tmp/etc", false, false}, {"/srv/www", false, false},
    // Above a home that is not under /home: emptying it would empty the home.
    {"/x/users", false, true},  {"/x", false, true},         {"/x/users/me", false, true},
    {"/x/users/me/old", false, false}, {"/x/users/meadow", false, false}, {"/x/use", false, false},
    {"/x/other", false, false},
};

TEST(FolderRulesTest, RefusesTheSystemsFoldersTheHomesWhatHoldsThemAndEveryFileSystemsRoot)
{
    // The rows depend on these two: /home/bob is accepted because it is not listed here, though
    // /home/ann is refused.
    const std::vector<std::string> homes = {"/home/ann", "/x/users/me"};
    for (const Folder& folder : folders) {
        SCOPED_TRACE(folder.path);
        // Either ground is enough: /media/usb has refused false and fileSystemRoot true, so true
        // is expected.
        const bool expected = folder.refused || folder.fileSystemRoot;
        EXPECT_EQ(platform::native::isNeverEmptied(folder.path, homes, folder.fileSystemRoot), expected);
    }
}

}  // namespace
