// The built program end to end: standard input from a file, then the exact
// bytes on standard output and standard error, and the exit status.
//
// The program is this build's sieb, or the one SIEB_PROGRAMM names in the
// environment, started through SIEB_STARTER when that is set (Wine for a
// Windows build). A Windows program writes every line break as CR LF.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "primzahlen.h"
#include "sieb.h"

// Runs sieb as a child process, case by case, and compares the bytes it wrote and the way it ended
// with expected text put together from fixed messages and listenzeile. A test fills a Start,
// starte turns it into descriptor set-up for posix_spawn, and a Lauf brings back what was
// captured; pruefe does this for whole tables of Fall. Captured output passes through files in an
// Ordner that lives only as long as the starte call, so it is read into the Lauf before that call
// returns. The child inherits this process's environment.
extern char** environ;

namespace {

// The macro from the build is the fallback. posix_spawn does not search PATH, so either value must
// be a path to the program, not a bare command name.
const char* const programm =
    std::getenv("SIEB_PROGRAMM") != nullptr ? std::getenv("SIEB_PROGRAMM") : SIEB_PROGRAMM;
const char* const starter = std::getenv("SIEB_STARTER"); // or none

// Judged by the program's file name at run time, not by the platform this test is built for, so a
// POSIX build can test an .exe through a starter.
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

// Ends without a line break, so the list follows on the prompt's line: for limit 2 the last line
// is "(max 100000):2," and then the backspace, blank and line feed.
const std::string kopf = "Sieb des Erastosthenes, Primzahlen ausgeben.\n"
                         "Bitte Zahl eingeben, bis zu der die Primzahlen ausgegeben werden sollen:\n"
                         "(max 100000):";
const std::string meldungKeineZahl = "Fehler: keine gueltige Zahl eingegeben.\n";
// The number is spelled out here and in kopf, while the tables use max from sieb.h; if max
// changes, these texts must change with it.
const std::string meldungZuGross = "Fehler: Die Zahl ist groesser als 100000.\n"
                                   "Ausgegeben wurden die Primzahlen bis 100000.\n";
const std::string meldungNichtGeschrieben = "Fehler: Die Ausgabe konnte nicht geschrieben werden.\n";

// The defaults also stand for a program that could not be started: status -1 with signal 0.
struct Lauf {
    std::string aus;    // standard output
    std::string fehler; // standard error
    int status = -1;    // exit status, or -1 when ended by a signal
    int signal = 0;     // the signal that ended it
    long kib = 0;       // peak resident memory
};

// A file that does not exist gives "", which is what aus holds when standard output went to a
// pipe, a device or nowhere.
std::string lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A directory for one run's files, removed afterwards.
struct Ordner {
    std::string pfad;
    Ordner()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string vorlage = std::string(tmp != nullptr ? tmp : "/tmp") + "/sieb-test.XXXXXX";
        // mkdtemp replaces the X's in place, so it needs a writable copy that ends in NUL.
        std::vector<char> v(vorlage.begin(), vorlage.end());
        v.push_back('\0');
        if (mkdtemp(v.data()) == nullptr)
            throw std::runtime_error("cannot make a directory from " + vorlage);
        pfad = v.data();
    }
    ~Ordner()
    {
        // rmdir removes only an empty directory, so any further file a run creates must be named
        // here too. Names that were never created do no harm.
        for (const char* n : {"/ein", "/aus", "/fehler"})
            std::remove((pfad + n).c_str());
        rmdir(pfad.c_str());
    }
};

// How to start sieb: standard input from `eingabe`, from the file
// `einDatei`, or closed when neither is given; standard output to a file of
// the run, to the path `ausgabe`, to the descriptor `ausFd`, or closed;
// standard error to a file of the run, or where standard output goes when
// `fehlerWieAus`; `argumente` after the program's name.
struct Start {
    // The pointers are borrowed and must stay valid until starte returns. Where several fields are
    // set, eingabe goes before einDatei, and ausGeschlossen before ausFd before ausgabe.
    const std::string* eingabe = nullptr;
    const char* einDatei = nullptr;
    const char* ausgabe = nullptr;
    int ausFd = -1;
    bool ausGeschlossen = false;
    bool fehlerWieAus = false;
    std::vector<std::string> argumente;
};

