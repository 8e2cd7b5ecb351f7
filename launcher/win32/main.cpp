/*
 * Creates the launcher's window and returns what its Run returns as the exit code.
 */
#include <windows.h>

#include "launcher/win32/form.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*arguments*/, int show_command) {
    launcher::TForm1 Form1;
    return Form1.Run(show_command);
}
