// The built program end to end: standard input from a file or a pipe, then
// the exact bytes on standard output and standard error, and the exit
// status. The texts expected are this file's (kopf, the meldung strings),
// the list line that of tests/primzahlen.h. A run that does not end within
// its time limit fails as a hang and is killed.
//
// The program is this build's sieb, or the one SIEB_PROGRAMM names in the
// environment, started through SIEB_STARTER when that is set (Wine for a
// Windows build). A Windows program writes every line break as CR LF.
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "../jede_eingabe.h"
#include "../modell.h"
#include "../primzahlen.h"
#include "sieb.h"

extern char** environ;

namespace {

const char* const programm =
    std::getenv("SIEB_PROGRAMM") != nullptr ? std::getenv("SIEB_PROGRAMM") : SIEB_PROGRAMM;
const char* const starter = std::getenv("SIEB_STARTER"); // or none

bool windows()
{
    const std::string p = programm;
    return p.size() > 4 && p.compare(p.size() - 4, 4, ".exe") == 0;
}

// Text as the program writes it: on Windows each "\n" becomes "\r\n".
std::string zeilen(const std::string& s)
{
    if (!windows())
        return s;
    std::string t;
    for (char c : s) {
        if (c == '\n')
            t += '\r';
        t += c;
    }
    return t;
}

// Skips a test that cannot hold on Windows, saying why.
#define NICHT_UNTER_WINDOWS(warum)                                                                           \
    if (windows())                                                                                           \
    GTEST_SKIP() << "not on Windows: " << (warum)

const std::string kopf = "Sieb des Erastosthenes, Primzahlen ausgeben.\n"
                         "Bitte Zahl eingeben, bis zu der die Primzahlen ausgegeben werden sollen:\n"
                         "(max 100000):";
const std::string meldungKeineZahl = "Fehler: keine gueltige Zahl eingegeben.\n";
const std::string meldungZuGrossErsteZeile = "Fehler: Die Zahl ist groesser als 100000.\n";
const std::string meldungZuGross =
    meldungZuGrossErsteZeile + "Ausgegeben wurden die Primzahlen bis 100000.\n";
const std::string meldungLesefehler = "Fehler: Die Eingabe konnte nicht gelesen werden.\n";
const std::string meldungNichtGeschrieben = "Fehler: Die Ausgabe konnte nicht geschrieben werden.\n";

struct Lauf {
    std::string aus;     // standard output
    std::string fehler;  // standard error
    int status = -1;     // exit status, or -1 when ended by a signal
    int signal = 0;      // the signal that ended it
    bool haengt = false; // killed at its time limit
    long kib = 0;        // peak resident memory
};

std::string lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A directory for one run's files, removed afterwards.
struct Verzeichnis {
    std::string pfad;
    Verzeichnis()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string vorlage = std::string(tmp != nullptr ? tmp : "/tmp") + "/sieb-test.XXXXXX";
        std::vector<char> v(vorlage.begin(), vorlage.end());
        v.push_back('\0');
        if (mkdtemp(v.data()) == nullptr)
            throw std::runtime_error("cannot make a directory from " + vorlage);
        pfad = v.data();
    }
    ~Verzeichnis()
    {
        for (const char* n : {"/ein", "/aus", "/fehler"})
            std::remove((pfad + n).c_str());
        rmdir(pfad.c_str());
    }
};

// How long a run may take before it counts as a hang, in seconds: natively
// a run takes milliseconds, through a starter (Wine, qemu) a start alone
// takes up to seconds on a busy machine.
double frist(double nativ, double mitStarter) { return starter != nullptr ? mitStarter : nativ; }
const double standardFrist = frist(10, 60);