// Starts sieb directly, with no shell in between, and waits for it.
Lauf starte(Start s)
{
    Ordner o;
    Lauf l;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (s.eingabe != nullptr) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the child opens it.
        std::ofstream(o.pfad + "/ein", std::ios::binary) << *s.eingabe;
        posix_spawn_file_actions_addopen(&fa, 0, (o.pfad + "/ein").c_str(), O_RDONLY, 0);
    } else if (s.einDatei != nullptr) {
        posix_spawn_file_actions_addopen(&fa, 0, s.einDatei, O_RDONLY, 0);
    } else {
        posix_spawn_file_actions_addclose(&fa, 0);
    }
    if (s.ausGeschlossen)
        posix_spawn_file_actions_addclose(&fa, 1);
    else if (s.ausFd >= 0)
        posix_spawn_file_actions_adddup2(&fa, s.ausFd, 1);
    else
        posix_spawn_file_actions_addopen(&fa, 1, s.ausgabe != nullptr ? s.ausgabe : (o.pfad + "/aus").c_str(),
            O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order they were added, so descriptor 1 already points to its final
    // place when it is copied to 2.
    if (s.fehlerWieAus)
        posix_spawn_file_actions_adddup2(&fa, 1, 2);
    else
        posix_spawn_file_actions_addopen(
            &fa, 2, (o.pfad + "/fehler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawnattr_t at;
    posix_spawnattr_init(&at);
    sigset_t standard;
    sigemptyset(&standard);
    // An ignored signal stays ignored across exec. Without this reset, a parent that ignores
    // SIGPIPE would make sieb see a failed write instead of being ended by the signal.
    sigaddset(&standard, SIGPIPE);
    posix_spawnattr_setsigdefault(&at, &standard);
    posix_spawnattr_setflags(&at, POSIX_SPAWN_SETSIGDEF);
    // s is a copy, so the names put in front here do not pile up when a test starts the same Start
    // again. The final order is starter, program, arguments.
    s.argumente.insert(s.argumente.begin(), programm);
    if (starter != nullptr)
        s.argumente.insert(s.argumente.begin(), starter);
    // The pointers are collected only after the last insert, because inserting moves the strings.
    std::vector<char*> argv;
    for (std::string& a : s.argumente)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, argv[0], &fa, &at, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&at);
    EXPECT_EQ(r, 0) << "cannot start " << argv[0];
    // EXPECT_EQ records the failure but does not return, and without a child there is nothing to
    // wait for.
    if (r != 0)
        return l;
    int st = 0;
    rusage ru {};
    // wait4 rather than waitpid, because it also gives the resource usage of just this child. A
    // wait interrupted by a signal is repeated.
    while (wait4(pid, &st, 0, &ru) < 0 && errno == EINTR) { }
    if (WIFEXITED(st))
        l.status = WEXITSTATUS(st);
    if (WIFSIGNALED(st))
        l.signal = WTERMSIG(st);
    // Linux gives ru_maxrss in KiB.
    l.kib = ru.ru_maxrss;
    l.aus = lies(o.pfad + "/aus");
    l.fehler = lies(o.pfad + "/fehler");
    return l;
}

Lauf starte(const std::string& eingabe)
{
    Start s;
    s.eingabe = &eingabe;
    return starte(s);
}

enum Meldung { keine, nichtGelesen, groesser };

std::string text(Meldung m)
{
    return m == keine ? "" : m == nichtGelesen ? meldungKeineZahl : meldungZuGross;
}

// One typed answer and what sieb must make of it.
struct Fall {
    const char* name;
    std::string eingabe;
    // Any limit below 2 gives the same empty list line, so the output cannot tell -5 from 0.
    int grenze; // the limit whose primes are listed
    Meldung meldung;
};

void pruefe(const std::vector<Fall>& faelle)
{
    for (const Fall& f : faelle) {
        // Names the case in each failure message; the EXPECT checks let the remaining cases run
        // after one fails.
        SCOPED_TRACE(f.name);
        const Lauf l = starte(f.eingabe);
        EXPECT_EQ(l.aus, zeilen(kopf + listenzeile(f.grenze)));
        EXPECT_EQ(l.fehler, zeilen(text(f.meldung)));
        EXPECT_EQ(l.status, f.meldung == keine ? 0 : 1);
    }
}

std::string mal(std::size_t n, char c) { return std::string(n, c); }

} // namespace

