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
    const Gelesen gelesen = eingabe(p); // cin is tied to cout: the prompt shows before the read waits
    prim(p);

    // Messages come after the list, so that they are the last thing on the
    // screen; each line fits a screen of 80 columns.
    const bool geschrieben = static_cast<bool>(std::cout.flush());
    if (gelesen == Gelesen::keineZahl) {
        std::cerr << "Fehler: keine gueltige Zahl eingegeben.\n";
    } else if (gelesen == Gelesen::lesefehler) {
        std::cerr << "Fehler: Die Eingabe konnte nicht gelesen werden.\n";
    } else if (gelesen == Gelesen::zuGross) {
        std::cerr << "Fehler: Die Zahl ist groesser als " << max << ".\n";
        if (geschrieben) { // a list that did not go out is not said to have
            std::cerr << "Ausgegeben wurden die Primzahlen bis " << max << ".\n";
        }
    }
    if (!geschrieben) {
        std::cerr << "Fehler: Die Ausgabe konnte nicht geschrieben werden.\n";
    }
    fensterHalten();
    return gelesen == Gelesen::zahl && geschrieben ? 0 : 1;
}