// How to start sieb: standard input from the bytes `daten` (through a file,
// or through a pipe when `einRohr`), from the path `einPfad` opened with
// `einFlags`, from the descriptor `einFd`, or closed when none is given;
// standard output to a file of the run, to the path `ausPfad`, to the
// descriptor `ausFd`, or closed; standard error to a file of the run, or
// where standard output goes when `fehlerWieAus`; `argumente` after the
// program's name; `frist` is its time limit in seconds (0: standardFrist).
struct Start {
    const std::string* daten = nullptr;
    bool einRohr = false;
    const char* einPfad = nullptr;
    int einFlags = O_RDONLY;
    int einFd = -1;
    const char* ausPfad = nullptr;
    int ausFd = -1;
    bool ausGeschlossen = false;
    bool fehlerWieAus = false;
    std::vector<std::string> argumente;
    double frist = 0;
};

// In the child: the file at pfad opened as descriptor fd.
bool oeffneAls(int fd, const char* pfad, int flags)
{
    const int f = open(pfad, flags, 0600);
    return f == fd || (f >= 0 && dup2(f, fd) == fd && close(f) == 0);
}

// In the child: descriptor von also as fd, kept open across the exec.
bool legeAuf(int von, int fd) { return von == fd ? fcntl(fd, F_SETFD, 0) == 0 : dup2(von, fd) == fd; }

// Waits up to `sekunden` seconds for the child pid to end, and returns whether
// it did, its status in st and its resource use in ru. It looks with a
// pause that grows from a tenth of a millisecond to ten: most runs end
// within a millisecond or two.
bool endetBis(pid_t pid, double sekunden, int& st, rusage& ru)
{
    const auto ende = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekunden);
    auto pause = std::chrono::microseconds(100);
    for (;;) {
        const pid_t w = wait4(pid, &st, WNOHANG, &ru);
        if (w == pid)
            return true;
        if (w < 0 && errno != EINTR)
            throw std::runtime_error(std::string("cannot wait for sieb: ") + std::strerror(errno));
        const auto jetzt = std::chrono::steady_clock::now();
        if (jetzt >= ende)
            return false;
        const auto rest = std::chrono::duration_cast<std::chrono::microseconds>(ende - jetzt);
        const auto p = std::min(pause, rest);
        timespec t {static_cast<time_t>(p.count() / 1000000), static_cast<long>(p.count() % 1000000) * 1000};
        nanosleep(&t, nullptr);
        pause = std::min(pause * 2, std::chrono::microseconds(10000));
    }
}

