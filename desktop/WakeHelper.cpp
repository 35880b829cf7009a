// SPDX-License-Identifier: GPL-3.0-or-later
// rousewick-wake: holds one timer that wakes a suspended computer a little before the alarm.
// Only libc and logind's session library, and installed with the one capability it needs
// (CAP_WAKE_ALARM), so that the program itself carries none. It serves only a user who sits at
// this computer (a local session on a seat, as logind grants such rights), keeps that one
// capability and no other (the kernel asks for it again each time the timer is set), can gain
// none by running anything, and keeps no descriptor it was handed but its input and output.
//
// Reads lines on standard input: an alarm instant in seconds since the epoch replaces the one
// held (the timer is set that instant minus the lead, or a few seconds from now when that is
// past already); anything else, and an instant already past, is refused and the helper goes on.
// It ends when the timer goes off (the computer is awake), and when its input closes or fails
// (the program ended, however it ended). It answers each line on standard output:
//   ready                      the timer could be made (first line)
//   unavailable: <why>         it could not (and the helper ends with status 3)
//   set <instant> <wake>       an instant taken; the computer wakes at <wake>
//   refused: <line>            a line that is no instant to come
//   failed: <instant> <why>    a good instant the timer could not be set for
//   woke                       the timer went off; the helper ends
//
// Options: --lead SECONDS (0 to 3600, default 60); --clock realtime, an ordinary clock in place
// of the waking one (no privilege, no session needed), for tests on machines that cannot wake.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <systemd/sd-login.h>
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

// A whole number from `low` to `high`, and nothing else but blanks around it.
bool parseNumber(const char *text, long long low, long long high, long long *number)
{
    char *end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || errno != 0 || value < low || value > high)
        return false;
    while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n')
        ++end;
    *number = value;
    return *end == '\0';
}

// Whether the user who started us sits at this computer: the session of our caller is a local
// one on a seat, and theirs. An ssh login or a service has no seat and may not wake the machine.
bool callerSitsAtASeat(const char **why)
{
    char *session = nullptr;
    if (sd_pid_get_session(getppid(), &session) < 0 || !session) {
        *why = "its caller is in no login session";
        return false;
    }
    char *seat = nullptr;
    uid_t owner = 0;
    const bool onSeat = sd_session_get_seat(session, &seat) >= 0 && seat && *seat;
    const bool remote = sd_session_is_remote(session) > 0;
    const bool ours = sd_session_get_uid(session, &owner) >= 0 && owner == getuid();
    std::free(seat);
    std::free(session);
    if (!onSeat || remote || !ours) {
        *why = "only a user at this computer's own seat may set it to wake (not a remote login "
               "or a service)";
        return false;
    }
    return true;
}

// Keeps CAP_WAKE_ALARM alone (`keepWake`), or nothing: every other capability goes, from the
// bounding set too where the helper may change it (it runs as root), and no program it could
// run gains any.
void keepOnlyWakeAlarm(bool keepWake)
{
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    for (int cap = 0; cap <= 63; ++cap)
        if (cap != CAP_WAKE_ALARM && prctl(PR_CAPBSET_READ, cap, 0, 0, 0) == 1)
            prctl(PR_CAPBSET_DROP, cap, 0, 0, 0); // refused without CAP_SETPCAP: nothing lost
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (keepWake) {
        data[CAP_TO_INDEX(CAP_WAKE_ALARM)].effective = CAP_TO_MASK(CAP_WAKE_ALARM);
        data[CAP_TO_INDEX(CAP_WAKE_ALARM)].permitted = CAP_TO_MASK(CAP_WAKE_ALARM);
        if (syscall(SYS_capset, &header, data) == 0)
            return;
        data[CAP_TO_INDEX(CAP_WAKE_ALARM)] = {};
    }
    syscall(SYS_capset, &header, data);
}

