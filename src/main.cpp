// sieb: asks for a limit and lists every prime from 2 through it on one
// comma-separated line. Up to 100000 it lists 9592 primes, the last 99991.
#include <iostream>

#include "sieb.h"

int main()
{
    std::cout << "Sieb des Erastosthenes, Primzahlen ausgeben.\n"
              << "Bitte Zahl eingeben, bis zu der die Primzahlen ausgegeben werden sollen:\n"
              << "(max " << max << "):";
    int p = 0;
    const int status = eingabe(p); // cin is tied to cout: the prompt shows before the read waits
    prim(p);
    if (!std::cout.flush()) {
        std::cerr << "Fehler: Die Ausgabe konnte nicht geschrieben werden.\n";
        return 1;
    }
    return status;
}