// Starts sieb directly, with no shell in between, and waits for it, once.
//
// The child is made with fork, not posix_spawn: glibc's posix_spawn runs the
// child in this process's memory until the exec (clone with CLONE_VM), and
// Linux then records this process's peak as the child's ru_maxrss. A forked
// child has its own copy, and its ru_maxrss is the larger of sieb's own peak
// and what that copy held at the exec: the memory of its own (heap, stack)
// that this process has resident at the fork, not its peak.
Lauf starteEinmal(Start s)
{
    Verzeichnis v;
    Lauf l;
    const std::string datenPfad = v.pfad + "/ein";
    const std::string ausPfad = s.ausPfad != nullptr ? s.ausPfad : v.pfad + "/aus";
    const std::string fehlerPfad = v.pfad + "/fehler";
    const char* einPfad = s.einPfad;
    int rohr[2] = {-1, -1};
    if (s.daten != nullptr && s.einRohr) {
        // Written whole and closed before sieb starts, while this process
        // holds the read end: no waiting on sieb, and no SIGPIPE.
        if (pipe2(rohr, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        fcntl(rohr[1], F_SETFL, O_NONBLOCK);
        const ssize_t n = write(rohr[1], s.daten->data(), s.daten->size());
        close(rohr[1]);
        if (n < 0 || static_cast<std::size_t>(n) != s.daten->size()) {
            close(rohr[0]);
            ADD_FAILURE() << "the input (" << s.daten->size() << " bytes) does not fit into a pipe";
            return l;
        }
    } else if (s.daten != nullptr) {
        std::ofstream(datenPfad, std::ios::binary) << *s.daten;
        einPfad = datenPfad.c_str();
    }
    s.argumente.insert(s.argumente.begin(), programm);
    if (starter != nullptr)
        s.argumente.insert(s.argumente.begin(), starter);
    std::vector<char*> argv;
    for (std::string& a : s.argumente)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int fehlschlag[2]; // carries errno from a child whose exec failed
    if (pipe2(fehlschlag, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");

    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here to the exec. A process
        // group of its own, so that a hang is killed with what the starter
        // started.
        setpgid(0, 0);
        bool gut = s.einFd >= 0  ? legeAuf(s.einFd, 0)
            : rohr[0] >= 0       ? legeAuf(rohr[0], 0)
            : einPfad != nullptr ? oeffneAls(0, einPfad, s.einFlags)
                                 : close(0) == 0;
        if (s.ausGeschlossen)
            close(1);
        else if (s.ausFd >= 0)
            gut = gut && legeAuf(s.ausFd, 1);
        else
            gut = gut && oeffneAls(1, ausPfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
        gut = gut &&
            (s.fehlerWieAus ? legeAuf(1, 2) : oeffneAls(2, fehlerPfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC));
        struct sigaction standard = {};
        standard.sa_handler = SIG_DFL;
        sigaction(SIGPIPE, &standard, nullptr);
        if (gut)
            execve(argv[0], argv.data(), environ);
        const int e = errno;
        _exit(write(fehlschlag[1], &e, sizeof e) > 0 ? 127 : 126);
    }
    if (pid > 0)
        setpgid(pid, pid); // also here: the kill below may come before the child's own call
    close(fehlschlag[1]);
    if (rohr[0] >= 0)
        close(rohr[0]);
    if (pid < 0) {
        close(fehlschlag[0]);
        ADD_FAILURE() << "cannot fork: " << std::strerror(errno);
        return l;
    }
    int e = 0;
    ssize_t n = 0;
    while ((n = read(fehlschlag[0], &e, sizeof e)) < 0 && errno == EINTR) { }
    close(fehlschlag[0]);
    int st = 0;
    rusage ru {};
    const double sekunden = s.frist > 0 ? s.frist : standardFrist;
    l.haengt = !endetBis(pid, sekunden, st, ru);
    if (l.haengt) {
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
        while (wait4(pid, &st, 0, &ru) < 0 && errno == EINTR) { }
        ADD_FAILURE() << argv[0] << (starter != nullptr ? " " + std::string(programm) : std::string())
                      << " did not end within " << sekunden << " s: it hangs, and was killed";
    }
    if (n > 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(e);
        return l;
    }
    if (WIFEXITED(st))
        l.status = WEXITSTATUS(st);
    if (WIFSIGNALED(st))
        l.signal = WTERMSIG(st);
    l.kib = ru.ru_maxrss;
    l.aus = lies(v.pfad + "/aus");
    l.fehler = lies(fehlerPfad);
    return l;
}

// Starts sieb as starteEinmal does. sieb writes its title before anything
// else, so a run through a starter (Wine, qemu) whose standard output and
// error stay empty, where standard output is a file, never reached sieb: a
// loaded machine can make Wine fail so. Such a run is tried once more,
// saying so; a second empty run stands and fails as it is.
Lauf starte(const Start& s)
{
    Lauf l = starteEinmal(s);
    if (starter != nullptr && !l.haengt && !s.ausGeschlossen && s.ausFd < 0 && l.aus.empty() &&
        l.fehler.empty()) {
        std::fprintf(stderr, "%s wrote nothing (status %d, signal %d): started once more\n", starter,
            l.status, l.signal);
        l = starteEinmal(s);
    }
    return l;
}

Lauf starte(const std::string& daten)
{
    Start s;
    s.daten = &daten;
    return starte(s);
}

// What the reading found, as the rows of the tables name it.
constexpr Gelesen zahl = Gelesen::zahl;
constexpr Gelesen keineZahl = Gelesen::keineZahl;
constexpr Gelesen zuGross = Gelesen::zuGross;

// The messages on standard error, and the exit status, that follow from
// what the reading found, when standard output can be written.
std::string meldung(Gelesen g)
{
    return g == zahl     ? ""
        : g == keineZahl ? meldungKeineZahl
        : g == zuGross   ? meldungZuGross
                         : meldungLesefehler;
}
int status(Gelesen g) { return g == zahl ? 0 : 1; }

// One typed answer and what sieb must make of it.
struct Fall {
    const char* name;
    std::string daten;
    int grenze; // the limit whose primes are listed
    Gelesen gelesen;
};

void pruefeFaelle(const std::vector<Fall>& faelle)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf l = starte(f.daten);
        EXPECT_EQ(l.aus, zeilen(kopf + listenzeile(f.grenze)));
        EXPECT_EQ(l.fehler, zeilen(meldung(f.gelesen)));
        EXPECT_EQ(l.status, status(f.gelesen));
    }
}

std::string mal(std::size_t n, char c) { return std::string(n, c); }

} // namespace

TEST(Sieb, LiestDieGrenzeNachDenRegelnDerEingabe)
{
    pruefeFaelle({
        {"30 and Enter", "30\n", 30, zahl},
        {"empty lines and blanks first", "\n\n  \t\v\f\r17\n", 17, zahl},
        {"plus sign", "+7\n", 7, zahl},
        {"minus sign", "-5\n", -5, zahl},
        {"minus and hexadecimal", "-0x10\n", -16, zahl},
        {"hexadecimal 0x", "0x1F\n", 31, zahl},
        {"hexadecimal 0X", "0X1f\n", 31, zahl},
        {"octal 010", "010\n", 8, zahl},
        {"octal 017", "017\n", 15, zahl},
        {"octal ends at 8", "0178\n", 15, zahl},
        {"09 is zero", "09\n", 0, zahl},
        {"zero alone", "0\n", 0, zahl},
        {"00x10 is zero", "00x10\n", 0, zahl},
        {"letters after the number", "12abc\n", 12, zahl},
        {"a decimal point ends the number", "100.000\n", 100, zahl},
        {"a second number is not read", "30 50\n", 30, zahl},
        {"no line break at the end", "30", 30, zahl},
        {"limit 2", "2\n", 2, zahl},
        {"limit 1", "1\n", 1, zahl},
        {"prime limit", "97\n", 97, zahl},
        {"max itself", "100000\n", max, zahl},
        {"max in hexadecimal", "0x186a0\n", max, zahl},
    });
}

TEST(Sieb, MeldetEingabeOhneZahlUndListetNichts)
{
    pruefeFaelle({
        {"empty input", "", 0, keineZahl},
        {"white space only", " \n\t\n", 0, keineZahl},
        {"letters", "abc\n", 0, keineZahl},
        {"sign then blank", "- 5\n", 0, keineZahl},
        {"sign alone", "+\n", 0, keineZahl},
        {"two signs", "--5\n", 0, keineZahl},
        {"0x without a digit", "0x\n", 0, keineZahl},
        {"0x then no hexadecimal digit", "0xg\n", 0, keineZahl},
        {"decimal point first", ".5\n", 0, keineZahl},
    });
}

TEST(Sieb, ListetBisMaxWennDieZahlGroesserIst)
{
    pruefeFaelle({
        {"just above max", "100001\n", max, zuGross},
        {"largest int", "2147483647\n", max, zuGross},
        {"too large for int", "99999999999\n", max, zuGross},
        {"0x80000000", "0x80000000\n", max, zuGross},
        {"too large for any integer type", "999999999999999999999999999999\n", max, zuGross},
    });
}

TEST(Sieb, ZahlenUnterZweiListenNichtsOhneMeldung)
{
    pruefeFaelle({
        {"smallest int", "-2147483648\n", INT_MIN, zahl},
        {"too small for int", "-99999999999\n", INT_MIN, zahl},
        {"too small for any integer type", "-999999999999999999999999999999\n", INT_MIN, zahl},
    });
}

TEST(Sieb, UngewoehnlicheEingaben)
{
    pruefeFaelle({
        {"megabytes of white space", mal(3 << 20, ' ') + mal(1 << 20, '\n') + "30\n", 30, zahl},
        {"megabytes of leading zeros", mal(4 << 20, '0') + "17\n", 15, zahl},
        {"0x and thousands of zeros", "0x" + mal(5000, '0') + "1f\n", 31, zahl},
        {"NUL byte first",
            std::string("\0"
                        "30\n",
                4),
            0, keineZahl},
        {"NUL byte after the number",
            std::string("30\0"
                        "7\n",
                5),
            30, zahl},
        {"other control bytes first", "\x01\x1b[A30\n", 0, keineZahl},
        {"escape after the number", "30\x1b[A\n", 30, zahl},
        {"bytes above 127",
            "\xc3\xa4"
            "30\n",
            0, keineZahl},
        {"bytes above 127 after the number", "30\xff\xfe\n", 30, zahl},
        {"byte order mark",
            "\xef\xbb\xbf"
            "30\n",
            0, keineZahl},
        {"carriage return before line feed", "30\r\n", 30, zahl},
    });
}

// Every input of one byte, and every two over the bytes that decide the
// reading (digits of each base, the x of the prefix, a hexadecimal letter
// and one beyond, signs, white space, and the bytes that a C library may
// make something of: NUL, Ctrl+Z, 0xff), as sieb reads them from a
// pipe: the list, the messages and the exit status as the model has them.
// This is the reading through what each C++ and C library puts between the
// descriptor and the facet; eingabe_modell compares the reading alone, from
// a string buffer, on far more inputs.
TEST(Sieb, JedeKurzeEingabeAusEinemRohrWieImModell)
{
    const std::string zeichen("0189xag+- \t\n\r\0\x1a\xff", 16);
    std::vector<std::string> eingaben;
    for (int b = 0; b < 256; ++b)
        eingaben.emplace_back(1, static_cast<char>(b));
    for (char a : zeichen)
        for (char b : zeichen)
            eingaben.push_back({a, b});
    const auto anfang = std::chrono::steady_clock::now();
    long unterschiede = 0;
    for (const std::string& e : eingaben) {
        const Erwartung soll = modell(reinterpret_cast<const unsigned char*>(e.data()), e.size());
        Start s;
        s.daten = &e;
        s.einRohr = true;
        const Lauf l = starte(s);
        std::string was;
        if (l.aus != zeilen(kopf + listenzeile(soll.grenze))) {
            const std::size_t k = l.aus.rfind(zeilen(kopf), 0) == 0 ? zeilen(kopf).size() : 0;
            was += "; standard output " + std::string(k > 0 ? "title, prompt, then " : "") + "\"" +
                sichtbar(l.aus.substr(k, 30)) + (l.aus.size() > k + 30 ? "..." : "") +
                "\", expected the primes through " + std::to_string(soll.grenze) +
                " (tests/primzahlen.h) after kopf (tests/ende/sieb_test.cpp)";
        }
        if (l.fehler != zeilen(meldung(soll.gelesen)))
            was += "; standard error \"" + sichtbar(l.fehler) + "\", expected \"" +
                sichtbar(zeilen(meldung(soll.gelesen))) + "\" (tests/ende/sieb_test.cpp)";
        if (l.status != status(soll.gelesen))
            was += "; exit status " + std::to_string(l.status) + " (signal " + std::to_string(l.signal) +
                "), expected " + std::to_string(status(soll.gelesen)) + " (tests/ende/sieb_test.cpp)";
        if (!was.empty() && ++unterschiede <= 10)
            ADD_FAILURE() << "input \"" << sichtbar(e) << "\", read by tests/modell.h as the limit "
                          << soll.grenze << was;
    }
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;
    std::printf("%zu inputs through a pipe: %ld differences from the model, %.2f s\n", eingaben.size(),
        unterschiede, dauer.count());
    EXPECT_EQ(unterschiede, 0) << "inputs read otherwise than tests/modell.h has it (the first ten above)";
}

TEST(Sieb, MeldungFolgtImSelbenRohrDerListenzeile)
{
    for (const Fall& f : std::vector<Fall> {
             {"too large", "999999999999\n", max, zuGross},
             {"no number", "", 0, keineZahl},
         }) {
        SCOPED_TRACE(f.name);
        int rohr[2];
        ASSERT_EQ(pipe(rohr), 0);
        fcntl(rohr[1], F_SETPIPE_SZ, 1 << 20); // room for all of it: it is read after sieb ends
        Start s;
        s.daten = &f.daten;
        s.ausFd = rohr[1];
        s.fehlerWieAus = true;
        const Lauf l = starte(s);
        close(rohr[1]);
        std::string beides;
        char b[4096];
        for (ssize_t n = 0; (n = read(rohr[0], b, sizeof b)) > 0;)
            beides.append(b, static_cast<std::size_t>(n));
        close(rohr[0]);
        EXPECT_EQ(beides, zeilen(kopf + listenzeile(f.grenze) + meldung(f.gelesen)));
        EXPECT_EQ(l.status, 1);
    }
}

namespace {

// Runs sieb with each standard input that cannot be read: it is reported
// as such, not as an input without a number, and nothing is listed.
void pruefeLesefehler(const std::vector<std::pair<const char*, Start>>& faelle)
{
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.first);
        const Lauf l = starte(f.second);
        EXPECT_EQ(l.aus, zeilen(kopf + listenzeile(0)));
        EXPECT_EQ(l.fehler, zeilen(meldungLesefehler));
        EXPECT_EQ(l.status, 1);
    }
}

} // namespace

