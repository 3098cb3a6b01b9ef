// Whole-process timing: starts each program directly with posix_spawn
// (standard input from a file, output to /dev/null), one after the other in
// every round, and prints the median wall time of each and the median of
// the per-round ratios of the first program to each other.
//
//   vergleich ROUNDS INPUT NAME=PROGRAM[,ARG...] ...
//
// Three things move a program's time by as much as the changes it judges,
// and are kept out: the order within a round (the first runs slower), so it
// is drawn anew every round; the state of the program's file in the page
// cache (a fresh copy runs faster), so every file is written out and
// dropped from the cache before the first round; and where prim lies (its
// address mod 64 moves the time), which cannot be kept out, so it is printed
// where the symbol can be read. bench/README.md has the figures.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Programm {
    std::string name;
    std::vector<std::string> argv;
    std::vector<double> zeiten; // seconds, one per round
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 != 0 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double jetzt()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One run of `p`; returns its wall time, or exits when it fails.
double lauf(const Programm& p, const char* einPfad)
{
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, einPfad, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : p.argv)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const double start = jetzt();
    pid_t pid = 0;
    int st = 0;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0 || waitpid(pid, &st, 0) != pid ||
        !WIFEXITED(st) || WEXITSTATUS(st) != 0) {
        std::fprintf(stderr, "vergleich: %s failed\n", argv[0]);
        std::exit(1);
    }
    const double ende = jetzt();
    posix_spawn_file_actions_destroy(&fa);
    return ende - start;
}

// Writes the file at `pfad` out and drops it from the page cache, so that
// every program starts from the same state.
void ausDemCache(const std::string& pfad)
{
    const int fd = open(pfad.c_str(), O_RDONLY);
    if (fd < 0) {
        std::fprintf(stderr, "vergleich: cannot open %s\n", pfad.c_str());
        std::exit(1);
    }
    fsync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

// The addresses of prim's functions in `pfad` mod 64, as nm gives them,
// or "-" where it has none (a stripped program, or another one).
std::string primAdresse(const std::string& pfad)
{
    std::string was;
    std::string befehl = "nm --defined-only '"; // the path in single quotes, each ' as '\''
    for (const char c : pfad)
        befehl += c == '\'' ? std::string("'\\''") : std::string(1, c);
    befehl += "' 2>/dev/null";
    if (FILE* nm = popen(befehl.c_str(), "r")) {
        char zeile[512];
        unsigned long adresse = 0;
        char art = 0;
        char name[400];
        while (std::fgets(zeile, sizeof zeile, nm) != nullptr)
            if (std::sscanf(zeile, "%lx %c %399s", &adresse, &art, name) == 3 &&
                (std::string(name) == "_Z4primi" || std::string(name) == "_Z4primib")) {
                char rest[8];
                std::snprintf(rest, sizeof rest, "0x%02lx", adresse % 64);
                was += (was.empty() ? "" : ", ") + std::string(name) + " " + rest;
            }
        pclose(nm);
    }
    return was.empty() ? "-" : was;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(
            stderr, "usage: vergleich ROUNDS INPUT NAME=PROGRAM[,ARG...] NAME=PROGRAM[,ARG...] ...\n");
        return 2;
    }
    const int runden = std::atoi(argv[1]);
    if (runden < 1) {
        std::fprintf(stderr, "vergleich: ROUNDS must be at least 1, not %s\n", argv[1]);
        return 2;
    }
    const char* einPfad = argv[2];
    std::vector<Programm> ps;
    for (int k = 3; k < argc; ++k) {
        const std::string s = argv[k];
        Programm p;
        p.name = s.substr(0, s.find('='));
        std::string rest = s.substr(s.find('=') + 1);
        for (std::size_t a = 0;;) {
            const std::size_t b = rest.find(',', a);
            p.argv.push_back(rest.substr(a, b - a));
            if (b == std::string::npos)
                break;
            a = b + 1;
        }
        ps.push_back(p);
    }
    for (const Programm& p : ps)
        ausDemCache(p.argv[0]);
    std::vector<std::size_t> reihe(ps.size()); // the order of one round
    std::iota(reihe.begin(), reihe.end(), 0);
    std::mt19937 zufall(std::random_device {}());
    for (int r = 0; r < 20; ++r) // warm-up
        for (const Programm& p : ps)
            lauf(p, einPfad);
    for (Programm& p : ps)
        p.zeiten.resize(static_cast<std::size_t>(runden));
    for (std::size_t r = 0; r < static_cast<std::size_t>(runden); ++r) {
        std::shuffle(reihe.begin(), reihe.end(), zufall);
        for (std::size_t k : reihe)
            ps[k].zeiten[r] = lauf(ps[k], einPfad);
    }

    std::printf("%d rounds, in a new random order each, input %s\n", runden, einPfad);
    for (const Programm& p : ps)
        std::printf("%-12s prim mod 64: %s\n", p.name.c_str(), primAdresse(p.argv[0]).c_str());
    std::printf("%-12s %12s %22s\n", "program", "median (us)", (ps[0].name + " / program, median").c_str());
    for (const Programm& p : ps) {
        std::vector<double> q;
        for (int r = 0; r < runden; ++r)
            q.push_back(ps[0].zeiten[static_cast<std::size_t>(r)] / p.zeiten[static_cast<std::size_t>(r)]);
        std::printf("%-12s %12.1f %22.3f\n", p.name.c_str(), median(p.zeiten) * 1e6, median(q));
    }
    return 0;
}
