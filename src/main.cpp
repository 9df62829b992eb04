#include "Unit1.h"
#include "platform/Application.h"

using platform::Application;

int main(int, char* argv[])
{
    Application.Initialize(argv[0]);
    Application.setTitle(QStringLiteral("Tolmerith"));
    Application.CreateForm<TForm1>();
    return Application.Run();
}