TEST(Sieb, MeldetEingabeDieNichtGelesenWerdenKann)
{
    Verzeichnis v;
    const std::string nurSchreiben = v.pfad + "/ein";
    Start geschlossen;
    Start ausVerzeichnis;
    ausVerzeichnis.einPfad = "/";
    Start nurSchreibend;
    nurSchreibend.einPfad = nurSchreiben.c_str();
    nurSchreibend.einFlags = O_WRONLY | O_CREAT;
    pruefeLesefehler(
        {{"closed", geschlossen}, {"a directory", ausVerzeichnis}, {"write-only", nurSchreibend}});
}

// A non-blocking pipe whose writer stays open fails with EAGAIN once what
// is in it has been read; also where digits came before, since the number
// may have been cut off. The writers stay open and nothing more comes, so
// a sieb that waited for data would hang; and each run has 2 s natively:
// it takes a millisecond or so (tens under the sanitizers), so a busy
// machine stays far below that, while a sieb that waits even a few
// seconds before it reports fails.
TEST(Sieb, MeldetLesefehlerEinesRohrsOhneWarten)
{
    NICHT_UNTER_WINDOWS("Wine's read of a pipe waits for data even when the pipe is non-blocking");
    const std::vector<std::pair<const char*, std::string>> inhalte = {
        {"empty", ""}, {"white space, then nothing yet", " \n"}, {"digits, then nothing yet", "30"}};
    std::vector<std::array<int, 2>> rohre(inhalte.size());
    std::vector<std::pair<const char*, Start>> faelle;
    for (std::size_t k = 0; k < inhalte.size(); ++k) {
        ASSERT_EQ(pipe2(rohre[k].data(), O_CLOEXEC | O_NONBLOCK), 0);
        const std::string& inhalt = inhalte[k].second;
        ASSERT_EQ(write(rohre[k][1], inhalt.data(), inhalt.size()), static_cast<ssize_t>(inhalt.size()));
        Start s;
        s.einFd = rohre[k][0];
        s.frist = frist(2, 20);
        faelle.emplace_back(inhalte[k].first, s);
    }
    pruefeLesefehler(faelle);
    for (const std::array<int, 2>& rohr : rohre) {
        close(rohr[0]);
        close(rohr[1]);
    }
}

