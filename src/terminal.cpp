// Whether standard output is a terminal: the one question sieb asks of the
// platform, kept here so that the rest of the program is standard C++.
#include "sieb.h"

#ifdef _WIN32
#ifndef NOMINMAX // libstdc++ of mingw-w64 defines it already
#define NOMINMAX // windows.h would otherwise define max as a macro
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// A console answers GetConsoleMode; _isatty would also say yes for NUL and
// every other character device, which are no screen to hide a comma on.
bool ausgabeIstTerminal()
{
    DWORD modus = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &modus) != 0;
}
#else
#include <unistd.h>

bool ausgabeIstTerminal() { return isatty(STDOUT_FILENO) != 0; }
#endif