TEST(Sieb, LiestDieGrenzeNachDenRegelnDerEingabe)
{
    // A leading 0 selects base 8: "0178" reads 17 octal, 1 * 8 + 7 = 15, and stops at the 8. In
    // "09" the 0 alone is the number. 0x186a0 is 65536 + 32768 + 1536 + 160 = 100000.
    pruefe({
        {"30 and Enter", "30\n", 30, keine},
        {"empty lines and blanks first", "\n\n  \t\v\f\r17\n", 17, keine},
        {"plus sign", "+7\n", 7, keine},
        {"minus sign", "-5\n", -5, keine},
        {"minus and hexadecimal", "-0x10\n", -16, keine},
        {"hexadecimal 0x", "0x1F\n", 31, keine},
        {"hexadecimal 0X", "0X1f\n", 31, keine},
        {"octal 010", "010\n", 8, keine},
        {"octal 017", "017\n", 15, keine},
        {"octal ends at 8", "0178\n", 15, keine},
        {"09 is zero", "09\n", 0, keine},
        {"zero alone", "0\n", 0, keine},
        {"00x10 is zero", "00x10\n", 0, keine},
        {"letters after the number", "12abc\n", 12, keine},
        {"a decimal point ends the number", "100.000\n", 100, keine},
        {"a second number is not read", "30 50\n", 30, keine},
        {"no line break at the end", "30", 30, keine},
        {"limit 2", "2\n", 2, keine},
        {"limit 1", "1\n", 1, keine},
        {"prime limit", "97\n", 97, keine},
        {"max itself", "100000\n", max, keine},
        {"max in hexadecimal", "0x186a0\n", max, keine},
    });
}

TEST(Sieb, MeldetUnlesbareEingabeUndListetNichts)
{
    // White space is skipped before the sign but not after it. The 0 of "0x" belongs to the prefix
    // and does not count as a digit, so "0x" is no number, unlike "0".
    pruefe({
        {"empty input", "", 0, nichtGelesen},
        {"white space only", " \n\t\n", 0, nichtGelesen},
        {"letters", "abc\n", 0, nichtGelesen},
        {"sign then blank", "- 5\n", 0, nichtGelesen},
        {"sign alone", "+\n", 0, nichtGelesen},
        {"two signs", "--5\n", 0, nichtGelesen},
        {"0x without a digit", "0x\n", 0, nichtGelesen},
        {"0x then no hexadecimal digit", "0xg\n", 0, nichtGelesen},
        {"decimal point first", ".5\n", 0, nichtGelesen},
    });
}

TEST(Sieb, ListetBisMaxWennDieZahlGroesserIst)
{
    // The first two values fit in an int and the others do not; both kinds must end in the same
    // message. 0x80000000 is one more than the largest int and must not turn negative.
    pruefe({
        {"just above max", "100001\n", max, groesser},
        {"largest int", "2147483647\n", max, groesser},
        {"too large for int", "99999999999\n", max, groesser},
        {"0x80000000", "0x80000000\n", max, groesser},
        {"too large for any integer type", "999999999999999999999999999999\n", max, groesser},
    });
}

TEST(Sieb, ZahlenUnterZweiListenNichtsOhneMeldung)
{
    // Too small is not an error: no message and status 0, unlike too large.
    pruefe({
        {"smallest int", "-2147483648\n", INT_MIN, keine},
        {"too small for int", "-99999999999\n", INT_MIN, keine},
        {"too small for any integer type", "-999999999999999999999999999999\n", INT_MIN, keine},
    });
}

TEST(Sieb, UngewoehnlicheEingaben)
{
    // Strings holding a NUL get an explicit length, since construction from a plain literal would
    // stop there. The literals are split after an escape so that the digits of "30" are not taken
    // as part of it.
    pruefe({
        {"megabytes of white space", mal(3 << 20, ' ') + mal(1 << 20, '\n') + "30\n", 30, keine},
        {"megabytes of leading zeros", mal(4 << 20, '0') + "17\n", 15, keine},
        {"0x and thousands of zeros", "0x" + mal(5000, '0') + "1f\n", 31, keine},
        {"NUL byte first",
            std::string("\0"
                        "30\n",
                4),
            0, nichtGelesen},
        {"NUL byte after the number",
            std::string("30\0"
                        "7\n",
                5),
            30, keine},
        {"other control bytes first", "\x01\x1b[A30\n", 0, nichtGelesen},
        {"escape after the number", "30\x1b[A\n", 30, keine},
        {"bytes above 127",
            "\xc3\xa4"
            "30\n",
            0, nichtGelesen},
        {"bytes above 127 after the number", "30\xff\xfe\n", 30, keine},
        {"byte order mark",
            "\xef\xbb\xbf"
            "30\n",
            0, nichtGelesen},
        {"carriage return before line feed", "30\r\n", 30, keine},
    });
}

