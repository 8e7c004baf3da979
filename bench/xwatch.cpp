// Starts a program on the X display and times, from its exec, what a user
// sees of its first top-level window: when the window is mapped and when its
// first frame is painted. It then leaves the program a moment to settle,
// stops it, and prints one line:
//
//     map-ms frame-ms peak-rss-kB          e.g.  48.12 80.37 49100
//
//     xwatch [--timeout MS] [--linger MS] [--describe] -- PROGRAM [ARGUMENT...]
//
// The program's own output goes to standard error. Everything comes from X
// events on one connection, opened before the program starts: no process is
// started to look, and nothing is polled.
//
// Mapped: the MapNotify of the program's own window (the one whose
// _NET_WM_PID is the program's), seen through the root window when there is
// no window manager, and through the window itself when a reparenting window
// manager such as openbox maps it inside its frame.
//
// Painted: the first DAMAGE report on that window after it was mapped. The
// server raises it while it executes a request that changed the window's
// pixels, and a window that is not viewable takes none, so it is the moment
// the first drawn pixels are on the screen. Qt creates its windows without a
// background for the server to fill, so nothing the server does by itself at
// the map damages them: the first report is the program's own drawing, the
// flush of its first painted backing store.
//
// Peak resident memory is the kernel's maximum resident set size of the
// program as wait4 reports it, the figure GNU time prints.
//
// With nothing mapped and painted within the timeout (default 20 s), or when
// the program ends before, the program is killed and xwatch exits with 1.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Options {
    int timeoutMs = 20000;
    int lingerMs = 500;
    bool describe = false;
    char** command = nullptr;
};

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: xwatch [--timeout MS] [--linger MS] [--describe] -- PROGRAM [ARG...]\n");
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    int i = 1;
    auto number = [&](const char* what) {
        if (++i >= argc)
            usage();
        char* end = nullptr;
        const long v = std::strtol(argv[i], &end, 10);
        if (*end || v < 0 || v > 3600 * 1000) {
            std::fprintf(stderr, "xwatch: %s must be milliseconds, not \"%s\"\n", what, argv[i]);
            std::exit(2);
        }
        return int(v);
    };
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--timeout")
            o.timeoutMs = number("--timeout");
        else if (a == "--linger")
            o.lingerMs = number("--linger");
        else if (a == "--describe")
            o.describe = true;
        else if (a == "--") {
            ++i;
            break;
        } else
            usage();
    }
    if (i >= argc)
        usage();
    o.command = argv + i;
    return o;
}

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> owned(T* p) {
    return Reply<T>(p, &std::free);
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "xwatch: %s\n", what.c_str());
    std::exit(1);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto r = owned(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<uint32_t> cardinal(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
    auto r = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
        return std::nullopt;
    return *static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
}

std::string wmClass(xcb_connection_t* c, xcb_window_t w) {
    auto r = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64), nullptr));
    if (!r)
        return {};
    // Instance and class, each ending in a NUL.
    std::string s(static_cast<const char*>(xcb_get_property_value(r.get())),
                  size_t(xcb_get_property_value_length(r.get())));
    for (char& ch : s)
        if (ch == '\0')
            ch = ' ';
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The program in a process group of its own, so that stopping it reaches
// whatever it may start. Its clock starts just before its exec; the time goes
// up a close-on-exec pipe, and an errno after it tells of a failed exec.
pid_t start(char** command, const sigset_t& mask, double& execAt) {
    int pipeFd[2];
    if (pipe2(pipeFd, O_CLOEXEC) != 0)
        fail(std::string("pipe: ") + std::strerror(errno));
    const pid_t pid = fork();
    if (pid < 0)
        fail(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        close(pipeFd[0]);
        // Its output goes with ours to the log, never onto the result line.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        setpgid(0, 0);
        sigprocmask(SIG_SETMASK, &mask, nullptr);
        const double t = nowMs();
        if (write(pipeFd[1], &t, sizeof t) != sizeof t)
            _exit(127);
        execvp(command[0], command);
        const int e = errno;
        if (write(pipeFd[1], &e, sizeof e) != sizeof e)
            _exit(127);
        _exit(127);
    }
    setpgid(pid, pid);
    close(pipeFd[1]);
    double t = 0;
    int e = 0;
    const bool timed = read(pipeFd[0], &t, sizeof t) == sizeof t;
    const bool failed = read(pipeFd[0], &e, sizeof e) == sizeof e;
    close(pipeFd[0]);
    if (!timed || failed) {
        waitpid(pid, nullptr, 0);
        fail(std::string("cannot start ") + command[0] + ": " +
             (failed ? std::strerror(e) : "no word from the child"));
    }
    execAt = t;
    return pid;
}

