// SPDX-License-Identifier: GPL-3.0-or-later
// rousewick-wake: holds one timer that wakes a suspended computer a little before the alarm.
// Only libc, and installed with the one capability it needs (CAP_WAKE_ALARM), so that the
// program itself carries none.
//
// Reads lines on standard input: an alarm instant in seconds since the epoch replaces the one
// held (the timer is set that instant minus the lead); anything else is refused and the helper
// goes on. It ends when the timer goes off (the computer is awake), and when its input closes
// (the program ended, however it ended). It answers each line on standard output:
//   ready                      the timer could be made (first line)
//   unavailable: <why>         it could not (and the helper ends with status 3)
//   set <instant> <wake>       an instant taken; the computer wakes at <wake>
//   refused: <line>            a line that is no instant
//   woke                       the timer went off; the helper ends
//
// Options: --lead SECONDS (default 60); --clock realtime, an ordinary clock in place of the
// waking one, for tests on machines that cannot wake.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace
{

// Each answer goes out at once: the program waits for it.
void answered()
{
    std::fflush(stdout);
}

// Whether the kernel has a real-time clock that can wake the machine (virtual machines and
// containers often have none; the kernel then takes the timer but never wakes for it).
bool hasRealTimeClock()
{
    DIR *rtc = opendir("/sys/class/rtc");
    if (!rtc)
        return false;
    bool found = false;
    while (const dirent *entry = readdir(rtc))
        if (std::strncmp(entry->d_name, "rtc", 3) == 0)
            found = true;
    closedir(rtc);
    return found;
}

// A whole number of seconds since the epoch, and nothing else but blanks around it.
bool parseInstant(const char *line, long long *instant)
{
    char *end = nullptr;
    errno = 0;
    const long long value = std::strtoll(line, &end, 10);
    if (end == line || errno != 0 || value <= 0)
        return false;
    while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n')
        ++end;
    *instant = value;
    return *end == '\0';
}

} // namespace

int main(int argc, char *argv[])
{
    // Never outlive the program: its end closes our input too, but a signal is quicker.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == 1)
        return 0;
    long long lead = 60;
    bool ordinaryClock = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lead") == 0 && i + 1 < argc)
            lead = std::atoll(argv[++i]);
        else if (std::strcmp(argv[i], "--clock") == 0 && i + 1 < argc &&
                 std::strcmp(argv[i + 1], "realtime") == 0 && ++i)
            ordinaryClock = true;
        else {
            std::fprintf(stderr, "usage: rousewick-wake [--lead SECONDS] [--clock realtime]\n");
            return 2;
        }
    }
    if (!ordinaryClock && !hasRealTimeClock()) {
        std::printf("unavailable: this computer has no real-time clock that can wake it\n");
        answered();
        return 3;
    }
    const int timer =
        timerfd_create(ordinaryClock ? CLOCK_REALTIME : CLOCK_REALTIME_ALARM, TFD_CLOEXEC);
    if (timer < 0) {
        if (errno == EPERM)
            std::printf("unavailable: it lacks the right to wake the computer (the capability "
                        "cap_wake_alarm)\n");
        else
            std::printf("unavailable: the waking timer cannot be made (%s)\n",
                        std::strerror(errno));
        answered();
        return 3;
    }
    std::printf("ready\n");
    answered();
    char line[256];
    size_t used = 0;
    for (;;) {
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {timer, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        if (fds[1].revents & POLLIN) {
            std::printf("woke\n");
            answered();
            return 0;
        }
        if (!(fds[0].revents & (POLLIN | POLLHUP)))
            continue;
        const ssize_t n = read(STDIN_FILENO, line + used, sizeof line - 1 - used);
        if (n <= 0)
            return 0; // the program is gone
        used += size_t(n);
        line[used] = '\0';
        char *start = line;
        while (char *end = std::strchr(start, '\n')) {
            *end = '\0';
            long long instant = 0;
            if (parseInstant(start, &instant) && instant > lead) {
                itimerspec when{};
                when.it_value.tv_sec = time_t(instant - lead);
                if (timerfd_settime(timer, TFD_TIMER_ABSTIME, &when, nullptr) == 0)
                    std::printf("set %lld %lld\n", instant, instant - lead);
                else
                    std::printf("refused: %s\n", start);
            } else {
                std::printf("refused: %s\n", start);
            }
            answered();
            start = end + 1;
        }
        used = size_t(line + used - start);
        std::memmove(line, start, used);
        if (used == sizeof line - 1) { // a line longer than any instant
            std::printf("refused: (a line too long)\n");
            answered();
            used = 0;
        }
    }
}