TEST(Sieb, MeldungFolgtAufDerselbenPipeDerListenzeile)
{
    for (const Fall& f : std::vector<Fall> {
             {"too large", "999999999999\n", max, groesser},
             {"no number", "", 0, nichtGelesen},
         }) {
        SCOPED_TRACE(f.name);
        int rohr[2];
        ASSERT_EQ(pipe(rohr), 0);
        // The list up to 100000 is about 56000 bytes. If the pipe could not hold everything, sieb
        // would block in writing while starte waits for it to end.
        fcntl(rohr[1], F_SETPIPE_SZ, 1 << 20); // room for all of it: it is read after sieb ends
        Start s;
        s.eingabe = &f.eingabe;
        s.ausFd = rohr[1];
        s.fehlerWieAus = true;
        const Lauf l = starte(s);
        // While this process holds a write end, read would wait for more instead of reporting the
        // end of the data.
        close(rohr[1]);
        std::string beides;
        char b[4096];
        for (ssize_t n = 0; (n = read(rohr[0], b, sizeof b)) > 0;)
            beides.append(b, static_cast<std::size_t>(n));
        close(rohr[0]);
        // The message must come after the whole list line, so the list has to leave sieb's buffer
        // before the message is written.
        EXPECT_EQ(beides, zeilen(kopf + listenzeile(f.grenze) + text(f.meldung)));
        EXPECT_EQ(l.status, 1);
    }
}

TEST(Sieb, StandardeingabeGeschlossen)
{
    NICHT_UNTER_WINDOWS("a closed descriptor is not a missing handle");
    // An empty Start closes descriptor 0; sieb must treat that like empty input.
    const Lauf l = starte(Start {});
    EXPECT_EQ(l.aus, kopf + listenzeile(0));
    EXPECT_EQ(l.fehler, meldungKeineZahl);
    EXPECT_EQ(l.status, 1);
}

TEST(Sieb, MeldetAusgabeDieNichtGeschriebenWerdenKann)
{
    NICHT_UNTER_WINDOWS("there is no /dev/full, and a closed descriptor is not a missing handle");
    const std::string dreissig = "30\n";
    Start s;
    s.eingabe = &dreissig;
    // Opening /dev/full works, but every write to it fails for lack of space.
    s.ausgabe = "/dev/full";
    Lauf l = starte(s);
    EXPECT_EQ(l.fehler, meldungNichtGeschrieben);
    EXPECT_EQ(l.status, 1);

    const std::string unlesbar = "abc\n";
    s.eingabe = &unlesbar;
    l = starte(s);
    // Both failures are reported, the unreadable input first, and the status is still 1.
    EXPECT_EQ(l.fehler, meldungKeineZahl + meldungNichtGeschrieben);
    EXPECT_EQ(l.status, 1);

    s.eingabe = &dreissig;
    s.ausgabe = nullptr;
    s.ausGeschlossen = true;
    l = starte(s);
    EXPECT_EQ(l.fehler, meldungNichtGeschrieben);
    EXPECT_EQ(l.status, 1);
}

TEST(Sieb, GeschlossenePipeBeendetMitSigpipe)
{
    NICHT_UNTER_WINDOWS("there is no SIGPIPE");
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    // With the only read end closed before the start, sieb's first write to the pipe raises
    // SIGPIPE.
    close(rohr[0]);
    const std::string dreissig = "30\n";
    Start s;
    s.eingabe = &dreissig;
    s.ausFd = rohr[1];
    const Lauf l = starte(s);
    close(rohr[1]);
    EXPECT_EQ(l.signal, SIGPIPE);
}

TEST(Sieb, ArgumenteWerdenIgnoriert)
{
    const std::string dreissig = "30\n";
    Start s;
    s.eingabe = &dreissig;
    // 50 and 0x10 would be valid limits, so a program that took one from its arguments would list
    // something other than the primes up to 30.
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
    Ordner o;
    // Named as in starte so that Ordner's destructor removes it; starte makes a second directory
    // of its own for the output.
    const std::string pfad = o.pfad + "/ein";
    {
        std::ofstream f(pfad, std::ios::binary);
        const std::string zeile = mal(1023, ' ') + "\n";
        // 65536 lines of 1024 bytes make 64 MiB of white space before the number.
        for (int k = 0; k < 64 * 1024; ++k)
            f << zeile;
        f << "30\n";
    }
    Start s;
    s.einDatei = pfad.c_str();
    const Lauf l = starte(s);
    EXPECT_EQ(l.aus, kopf + listenzeile(30));
    EXPECT_EQ(l.status, 0);
    // 16 MiB is a quarter of the input, so a program that kept all of it in memory would fail
    // here.
    EXPECT_LT(l.kib, 16 * 1024);
#endif
}