TEST(Sieb, MeldetAusgabeDieNichtGeschriebenWerdenKann)
{
    NICHT_UNTER_WINDOWS("there is no /dev/full, and a closed descriptor is not a missing handle");
    const std::string dreissig = "30\n";
    const std::string ohneZahl = "abc\n";
    const std::string zuGross = "200000\n";
    // Output to /dev/full: the input's message first, then this one. Too
    // large: the list through max did not go out, so only the first line
    // of that message stands, and no line says it was written.
    const struct {
        const char* fall;
        const std::string* daten; // nullptr: standard input closed
        std::string fehler;
    } faelle[] = {
        {"a number", &dreissig, meldungNichtGeschrieben},
        {"no number", &ohneZahl, meldungKeineZahl + meldungNichtGeschrieben},
        {"input closed", nullptr, meldungLesefehler + meldungNichtGeschrieben},
        {"too large", &zuGross, meldungZuGrossErsteZeile + meldungNichtGeschrieben},
    };
    Start s;
    s.ausPfad = "/dev/full";
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        s.daten = f.daten;
        const Lauf l = starte(s);
        EXPECT_EQ(l.fehler, f.fehler);
        EXPECT_EQ(l.status, 1);
    }

    s.daten = &dreissig;
    s.ausPfad = nullptr;
    s.ausGeschlossen = true;
    const Lauf l = starte(s);
    EXPECT_EQ(l.fehler, meldungNichtGeschrieben);
    EXPECT_EQ(l.status, 1);
}

