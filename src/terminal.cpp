// What sieb asks of the platform, kept here so that the rest of the program
// is standard C++: whether standard output is a terminal, and on Windows
// whether the console window is sieb's own.
#include "sieb.h"

#ifdef _WIN32
#include <iostream>
#include <limits>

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

// A console window that Windows made for sieb alone (a double-click, start,
// a shortcut) closes as soon as sieb ends, and the list with it. There sieb
// waits for Enter first. Started from cmd or PowerShell, sieb shares the
// console with them (two processes or more), and with input or output not
// a console nothing waits either.
void fensterHalten()
{
    DWORD modus = 0;
    DWORD prozesse[2];
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &modus) == 0 ||
        GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &modus) == 0 ||
        GetConsoleProcessList(prozesse, 2) != 1) {
        return;
    }
    // The console hands the C runtime a line in pieces of at most its
    // buffer's size; what the runtime has not asked for of a longer line
    // (a paste) stays in the console, which FlushConsoleInputBuffer leaves
    // alone, and its line end would count as the Enter below. So cin reads
    // on to the end of the answer's line first: that line is typed whole,
    // and the read does not wait. Input that has ended (Ctrl+Z) or cannot be
    // read has no line left.
    if ((std::cin.rdstate() & (std::ios_base::eofbit | std::ios_base::badbit)) == 0) {
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    std::cerr << "Zum Schliessen des Fensters die Eingabetaste druecken.\n";
    // The console itself, not cin: cin may have ended (Ctrl+Z), and a line
    // typed ahead must not count as the Enter.
    HANDLE konsole = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_EXISTING, 0, nullptr);
    if (konsole == INVALID_HANDLE_VALUE) {
        return;
    }
    FlushConsoleInputBuffer(konsole);
    SetConsoleMode(konsole, ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
    char zeile[256];
    DWORD zeichen = 0;
    ReadConsoleA(konsole, zeile, sizeof zeile, &zeichen, nullptr); // returns at Enter
    CloseHandle(konsole);
}
#else
#include <unistd.h>

bool ausgabeIstTerminal() { return isatty(STDOUT_FILENO) != 0; }

void fensterHalten() { }
#endif
