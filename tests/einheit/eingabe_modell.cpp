// The reading of the limit, as the program does it, against the model of
// the reading rules, for every short input: the limit, what the reading
// reports and how many characters it consumed. It needs no test framework,
// so that it also runs with C++ libraries that GoogleTest was not built
// for, and on other platforms under their emulators.
#include <cstdio>
#include <string>

#include "../jede_eingabe.h"
#include "../modellvergleich.h"

int main()
{
    const auto abweichung = [](const std::string& s) {
        int p = 0;
        return abweichungVomModell(s, p);
    };
    const long abweichungen =
        pruefeJede(ganzesAlphabet, 4, abweichung) + pruefeJede(praefixAlphabet, 6, abweichung);
    std::printf("%ld differences from the model\n", abweichungen);
    return abweichungen == 0 ? 0 : 1;
}