TEST(Sieb, GeschlossenesRohrBeendetMitSigpipe)
{
    NICHT_UNTER_WINDOWS("there is no SIGPIPE");
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    close(rohr[0]);
    const std::string dreissig = "30\n";
    Start s;
    s.daten = &dreissig;
    s.ausFd = rohr[1];
    const Lauf l = starte(s);
    close(rohr[1]);
    EXPECT_EQ(l.signal, SIGPIPE);
}

TEST(Sieb, ArgumenteWerdenIgnoriert)
{
    const std::string dreissig = "30\n";
    Start s;
    s.daten = &dreissig;
    s.argumente = {"50", "-h", "--version", "0x10"};
    const Lauf l = starte(s);
    EXPECT_EQ(l.aus, zeilen(kopf + listenzeile(30)));
    EXPECT_EQ(l.fehler, "");
    EXPECT_EQ(l.status, 0);
}

TEST(Sieb, WenigSpeicherBeiRiesigerEingabe)
{
    if (starter != nullptr)
        GTEST_SKIP() << "started through " << starter
                     << ": the peak memory would be the starter's, not sieb's";
#ifdef SIEB_SANITIZED
    GTEST_SKIP() << "the sanitizers reserve far more memory than the program uses";
#else
    // The input is written piecewise, so that this process stays small: a
    // child's peak counts the memory of its parent at the time it started.
    Verzeichnis v;
    const std::string pfad = v.pfad + "/ein";
    {
        std::ofstream f(pfad, std::ios::binary);
        const std::string zeile = mal(1023, ' ') + "\n";
        for (int k = 0; k < 64 * 1024; ++k)
            f << zeile;
        f << "30\n";
    }
    Start s;
    s.einPfad = pfad.c_str();
    const Lauf l = starte(s);
    EXPECT_EQ(l.aus, kopf + listenzeile(30));
    EXPECT_EQ(l.status, 0);
    EXPECT_LT(l.kib, 16 * 1024);
    std::printf("peak memory of sieb on 64 MiB of input: %ld KiB\n", l.kib);
#endif
}