// Whether the program has ended. Only looked at: stop() reaps it, with its
// resource usage.
bool ended(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// Stops the program (a polite TERM, then KILL after 2 s) and returns its
// peak resident memory in kB.
long stop(pid_t pid, int signals) {
    rusage usage{};
    int status = 0;
    kill(-pid, SIGTERM);
    const double deadline = nowMs() + 2000;
    for (;;) {
        pollfd p{signals, POLLIN, 0};
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (done < 0)
            return -1;
        const double left = deadline - nowMs();
        if (left <= 0) {
            kill(-pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            break;
        }
        if (poll(&p, 1, int(left) + 1) > 0) {
            signalfd_siginfo s;
            while (read(signals, &s, sizeof s) == sizeof s) {
            }
        }
    }
    kill(-pid, SIGKILL); // anything it left behind
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    const char* slash = std::strrchr(o.command[0], '/');
    const char* name = slash ? slash + 1 : o.command[0];

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c))
        fail("cannot open the X display (is DISPLAY set?)");
    fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present)
        fail("the X server has no DAMAGE extension");
    // The extension answers nothing before its version has been asked.
    owned(xcb_damage_query_version_reply(
        c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    const xcb_atom_t netWmPid = atom(c, "_NET_WM_PID");

    // Every window made on the root and every map there, from before the
    // program starts.
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (auto e = owned(xcb_request_check(
            c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &rootMask))))
        fail("cannot watch the root window");

    sigset_t watched, old;
    sigemptyset(&watched);
    sigaddset(&watched, SIGCHLD);
    sigaddset(&watched, SIGINT);
    sigaddset(&watched, SIGTERM);
    sigaddset(&watched, SIGHUP);
    sigprocmask(SIG_BLOCK, &watched, &old);
    const int signals = signalfd(-1, &watched, SFD_NONBLOCK | SFD_CLOEXEC);
    if (signals < 0)
        fail(std::string("signalfd: ") + std::strerror(errno));

    double execAt = 0;
    const pid_t pid = start(o.command, old, execAt);
    const double deadline = execAt + o.timeoutMs;

    xcb_window_t target = XCB_NONE;
    std::set<xcb_window_t> framed; // reparented away from the root
    double mappedAt = 0, paintedAt = 0;
    xcb_rectangle_t firstArea{};
    Reply<xcb_get_geometry_reply_t> size = owned<xcb_get_geometry_reply_t>(nullptr);
    std::set<xcb_window_t> notOurs;
    std::string trouble;

    while (paintedAt == 0 && trouble.empty()) {
        const double left = deadline - nowMs();
        if (left <= 0) {
            trouble = std::string(name) + (target ? " painted no frame" : " mapped no window") +
                      " within " + std::to_string(o.timeoutMs) + " ms";
            break;
        }
        pollfd p[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {signals, POLLIN, 0}};
        if (poll(p, 2, int(left) + 1) < 0 && errno != EINTR)
            fail(std::string("poll: ") + std::strerror(errno));
        if (p[1].revents) {
            signalfd_siginfo s;
            while (read(signals, &s, sizeof s) == sizeof s) {
                if (s.ssi_signo != SIGCHLD) {
                    stop(pid, signals);
                    fail("stopped by a signal");
                }
                if (ended(pid))
                    trouble = std::string(name) + " ended before " +
                              (target ? "painting a frame" : "mapping a window");
            }
        }
        // The events that came together arrived together: one time for them.
        const double at = nowMs();
        while (xcb_generic_event_t* raw = xcb_poll_for_event(c)) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> ev(raw, &std::free);
            const uint8_t type = ev->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto* e = reinterpret_cast<xcb_create_notify_event_t*>(raw);
                if (e->parent != root || e->override_redirect)
                    continue;
                // Its own map, wherever a window manager puts it, and its
                // drawing from the start: nothing it draws can come before.
                // Windows that are gone again answer with an error, ignored.
                const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(c, e->window, XCB_CW_EVENT_MASK, &mask);
                xcb_damage_create(c, xcb_generate_id(c), e->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(c);
            } else if (type == XCB_MAP_NOTIFY && !target) {
                auto* e = reinterpret_cast<xcb_map_notify_event_t*>(raw);
                if (e->override_redirect || notOurs.count(e->window))
                    continue;
                if (cardinal(c, e->window, netWmPid) != uint32_t(pid)) {
                    notOurs.insert(e->window);
                    continue;
                }
                target = e->window;
                mappedAt = at;
                if (o.describe)
                    std::fprintf(stderr, "xwatch: %s mapped window 0x%x (%s)\n", name, target,
                                 wmClass(c, target).c_str());
            } else if (type == XCB_REPARENT_NOTIFY) {
                auto* e = reinterpret_cast<xcb_reparent_notify_event_t*>(raw);
                if (e->parent != root)
                    framed.insert(e->window);
                else
                    framed.erase(e->window);
            } else if (type == damageNotify && target) {
                auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(raw);
                if (e->drawable != target || paintedAt != 0)
                    continue;
                paintedAt = at;
                firstArea = e->area;
                if (o.describe)
                    size = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, target), nullptr));
            }
        }
        if (xcb_connection_has_error(c))
            trouble = "the X connection broke";
    }

    if (paintedAt != 0 && trouble.empty()) {
        // Left to settle, so that the peak memory is that of a shown window.
        const double until = nowMs() + o.lingerMs;
        for (double left = o.lingerMs; left > 0 && trouble.empty(); left = until - nowMs()) {
            pollfd p{signals, POLLIN, 0};
            if (poll(&p, 1, int(left) + 1) > 0) {
                signalfd_siginfo s;
                while (read(signals, &s, sizeof s) == sizeof s)
                    if (s.ssi_signo != SIGCHLD) {
                        stop(pid, signals);
                        fail("stopped by a signal");
                    }
                if (ended(pid))
                    trouble = std::string(name) + " ended after its first frame, unasked";
            }
        }
    }
    const long rss = stop(pid, signals);
    if (!trouble.empty())
        fail(trouble);
    if (o.describe) {
        std::fprintf(stderr, "xwatch: window %ux%u%s, first damage %ux%u at %d,%d\n",
                     size ? size->width : 0, size ? size->height : 0,
                     framed.count(target) ? ", in a window manager's frame"
                                          : ", no window manager's frame",
                     firstArea.width, firstArea.height, firstArea.x, firstArea.y);
    }
    std::printf("%.2f %.2f %ld\n", mappedAt - execAt, paintedAt - execAt, rss);
    xcb_disconnect(c);
    return 0;
}
