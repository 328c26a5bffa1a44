// Measures a program's start-up against a peer's: the CPU time (all threads)
// each spends until its window is up and it falls idle, and its resident
// memory then; medians of several runs, and the ratios. Run through
// bench/startup.sh, which sets the platform up.
//
//   mirubena_startup_probe RUNS PEER PROGRAM
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

struct Sample
{
    double cpuMs = 0;
    double rssMiB = 0;
};

double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double rssMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

// Idle: less than a tenth of a millisecond of CPU over 300 ms, so a clock
// tick in the window does not count as work.
Sample measure(const char *program)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    clockid_t clock{};
    if (pid < 0 || clock_getcpuclockid(pid, &clock) != 0) {
        std::perror(program);
        std::exit(1);
    }
    using namespace std::chrono_literals;
    double last = -1;
    for (int poll = 0; poll < 400; ++poll) {
        std::this_thread::sleep_for(300ms);
        const double now = cpuMs(clock);
        if (now - last < 0.1)
            break;
        last = now;
    }
    const Sample sample{last, rssMiB(pid)};
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PEER PROGRAM\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<double> cpu[2], rss[2];
    for (int run = 0; run < runs; ++run) {
        for (int which = 0; which < 2; ++which) { // alternated, so a busy spell hits both
            const Sample s = measure(argv[2 + which]);
            cpu[which].push_back(s.cpuMs);
            rss[which].push_back(s.rssMiB);
        }
    }
    const double peerCpu = median(cpu[0]), peerRss = median(rss[0]);
    const double cpuProgram = median(cpu[1]), rssProgram = median(rss[1]);
    std::printf("start-up to an idle window, median of %d runs\n", runs);
    std::printf("%-16s %10s %10s\n", "", "CPU ms", "RSS MiB");
    std::printf("%-16s %10.1f %10.1f\n", "peer", peerCpu, peerRss);
    std::printf("%-16s %10.1f %10.1f\n", "program", cpuProgram, rssProgram);
    std::printf("%-16s %9.2fx %9.2fx\n", "ratio", cpuProgram / peerCpu, rssProgram / peerRss);
    return 0;
}
