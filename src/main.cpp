#include "CommandLine.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/Native.h"
#include "platform/Translation.h"

#include <iostream>

using platform::Application;

int main(int argc, char* argv[])
{
    // Read before the toolkit starts: --help needs no display, and a refused
    // option leaves nothing shown.
    platform::useSystemLanguage();
    const StartRequest start = readCommandLine(platform::native::commandLineArguments(argc, argv));
    if (start.kind != StartRequest::OpenWindow)
        return answerWithoutWindow(start, std::cout, std::cerr);
    // Files that a window already open on its add-files page takes need no
    // window of their own.
    if (!start.files.empty() && platform::native::offerFilesToOpenWindow(start.files))
        return 0;
    Application.Initialize(argv[0]);
    Application.setTitle("Tolmerith");
    Application.CreateForm();
    Application.MainForm().openWithFiles(start.files);
    return Application.Run();
}
