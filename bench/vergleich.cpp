// Whole-process timing: starts each program directly with posix_spawn
// (standard input from a file, output to /dev/null), one after the other in
// every round, and prints the median wall time of each and the median of
// the per-round ratios of the first program to each other.
//
//   vergleich ROUNDS INPUT NAME=PROGRAM[,ARG...] ...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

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
double lauf(const Programm& p, const char* eingabe)
{
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, eingabe, O_RDONLY, 0);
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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(
            stderr, "usage: vergleich ROUNDS INPUT NAME=PROGRAM[,ARG...] NAME=PROGRAM[,ARG...] ...\n");
        return 2;
    }
    const int runden = std::atoi(argv[1]);
    const char* eingabe = argv[2];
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
    for (int r = 0; r < 20; ++r) // warm-up
        for (const Programm& p : ps)
            lauf(p, eingabe);
    for (int r = 0; r < runden; ++r)
        for (Programm& p : ps)
            p.zeiten.push_back(lauf(p, eingabe));

    std::printf("%d rounds, alternating, input %s\n", runden, eingabe);
    std::printf("%-12s %12s %22s\n", "program", "median (us)", (ps[0].name + " / program, median").c_str());
    for (const Programm& p : ps) {
        std::vector<double> q;
        for (int r = 0; r < runden; ++r)
            q.push_back(ps[0].zeiten[static_cast<std::size_t>(r)] / p.zeiten[static_cast<std::size_t>(r)]);
        std::printf("%-12s %12.1f %22.3f\n", p.name.c_str(), median(p.zeiten) * 1e6, median(q));
    }
    return 0;
}
