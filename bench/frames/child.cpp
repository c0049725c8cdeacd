/*
 * Starts this executable again with its standard output on a pipe, and turns what it prints into
 * Results. The constructor starts the clock and forks; Finish reads to the end of the output and
 * reaps the child, which fills in the peak memory. While pid_ is positive the child has not been
 * reaped, and the destructor kills it.
 */
#include "child.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "stats.h"

Child::Child(const std::string& name) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    start_ = std::chrono::steady_clock::now();
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(pipeEnds[0]);
        execl("/proc/self/exe", "heldra-frames", "--only", name.c_str(), nullptr);
        _exit(127);
    }
    // While the parent held a write end too, read in Finish would never see the end of the output.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

Child::~Child() {
    if (output_ >= 0) close(output_);
    if (pid_ > 0) Kill();
}

Results Child::Finish() {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(output_, buffer, sizeof buffer)) > 0;) {
        if (text.empty()) firstLine_ = MillisecondsSince(start_);
        text.append(buffer, got);
    }
    int status = 0;
    rusage usage{};
    wait4(pid_, &status, 0, &usage);
    pid_ = -1;
    peak_ = static_cast<double>(usage.ru_maxrss);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the measurement failed");
    Results results;
    std::istringstream lines(text);
    // Names end at white space, so a printed name must be a single word.
    for (std::string name; lines >> name;) lines >> results[name];
    return results;
}

double Child::ProcessorSeconds() const {
    // After the name in brackets: the state is the third field, and user and system ticks the 14th and 15th.
    std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), {});
    // The bracketed name may itself hold spaces and brackets, hence the search for the last one.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int number = 3; number < 14; ++number) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Child::Kill() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}