// Reads lines from standard input without ever mistaking part of one for a line of its own: a
// line longer than any instant is refused whole, and so is one with a NUL inside.
class LineReader
{
public:
    enum class Kind { Whole, TooLong, HasNul };
    // The next whole line into `line` (NUL-terminated, the newline dropped) and what it is, or
    // false when more input is needed.
    bool next(char *line, size_t size, Kind *kind)
    {
        for (; m_scanned < m_used; ++m_scanned) {
            if (m_buffer[m_scanned] != '\n')
                continue;
            const size_t length = m_scanned;
            *kind = m_skipping || length >= size          ? Kind::TooLong
                    : std::memchr(m_buffer, '\0', length) ? Kind::HasNul
                                                          : Kind::Whole;
            if (*kind == Kind::Whole) {
                std::memcpy(line, m_buffer, length);
                line[length] = '\0';
            }
            m_skipping = false;
            std::memmove(m_buffer, m_buffer + length + 1, m_used - length - 1);
            m_used -= length + 1;
            m_scanned = 0;
            return true;
        }
        if (m_used == sizeof m_buffer) { // no newline in a whole buffer: drop it to the next
            m_skipping = true;
            m_used = m_scanned = 0;
        }
        return false;
    }
    // Reads what is there; false at the end of the input or on an error.
    bool fill(int fd)
    {
        ssize_t n;
        do
            n = read(fd, m_buffer + m_used, sizeof m_buffer - m_used);
        while (n < 0 && errno == EINTR);
        if (n <= 0)
            return false;
        m_used += size_t(n);
        return true;
    }

private:
    char m_buffer[256];
    size_t m_used = 0;
    size_t m_scanned = 0;
    bool m_skipping = false;
};

// How soon at the earliest the computer is woken: an alarm within its lead (the lid closed at
// 6:59:20 for 7:00) still wakes it, a moment after it went to sleep.
constexpr long long Soonest = 5;

} // namespace

int main(int argc, char *argv[])
{
    // Never outlive the program: its end closes our input too, but a signal is quicker.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == 1)
        return 0;
    // Nothing the program had open is ours to keep.
    close_range(3, ~0U, 0);
    long long lead = 60;
    bool ordinaryClock = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lead") == 0 && i + 1 < argc &&
            parseNumber(argv[i + 1], 0, 3600, &lead))
            ++i;
        else if (std::strcmp(argv[i], "--clock") == 0 && i + 1 < argc &&
                 std::strcmp(argv[i + 1], "realtime") == 0 && ++i)
            ordinaryClock = true;
        else {
            std::fprintf(stderr, "usage: rousewick-wake [--lead 0..3600] [--clock realtime]\n");
            return 2;
        }
    }
    const char *why = nullptr;
    if (!ordinaryClock && !callerSitsAtASeat(&why)) {
        keepOnlyWakeAlarm(false);
        std::printf("unavailable: %s\n", why);
        answered();
        return 3;
    }
    if (!ordinaryClock && !hasRealTimeClock()) {
        keepOnlyWakeAlarm(false);
        std::printf("unavailable: this computer has no real-time clock that can wake it\n");
        answered();
        return 3;
    }
    const int timer =
        timerfd_create(ordinaryClock ? CLOCK_REALTIME : CLOCK_REALTIME_ALARM, TFD_CLOEXEC);
    const int made = errno;
    // An ordinary clock needs no right at all; the waking one needs its own at every setting.
    keepOnlyWakeAlarm(!ordinaryClock && timer >= 0);
    if (timer < 0) {
        if (made == EPERM)
            std::printf("unavailable: it lacks the right to wake the computer (the capability "
                        "cap_wake_alarm)\n");
        else
            std::printf("unavailable: the waking timer cannot be made (%s)\n", std::strerror(made));
        answered();
        return 3;
    }
    std::printf("ready\n");
    answered();
    LineReader input;
    char line[64];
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
        if (fds[0].revents & (POLLERR | POLLNVAL))
            return 0; // the program's end of the pipe is broken: it is gone
        if (!(fds[0].revents & (POLLIN | POLLHUP)))
            continue;
        if (!input.fill(STDIN_FILENO))
            return 0; // the program is gone
        LineReader::Kind kind = LineReader::Kind::Whole;
        while (input.next(line, sizeof line, &kind)) {
            long long instant = 0;
            const long long now = time(nullptr);
            if (kind == LineReader::Kind::TooLong) {
                std::printf("refused: (a line too long)\n");
            } else if (kind == LineReader::Kind::HasNul) {
                std::printf("refused: (a line with a NUL byte)\n");
            } else if (!parseNumber(line, now + 1, 1LL << 40, &instant)) {
                std::printf("refused: %s\n", line);
            } else {
                // The later of a lead before the alarm and a moment from now: never an instant
                // already past, which would go off at once and leave nothing armed.
                const long long wake =
                    instant - lead > now + Soonest ? instant - lead : now + Soonest;
                itimerspec when{};
                when.it_value.tv_sec = time_t(wake);
                if (timerfd_settime(timer, TFD_TIMER_ABSTIME, &when, nullptr) == 0)
                    std::printf("set %lld %lld\n", instant, wake);
                else
                    std::printf("failed: %lld %s\n", instant,
                                errno == EPERM ? "it lacks the right to wake the computer (the "
                                                 "capability cap_wake_alarm)"
                                               : std::strerror(errno));
            }
            answered();
        }
    }
}
