// A second program for the journal tests, one command a run:
//   append FILE COUNT TAG    appends COUNT numbered lines tagged TAG
//   hold FILE MS             locks FILE for writing, says "locked", waits MS
//   limit BYTES FILE LINE    appends LINE with files limited to BYTES
//   line FILE LINE           appends LINE
// A failure prints its message and exits with status 1.

#include "platform/appender.h"
#include "platform/error.h"

#include <QString>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

int hold(const char* file, int ms) {
    const int fd = ::open(file, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fd < 0 || ::fcntl(fd, F_SETLKW, &whole) != 0)
        return 2;
    std::printf("locked\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    try {
        if (command == u"append" && argc == 5) {
            const int count = QString::fromLocal8Bit(argv[3]).toInt();
            // Long lines, so that two that were mixed would show it.
            const QString filler(300, u'ж');
            for (int i = 0; i < count; ++i)
                platform::appendLine(QString::fromLocal8Bit(argv[2]),
                                     QStringLiteral("%1 %2 %3")
                                         .arg(QString::fromLocal8Bit(argv[4]))
                                         .arg(i, 4, 10, QLatin1Char('0'))
                                         .arg(filler));
            return 0;
        }
        if (command == u"hold" && argc == 4)
            return hold(argv[2], QString::fromLocal8Bit(argv[3]).toInt());
        if (command == u"limit" && argc == 5) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlim_t bytes = QString::fromLocal8Bit(argv[2]).toULongLong();
            const struct rlimit limit { bytes, bytes };
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 2;
            platform::appendLine(QString::fromLocal8Bit(argv[3]), QString::fromUtf8(argv[4]));
            return 0;
        }
        if (command == u"line" && argc == 4) {
            platform::appendLine(QString::fromLocal8Bit(argv[2]), QString::fromUtf8(argv[3]));
            return 0;
        }
    } catch (const platform::QuizError& e) {
        std::printf("%s", e.message().toUtf8().constData());
        return 1;
    }
    return 2;
}
