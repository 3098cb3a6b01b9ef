/* The start-up cpuid instructions: a static glibc program asks the
 * processor about itself with cpuid before main, and on a virtual machine
 * every cpuid traps to the hypervisor.
 *
 *   cpuid                  times 43 cpuid instructions (leaves 1 and 7 in
 *                          turn, a sample of what glibc asks) 1000 times and
 *                          prints the median and the fastest time
 *   cpuid PROGRAM [ARG...] runs PROGRAM one step at a time (ptrace) and
 *                          prints how many cpuid instructions it executed,
 *                          and of which leaves, on standard error (x86-64
 *                          Linux only; slow: each step is a trap)
 */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { anzahl = 43, runden = 1000 };

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>

static double jetzt(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static int kleiner(const void* a, const void* b)
{
    const double x = *(const double*)a;
    const double y = *(const double*)b;
    return (x > y) - (x < y);
}

/* The registers go into a volatile sum, so that no cpuid is left out. */
static volatile unsigned summe;

static void einmal(void)
{
    for (int k = 0; k < anzahl; ++k) {
        unsigned a, b, c, d;
        __cpuid_count(k % 2 == 0 ? 1U : 7U, 0U, a, b, c, d);
        summe += a ^ b ^ c ^ d;
    }
}

static int kosten(void)
{
    static double zeiten[runden];
    einmal(); /* warm-up */
    for (int r = 0; r < runden; ++r) {
        const double start = jetzt();
        einmal();
        zeiten[r] = jetzt() - start;
    }
    qsort(zeiten, runden, sizeof zeiten[0], kleiner);
    printf("%d cpuid instructions: %.1f \xc2\xb5s (median of %d, fastest %.1f \xc2\xb5s)\n", anzahl,
        (zeiten[runden / 2 - 1] + zeiten[runden / 2]) / 2 * 1e6, runden, zeiten[0] * 1e6);
    return 0;
}
#else
static int kosten(void)
{
    printf("%d cpuid instructions: no cpuid on this processor\n", anzahl);
    return 0;
}
#endif

#if defined(__x86_64__) && defined(__linux__)
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/types.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

static int zaehlen(char** argv)
{
    const pid_t pid = fork();
    if (pid < 0) {
        perror("cpuid: fork");
        return 1;
    }
    if (pid == 0) {
        ptrace(PTRACE_TRACEME, 0, NULL, NULL);
        execv(argv[0], argv);
        perror("cpuid: exec");
        _exit(127);
    }
    /* The child stops at its exec, before its first instruction, then after
     * every step until it ends; each stop looks at the instruction about to
     * run. cpuid is the two bytes 0f a2. A step is one instruction, or one
     * round of a rep-prefixed one. Other signals are passed on. */
    unsigned long schritte = 0;
    unsigned long gefunden = 0;
    enum { blaetter = 64 };
    unsigned long blatt[blaetter];  /* the leaves asked, each once */
    unsigned long wieoft[blaetter]; /* how often each was asked */
    int verschiedene = 0;
    int st = 0;
    if (waitpid(pid, &st, 0) != pid)
        return 1;
    while (WIFSTOPPED(st)) {
        struct user_regs_struct r;
        if (ptrace(PTRACE_GETREGS, pid, NULL, &r) == 0) {
            const long wort = ptrace(PTRACE_PEEKTEXT, pid, (void*)r.rip, NULL);
            if ((wort & 0xffff) == 0xa20f) {
                ++gefunden;
                const unsigned long leaf = r.rax & 0xffffffffU; /* eax */
                int k = 0;
                while (k < verschiedene && blatt[k] != leaf)
                    ++k;
                if (k == verschiedene && verschiedene < blaetter) {
                    blatt[k] = leaf;
                    wieoft[k] = 0;
                    ++verschiedene;
                }
                if (k < verschiedene)
                    ++wieoft[k];
            }
        }
        ++schritte;
        const int weiter = WSTOPSIG(st) == SIGTRAP ? 0 : WSTOPSIG(st); /* the signal passed on */
        if (ptrace(PTRACE_SINGLESTEP, pid, NULL, (void*)(long)weiter) != 0 || waitpid(pid, &st, 0) != pid) {
            perror("cpuid: ptrace");
            return 1;
        }
    }
    if (schritte == 0) /* the exec failed, and the child said why */
        return 1;
    if (!WIFEXITED(st)) {
        fprintf(stderr, "cpuid: %s did not exit normally\n", argv[0]);
        return 1;
    }
    fprintf(stderr, "%s: %lu cpuid instructions in %lu steps (exit status %d); leaves:", argv[0], gefunden,
        schritte, WEXITSTATUS(st));
    for (int k = 0; k < verschiedene; ++k)
        fprintf(stderr, " %#lx x%lu", blatt[k], wieoft[k]);
    fprintf(stderr, "\n");
    return 0;
}
#else
static int zaehlen(char** argv)
{
    fprintf(stderr, "cpuid: counting %s needs x86-64 Linux\n", argv[0]);
    return 1;
}
#endif

int main(int argc, char** argv) { return argc > 1 ? zaehlen(argv + 1) : kosten(); }
