#include "platform/Application.h"

using platform::Application;

int main(int, char* argv[])
{
    Application.Initialize(argv[0]);
    Application.setTitle("Tolmerith");
    Application.CreateForm();
    return Application.Run();
}
