#include "appender.h"

#include "codec.h"
#include "error.h"
#include "plural.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString reasonText(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись в этот файл или в его папку");
    case EROFS:
        return QStringLiteral("диск или папка доступны только для чтения");
    case EISDIR:
        return QStringLiteral("под этим именем лежит папка, а не файл");
    case ENOSPC:
        return QStringLiteral("на диске нет свободного места");
    case EDQUOT:
        return QStringLiteral("исчерпана дисковая квота");
    case EFBIG:
        return QStringLiteral("файл достиг предельного размера");
    case ENOENT:
        return QStringLiteral("папка, в которой должен лежать файл, не найдена");
    case ENOTDIR:
        return QStringLiteral("часть пути к файлу не является папкой");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case ELOOP:
        return QStringLiteral("в пути к файлу слишком много символических ссылок");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода: неисправен диск или прервалась связь с "
                              "сетевой папкой");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case ENXIO:
        return QStringLiteral("это не обычный файл, а канал или устройство");
    case ETXTBSY:
        return QStringLiteral("файл занят: он запущен как программа");
    default:
        return QStringLiteral("%1 (код ошибки %2)")
            .arg(QString::fromLocal8Bit(std::strerror(error)))
            .arg(error);
    }
}

// Opened without following a link, ELOOP mostly means a link under the name
// itself; a loop of links on the way to it keeps the general text.
QString openFailure(int error, const QByteArray& path) {
    struct stat st {};
    if (error == ELOOP && ::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return QStringLiteral("под этим именем лежит символическая ссылка, а не файл (по ссылкам "
                              "программа не пишет)");
    return reasonText(error);
}

using Clock = std::chrono::steady_clock;

// A wait for the lock sleeps in the kernel's queue of waiters for the file,
// and a timer of the waiting thread ends it at its bound with a signal whose
// handler does nothing: installed without SA_RESTART, it makes the blocking
// fcntl return with EINTR. Whatever the program had set for the signal is
// put back once no thread waits any more.
constexpr int kWakeSignal = SIGALRM;
// After the bound the timer fires again at this pace, for a signal that came
// just before the thread went to sleep would otherwise leave it asleep.
constexpr std::chrono::milliseconds kWakeAgain{10};

void wakeUp(int) {}

std::mutex wakeMutex;
int wakeUsers = 0;
struct sigaction wakeSaved {};

timespec timespecOf(std::chrono::nanoseconds d) {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(d);
    return {static_cast<time_t>(s.count()), static_cast<long>((d - s).count())};
}

// What a bounded wait changes, for as long as it lasts: the handler of the
// signal, the thread's signal mask and the thread's own timer.
class WaitBound {
public:
    explicit WaitBound(Clock::time_point deadline) {
        {
            std::lock_guard<std::mutex> guard(wakeMutex);
            if (wakeUsers == 0) {
                struct sigaction action {};
                action.sa_handler = wakeUp;
                sigemptyset(&action.sa_mask);
                if (::sigaction(kWakeSignal, &action, &wakeSaved) != 0) {
                    error_ = errno;
                    return;
                }
            }
            ++wakeUsers;
            handled_ = true;
        }
        // A caller that keeps the signal blocked would never wake.
        sigset_t wake;
        sigemptyset(&wake);
        sigaddset(&wake, kWakeSignal);
        if ((error_ = ::pthread_sigmask(SIG_UNBLOCK, &wake, &mask_)) != 0)
            return;
        masked_ = true;
        struct sigevent event {};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = kWakeSignal;
        event._sigev_un._tid = ::gettid();
        if (::timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) {
            error_ = errno;
            return;
        }
        timed_ = true;
        struct itimerspec when {};
        when.it_value = timespecOf(std::max<std::chrono::nanoseconds>(deadline - Clock::now(),
                                                                      std::chrono::nanoseconds(1)));
        when.it_interval = timespecOf(kWakeAgain);
        if (::timer_settime(timer_, 0, &when, nullptr) != 0)
            error_ = errno;
    }
    ~WaitBound() {
        // The signal is unblocked here, so one of the timer's still on its
        // way has reached the handler that does nothing by the time
        // timer_delete returns, before the mask and the handler go back.
        if (timed_)
            ::timer_delete(timer_);
        if (masked_)
            ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
        if (handled_) {
            std::lock_guard<std::mutex> guard(wakeMutex);
            if (--wakeUsers == 0)
                ::sigaction(kWakeSignal, &wakeSaved, nullptr);
        }
    }
    WaitBound(const WaitBound&) = delete;
    WaitBound& operator=(const WaitBound&) = delete;

    // Zero, or why the wait could not be bounded.
    int error() const { return error_; }

private:
    int error_ = 0;
    bool handled_ = false;
    bool masked_ = false;
    bool timed_ = false;
    sigset_t mask_{};
    timer_t timer_{};
};

// What waitForLock gives when the bound came first.
constexpr int kTimedOut = -1;

int openFile(const QByteArray& path, int flags) {
    int fd;
    do
        fd = ::open(path.constData(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// How many times an append opens the file anew when it was removed or
// replaced while the append waited for its turn.
constexpr int kOpenAttempts = 8;

// One append in progress: the descriptor, and what to put back on failure.
class Append {
public:
    Append(const QString& fileName, const QString& line)
        : fileName_(fileName)
        , path_(QFile::encodeName(fileName))
        , line_(line) {}
    ~Append() { reset(); }
    Append(const Append&) = delete;
    Append& operator=(const Append&) = delete;

    void run(const QByteArray& bytes, std::chrono::milliseconds lockWait) {
        const auto deadline = Clock::now() + lockWait;
        for (int attempt = 1;; ++attempt) {
            open();
            lock(deadline);
            if (stillUnderTheName())
                break;
            // While this append waited, a teacher deleted the file, or another
            // copy of the program took back the journal it had just made: a
            // line appended to it now would be lost with it.
            if (attempt == kOpenAttempts)
                fail(QStringLiteral("файл раз за разом удаляли или подменяли, пока программа "
                                    "ждала своей очереди"));
            reset();
        }
        write(bytes);
        sync();
        close();
    }

private:
    [[noreturn]] void fail(const QString& reason) const {
        throw QuizError(QStringLiteral("Не удалось дописать строку в файл «%1»: %2.\n\n"
                                       "Строка, которая не записана:\n%3")
                            .arg(QFileInfo(fileName_).absoluteFilePath(), reason, line_));
    }

    void reset() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        created_ = regular_ = locked_ = false;
        sizeBefore_ = -1;
    }

    void open() {
        // Non-blocking, so that a pipe under the name fails at once instead
        // of waiting for a reader. Never through a symbolic link: in a
        // shared folder anyone may put one under the name, pointing at a
        // file of the teacher's.
        constexpr int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
        fd_ = openFile(path_, flags);
        // A missing journal is made here, exclusively, so that the append
        // knows the file is its own to take back should the line fail.
        // Readable and writable by all that the umask allows: in a class
        // folder shared by a group of pupils' accounts, the pupil who happens
        // to make the journal must not keep the others from appending to it.
        if (fd_ < 0 && errno == ENOENT) {
            fd_ = openFile(path_, flags | O_CREAT | O_EXCL);
            created_ = fd_ >= 0;
            // Another copy of the program made it meanwhile.
            if (fd_ < 0 && errno == EEXIST)
                fd_ = openFile(path_, flags);
        }
        if (fd_ < 0)
            fail(openFailure(errno, path_));
        struct stat st {};
        if (::fstat(fd_, &st) != 0)
            fail(reasonText(errno));
        // A device (a printer, /dev/null) takes a line like a file; a pipe or
        // a socket could stop the program when its reader goes away.
        if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode))
            fail(reasonText(ENXIO));
        regular_ = S_ISREG(st.st_mode);
        const int fileFlags = ::fcntl(fd_, F_GETFL);
        if (fileFlags < 0 || ::fcntl(fd_, F_SETFL, fileFlags & ~O_NONBLOCK) != 0)
            fail(reasonText(errno));
    }

    // A write lock on the whole file, so that copies of the program on other
    // computers of a shared folder append one after the other. It belongs to
    // this open file, not to the process: it keeps out other threads of the
    // program too, and no other descriptor of the file closed elsewhere in
    // the program lets it go. Old-style locks of other programs conflict
    // with it all the same.
    void lock(Clock::time_point deadline) {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        whole.l_start = 0;
        whole.l_len = 0;
        int error = ::fcntl(fd_, F_OFD_SETLK, &whole) == 0 ? 0 : errno;
        if (error == EACCES || error == EAGAIN)
            error = waitForLock(whole, deadline);
        if (error == kTimedOut)
            fail(QStringLiteral("файл заблокирован другой программой"));
        // A file system without locks: append all the same.
        if (error != 0 && error != ENOLCK && error != EOPNOTSUPP && error != EINVAL)
            fail(reasonText(error));
        locked_ = error == 0;
        if (regular_) {
            struct stat st {};
            if (::fstat(fd_, &st) != 0)
                fail(reasonText(errno));
            sizeBefore_ = st.st_size;
        }
    }

    // Waits in the kernel's queue, where the writers take their turns as
    // the lock is let go, instead of finding it free only by chance.
    int waitForLock(struct flock& whole, Clock::time_point deadline) const {
        if (Clock::now() >= deadline)
            return kTimedOut;
        const WaitBound bound(deadline);
        if (bound.error() != 0)
            return bound.error();
        for (;;) {
            if (::fcntl(fd_, F_OFD_SETLKW, &whole) == 0)
                return 0;
            // Woken by the bound, or by a signal of the program's own.
            if (errno != EINTR)
                return errno;
            if (Clock::now() >= deadline)
                return kTimedOut;
        }
    }

    bool stillUnderTheName() const {
        struct stat held {};
        struct stat named {};
        return ::fstat(fd_, &held) == 0 && ::lstat(path_.constData(), &named) == 0 &&
               held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    }

    // One write of the whole line: it lands at the end as one piece, or the
    // piece that did land is taken back again.
    void write(const QByteArray& bytes) {
        ssize_t n;
        do
            n = ::write(fd_, bytes.constData(), static_cast<size_t>(bytes.size()));
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            const int error = errno;
            takeBack();
            fail(reasonText(error));
        }
        if (n != bytes.size()) {
            const bool taken = takeBack();
            fail(QStringLiteral("запись оборвалась: записано только %1 из %2 (вероятно, "
                                "на диске кончилось место); %3")
                     .arg(countOf(n, QStringLiteral("байт"), QStringLiteral("байта"),
                                  QStringLiteral("байт")))
                     .arg(bytes.size())
                     .arg(taken ? QStringLiteral("записанная часть удалена")
                                : QStringLiteral("записанную часть удалить не удалось")));
        }
    }

    void sync() {
        int r;
        do
            r = ::fsync(fd_);
        while (r != 0 && errno == EINTR);
        // A device that cannot be synchronised has nothing to keep.
        if (r != 0 && errno != EINVAL && errno != EROFS) {
            const int error = errno;
            takeBack();
            fail(reasonText(error));
        }
    }

    void close() {
        const int fd = fd_;
        fd_ = -1;
        // On Linux the descriptor is gone even when close reports EINTR.
        if (::close(fd) != 0 && errno != EINTR)
            fail(reasonText(errno));
    }

    // Puts the file back as it was before the append: at its old size, and
    // not there at all when this append made it, so that a failed first
    // append leaves no empty journal behind.
    bool takeBack() {
        if (!cutBack())
            return false;
        if (created_ && locked_)
            removeIfEmpty();
        return true;
    }

    // Under the lock no other program can have appended meanwhile.
    bool cutBack() {
        if (!regular_ || sizeBefore_ < 0)
            return true;
        int r;
        do
            r = ::ftruncate(fd_, sizeBefore_);
        while (r != 0 && errno == EINTR);
        return r == 0;
    }

    // Only the very file this append made and only while it is empty:
    // another copy of the program may have taken its turn between the
    // making and this append's lock, and its line stays. One that opened the
    // file and now waits for the lock finds the name gone once it has the
    // lock, and makes the journal anew.
    void removeIfEmpty() const {
        struct stat held {};
        if (::fstat(fd_, &held) == 0 && held.st_size == 0 && stillUnderTheName())
            ::unlink(path_.constData());
    }

    QString fileName_;
    QByteArray path_;
    QString line_;
    int fd_ = -1;
    bool created_ = false;
    bool regular_ = false;
    bool locked_ = false;
    off_t sizeBefore_ = -1;
};

} // namespace

void appendLine(const QString& fileName, const QString& line, std::chrono::milliseconds lockWait) {
    Append(fileName, line).run(encodeWindows1251(line) + QByteArrayLiteral("\r\n"), lockWait);
}

} // namespace platform
