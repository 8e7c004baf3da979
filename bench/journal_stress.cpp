// A whole school's worth of results screens at once on a busy disk: many
// copies of the program append to one journal at the same moment while
// another process keeps the disk busy with large durable writes in the same
// folder. Prints how many appends failed and how long the appends took, the
// wait for the lock included, and checks that every line written is whole
// and in its writer's order. Not a Google Benchmark: one run is the figure.
//
//     journal_stress [processes [appends [bound-ms]]]     defaults 256 50 30000
//
// Works in a temporary directory (TMPDIR), so it measures the disk under it.
// Exits non-zero when an append failed or a line came out broken.

#include "platform/appender.h"
#include "platform/codec.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMessageBytes = 512;

// What the writers report, in memory shared with them.
struct Shared {
    std::atomic<long long> busyBytes{0};
    // Then, per writer: the milliseconds of each append (negative: failed),
    // and the first failure's message.
};

class Report {
public:
    Report(int processes, int appends)
        : processes_(processes)
        , appends_(appends) {
        bytes_ = sizeof(Shared) + sizeof(float) * processes * appends + kMessageBytes * processes;
        void* p =
            ::mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            std::perror("mmap");
            std::exit(2);
        }
        base_ = static_cast<char*>(p);
        new (base_) Shared;
    }
    ~Report() { ::munmap(base_, bytes_); }

    Shared& shared() { return *reinterpret_cast<Shared*>(base_); }
    float* times(int writer) {
        return reinterpret_cast<float*>(base_ + sizeof(Shared)) + std::size_t(writer) * appends_;
    }
    char* message(int writer) {
        return base_ + sizeof(Shared) + sizeof(float) * processes_ * appends_ +
               kMessageBytes * writer;
    }

private:
    int processes_, appends_;
    std::size_t bytes_;
    char* base_;
};

// Large writes, each made durable, into a file of its own in the folder,
// until killed; the file starts again from nothing every 256 MiB.
[[noreturn]] void keepTheDiskBusy(Shared& shared) {
    const std::vector<char> block(16 << 20, 'x');
    const int fd = ::open("busy.bin", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        ::_exit(2);
    long long written = 0;
    for (;;) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n <= 0 || ::fsync(fd) != 0)
            ::_exit(2);
        shared.busyBytes += n;
        written += n;
        if (written >= (256LL << 20)) {
            if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
                ::_exit(2);
            written = 0;
        }
    }
}

QString lineOf(int writer, int i) {
    return QStringLiteral("писатель%1 %2 %3")
        .arg(writer, 3, 10, QLatin1Char('0'))
        .arg(i, 4, 10, QLatin1Char('0'))
        .arg(QString(40, u'ж'));
}

[[noreturn]] void appendLines(int writer, int appends, std::chrono::milliseconds bound, int start,
                              Report& report) {
    char go;
    // Every writer starts when the parent lets go of the other end.
    while (::read(start, &go, 1) < 0 && errno == EINTR) {
    }
    float* times = report.times(writer);
    bool told = false;
    for (int i = 0; i < appends; ++i) {
        const auto t0 = Clock::now();
        bool ok = true;
        try {
            platform::appendLine(QStringLiteral("Res.txt"), lineOf(writer, i), bound);
        } catch (const platform::QuizError& e) {
            ok = false;
            if (!told) {
                std::strncpy(report.message(writer), e.message().toUtf8().constData(),
                             kMessageBytes - 1);
                told = true;
            }
        }
        const float ms = std::chrono::duration<float, std::milli>(Clock::now() - t0).count();
        times[i] = ok ? ms : -ms;
    }
    ::_exit(0);
}

float at(std::vector<float>& sorted, double q) {
    if (sorted.empty())
        return 0;
    return sorted[std::min(sorted.size() - 1, std::size_t(q * double(sorted.size())))];
}

// Counts the lines that are not whole, out of their writer's order, or
// missing.
int brokenLines(const QByteArray& journal, int processes, const std::vector<int>& written) {
    QStringList lines = platform::decodeWindows1251(journal).split(QStringLiteral("\r\n"));
    // What follows the last line end: nothing, when every line is whole.
    int broken = lines.takeLast().isEmpty() ? 0 : 1;
    const QRegularExpression whole(QStringLiteral("^писатель(\\d{3}) (\\d{4}) ж{40}$"));
    std::vector<int> seen(processes, 0), last(processes, -1);
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = whole.match(line);
        const int w = m.hasMatch() ? m.captured(1).toInt() : -1;
        if (w < 0 || w >= processes || m.captured(2).toInt() <= last[w]) {
            ++broken;
            continue;
        }
        last[w] = m.captured(2).toInt();
        ++seen[w];
    }
    for (int w = 0; w < processes; ++w)
        broken += std::abs(seen[w] - written[w]);
    return broken;
}

} // namespace

int main(int argc, char** argv) {
    const int processes = argc > 1 ? std::atoi(argv[1]) : 256;
    const int appends = argc > 2 ? std::atoi(argv[2]) : 50;
    const std::chrono::milliseconds bound(argc > 3 ? std::atoll(argv[3])
                                                   : platform::kAppendLockWait.count());
    if (processes <= 0 || appends <= 0 || appends > 9999 || processes > 999 || bound.count() < 0) {
        std::fprintf(stderr, "usage: journal_stress [processes [appends [bound-ms]]]\n");
        return 2;
    }

    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
        std::fprintf(stderr, "no temporary directory\n");
        return 2;
    }
    Report report(processes, appends);

    const pid_t busy = ::fork();
    if (busy == 0)
        keepTheDiskBusy(report.shared());
    // Let the disk fill its queues before the writers come.
    ::sleep(2);
    const long long busyBefore = report.shared().busyBytes;

    int start[2];
    if (::pipe(start) != 0)
        return 2;
    std::vector<pid_t> writers;
    for (int w = 0; w < processes; ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(start[1]);
            appendLines(w, appends, bound, start[0], report);
        }
        if (pid < 0) {
            std::perror("fork");
            return 2;
        }
        writers.push_back(pid);
    }
    ::close(start[0]);
    const auto t0 = Clock::now();
    ::close(start[1]);
    int crashed = 0;
    for (const pid_t pid : writers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++crashed;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    const long long busyBytes = report.shared().busyBytes - busyBefore;
    ::kill(busy, SIGKILL);
    ::waitpid(busy, nullptr, 0);

    std::vector<float> times;
    std::vector<int> written(processes, 0);
    int failed = 0;
    QString firstMessage;
    for (int w = 0; w < processes; ++w) {
        for (int i = 0; i < appends; ++i) {
            const float t = report.times(w)[i];
            times.push_back(std::abs(t));
            if (t < 0)
                ++failed;
            else
                ++written[w];
        }
        if (firstMessage.isEmpty() && report.message(w)[0])
            firstMessage = QString::fromUtf8(report.message(w));
    }
    std::sort(times.begin(), times.end());

    QFile journal(QStringLiteral("Res.txt"));
    const QByteArray bytes = journal.open(QIODevice::ReadOnly) ? journal.readAll() : QByteArray();
    const int broken = brokenLines(bytes, processes, written);

    std::printf("writers %d x %d appends, lock bound %lld ms, disk kept busy beside them\n",
                processes, appends, static_cast<long long>(bound.count()));
    std::printf("stress: %d of %d appends failed, %d lines broken or missing, %d writers "
                "crashed\n",
                failed, processes * appends, broken, crashed);
    std::printf("append time, wait included (ms): median %.1f  p90 %.1f  p99 %.1f  p99.9 %.1f  "
                "max %.1f\n",
                at(times, 0.5), at(times, 0.9), at(times, 0.99), at(times, 0.999),
                times.empty() ? 0.f : times.back());
    std::printf("whole run %.1f s, %.0f appends/s; busy writer %.0f MiB/s durable\n", seconds,
                double(processes * appends) / seconds, double(busyBytes) / seconds / (1 << 20));
    if (!firstMessage.isEmpty())
        std::printf("first failure: %s\n", firstMessage.toUtf8().constData());
    return failed == 0 && broken == 0 && crashed == 0 ? 0 : 1;
}
