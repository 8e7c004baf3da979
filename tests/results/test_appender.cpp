#include "platform/appender.h"
#include "platform/codec.h"
#include "platform/error.h"
#include "support/quiz_test.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace quiztest;
using platform::appendLine;

namespace {

const QString kLine = QStringLiteral("Иванов Пётр\t5А\t21.12.2026 14:05:09\tочки:  86");
const QByteArray kOld = platform::encodeWindows1251(
    QStringLiteral("Сидорова Аня\t6Б\t20.12.2026 09:00:00\tочки:  40\r\n"));

// The message of the failure an append raises, or an empty text.
QString failureOf(const QString& file, const QString& line,
                  std::chrono::milliseconds wait = platform::kAppendLockWait) {
    try {
        appendLine(file, line, wait);
    } catch (const platform::QuizError& e) {
        return e.message();
    }
    return QString();
}

// A second program working on the same file.
class Writer {
public:
    explicit Writer(const QStringList& arguments) { process.start(JOURNAL_WRITER, arguments); }
    ~Writer() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    bool waitUntilLocked() {
        return process.waitForReadyRead(10000) && process.readAll().startsWith("locked");
    }
    QProcess process;
};

// The failure of an append of `line` to "Res.txt" in `dir` by the second
// program run as nobody, for a test run as root. The program is copied into
// the folder, which the account may enter, as it may not enter every build
// folder.
QString failureWithoutPrivileges(const TempCwd& dir, const QString& line) {
    const QFile::Permissions enter =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    if (!QFile::setPermissions(dir.path(), enter) ||
        !QFile::copy(QStringLiteral(JOURNAL_WRITER), dir.file("journal_writer")) ||
        !QFile::setPermissions(dir.file("journal_writer"), enter))
        return QStringLiteral("cannot set up the folder for the account");
    QProcess writer;
    writer.setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its suppressions file may lie where the account cannot read it; the
    // second program needs none.
    environment.remove(QStringLiteral("LSAN_OPTIONS"));
    writer.setProcessEnvironment(environment);
    writer.start(QStringLiteral("setpriv"),
                 {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                  QStringLiteral("--clear-groups"), QStringLiteral("./journal_writer"),
                  QStringLiteral("line"), QStringLiteral("Res.txt"), line});
    if (!writer.waitForFinished(30000) || writer.exitCode() != 1)
        return QStringLiteral("the second program as nobody: exit %1, %2")
            .arg(writer.exitCode())
            .arg(QString::fromLocal8Bit(writer.readAllStandardError()));
    return QString::fromUtf8(writer.readAllStandardOutput());
}

// A lock on the whole file of a file opened by this very program: what
// another thread's append holds in the middle of its line.
class HeldHere {
public:
    explicit HeldHere(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC)) {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        held_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &whole) == 0;
    }
    ~HeldHere() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    HeldHere(const HeldHere&) = delete;
    HeldHere& operator=(const HeldHere&) = delete;
    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

// Every signal's handler and flags, and the calling thread's signal mask.
struct SignalState {
    std::vector<std::pair<std::uintptr_t, int>> actions;
    std::vector<bool> blocked;

    static SignalState now() {
        SignalState state;
        sigset_t mask;
        ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
        for (int s = 1; s <= SIGRTMAX; ++s) {
            struct sigaction action {};
            ::sigaction(s, nullptr, &action);
            state.actions.emplace_back(reinterpret_cast<std::uintptr_t>(action.sa_handler),
                                       action.sa_flags);
            state.blocked.push_back(sigismember(&mask, s) == 1);
        }
        return state;
    }
    bool operator==(const SignalState&) const = default;
};

void callersOwn(int) {}

// Signals a program might set for itself.
std::vector<int> signalsOfThePrograms() {
    std::vector<int> all{SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGWINCH, SIGURG, SIGIO};
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s)
        all.push_back(s);
    return all;
}

// A second program stopped on its way into the lock: traced, it runs until
// it asks the kernel for the lock on the file and waits there until let go,
// so that a test can put other writers' steps in between.
class PausedAtLock {
public:
    explicit PausedAtLock(const QStringList& arguments) {
        std::vector<QByteArray> args{QByteArray(JOURNAL_WRITER)};
        for (const QString& a : arguments)
            args.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        output_ = out[0];
        int status = 0;
        if (pid_ < 0 || ::waitpid(pid_, &status, 0) != pid_ || !WIFSTOPPED(status))
            return;
        ::ptrace(PTRACE_SETOPTIONS, pid_, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        long signal = 0;
        while (::ptrace(PTRACE_SYSCALL, pid_, nullptr, signal) == 0 &&
               ::waitpid(pid_, &status, 0) == pid_ && WIFSTOPPED(status)) {
            signal = 0;
            if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
                signal = WSTOPSIG(status);
                continue;
            }
            __ptrace_syscall_info info{};
            if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid_, sizeof info, &info) <= 0)
                return;
            if (info.op == PTRACE_SYSCALL_INFO_ENTRY && info.entry.nr == SYS_fcntl &&
                isLock(info.entry.args[1])) {
                paused_ = true;
                return;
            }
        }
    }
    ~PausedAtLock() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0)
            ::close(output_);
    }
    PausedAtLock(const PausedAtLock&) = delete;
    PausedAtLock& operator=(const PausedAtLock&) = delete;

    bool paused() const { return paused_; }

    // Lets it take the lock and go on to its end; its exit status.
    int finish() {
        if (!paused_)
            return -1;
        ::ptrace(PTRACE_DETACH, pid_, nullptr, 0);
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(output_, buffer, sizeof buffer)) > 0)
            output.append(buffer, n);
        int status = 0;
        const pid_t ended = ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    QByteArray output;

private:
    static bool isLock(unsigned long long command) {
        return command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK ||
               command == F_OFD_SETLKW;
    }

    pid_t pid_ = -1;
    int output_ = -1;
    bool paused_ = false;
};

} // namespace

class TestAppender : public QObject {
    Q_OBJECT
private slots:
    void aMissingFileIsCreatedWithTheLineFirst() {
        TempCwd dir;
        appendLine(QStringLiteral("Res.txt"), kLine);
        QCOMPARE(readFile(dir.file("Res.txt")), platform::encodeWindows1251(kLine) + "\r\n");
    }

    // The umask alone decides who else may append to a journal the program
    // makes: a class folder shared by a group needs the group's write bit.
    void aNewFileTakesItsModeFromTheUmask_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        QTest::newRow("a group that shares the folder") << 0002 << 0664;
        QTest::newRow("the usual umask") << 0022 << 0644;
        QTest::newRow("no umask at all") << 0000 << 0666;
        QTest::newRow("the owner alone") << 0077 << 0600;
    }
    void aNewFileTakesItsModeFromTheUmask() {
        QFETCH(int, mask);
        QFETCH(int, mode);
        TempCwd dir;
        const mode_t previous = ::umask(static_cast<mode_t>(mask));
        appendLine(QStringLiteral("Res.txt"), kLine);
        ::umask(previous);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(dir.file("Res.txt")).constData(), &st), 0);
        QCOMPARE(QString::number(st.st_mode & 07777, 8), QString::number(mode, 8));
    }

    void theLineGoesAfterWhatIsThere_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("earlier lines") << kOld;
        QTest::newRow("a last line without a line end is continued") << QByteArray("\xe0\xe1\xe2");
        QTest::newRow("an empty file") << QByteArray();
    }
    void theLineGoesAfterWhatIsThere() {
        QFETCH(QByteArray, before);
        TempCwd dir;
        writeFile(dir.file("Res.txt"), before);
        appendLine(QStringLiteral("Res.txt"), kLine);
        QCOMPARE(readFile(dir.file("Res.txt")),
                 before + platform::encodeWindows1251(kLine) + "\r\n");
    }

    // Each failure names the file with its folder, the reason and the line,
    // and leaves the file as it was.
    void aFileThatCannotBeWrittenStopsWithTheReason_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder under the name") << "folder"
                                                 << "Res.txt"
                                                 << "лежит папка, а не файл";
        QTest::newRow("a full disk") << ""
                                     << "/dev/full"
                                     << "на диске нет свободного места";
        QTest::newRow("a missing folder") << ""
                                          << "нет такой/Res.txt"
                                          << "папка, в которой должен лежать файл, не найдена";
        QTest::newRow("a pipe, which would wait for a reader") << "pipe"
                                                               << "Res.txt"
                                                               << "не обычный файл";
        // Anyone with a shell in a shared folder may put a link under the
        // name, to a file of the teacher's, to a device or to nothing.
        const QString link =
            QStringLiteral("под этим именем лежит символическая ссылка, а не файл");
        QTest::newRow("a link to a file of the teacher's") << "link"
                                                           << "Res.txt" << link;
        QTest::newRow("a link to nowhere") << "dangling"
                                           << "Res.txt" << link;
        QTest::newRow("a link to the full disk") << "full"
                                                 << "Res.txt" << link;
        QTest::newRow("a loop of links on the way")
            << "loop"
            << "петля/Res.txt"
            << "в пути к файлу слишком много символических ссылок";
    }
    void aFileThatCannotBeWrittenStopsWithTheReason() {
        QFETCH(QString, setup);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        TempCwd dir;
        const QByteArray path = QFile::encodeName(dir.file(name));
        if (setup == u"folder")
            QVERIFY(QDir(dir.path()).mkdir(name));
        if (setup == u"full")
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), dir.file(name)));
        if (setup == u"pipe")
            QCOMPARE(::mkfifo(path.constData(), 0644), 0);
        if (setup == u"link") {
            writeFile(dir.file(".bashrc"), kOld);
            QVERIFY(QFile::link(dir.file(".bashrc"), dir.file(name)));
        }
        if (setup == u"dangling")
            QVERIFY(QFile::link(dir.file("нет такого"), dir.file(name)));
        if (setup == u"loop")
            QVERIFY(QFile::link(dir.file("петля"), dir.file("петля")));

        const QString message = failureOf(name, kLine);
        QVERIFY2(message.startsWith(QStringLiteral("Не удалось дописать строку в файл «%1»: ")
                                        .arg(QDir(dir.path()).absoluteFilePath(name))),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.endsWith(u'\n' + kLine), qPrintable(message));

        const QFileInfo after(dir.file(name));
        if (setup == u"folder")
            QVERIFY(after.isDir() && QDir(dir.file(name)).isEmpty());
        else if (setup == u"full")
            QCOMPARE(after.symLinkTarget(), QStringLiteral("/dev/full"));
        else if (setup == u"link")
            QCOMPARE(readFile(dir.file(".bashrc")), kOld);
        else if (setup == u"dangling")
            QVERIFY(!QFileInfo::exists(dir.file("нет такого")));
        else if (name.startsWith(u"нет такой"))
            QVERIFY(!QFileInfo::exists(dir.file("нет такой")));
    }

    // What a pupil's account meets; root writes any file, so as root the
    // append runs in the second program under an account without privileges.
    void aReadOnlyFileStopsAndStaysAsItWas() {
        TempCwd dir;
        writeFile(dir.file("Res.txt"), kOld);
        QVERIFY(QFile::setPermissions(dir.file("Res.txt"),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QString message = ::geteuid() == 0 ? failureWithoutPrivileges(dir, kLine)
                                                 : failureOf(QStringLiteral("Res.txt"), kLine);
        QVERIFY2(message.startsWith(
                     QStringLiteral("Не удалось дописать строку в файл «%1»: нет прав на запись")
                         .arg(QDir(dir.path()).absoluteFilePath("Res.txt"))),
                 qPrintable(message));
        QVERIFY2(message.endsWith(u'\n' + kLine), qPrintable(message));
        QCOMPARE(readFile(dir.file("Res.txt")), kOld);
    }

    // A program that hangs with the file locked still lets the append end,
    // with the message, at the bound.
    void aFileLockedElsewhereStopsAfterWaiting_data() {
        QTest::addColumn<bool>("here");
        QTest::newRow("by another program, with an old-style lock") << false;
        QTest::newRow("by another thread of this program") << true;
    }
    void aFileLockedElsewhereStopsAfterWaiting() {
        QFETCH(bool, here);
        TempCwd dir;
        writeFile(dir.file("Res.txt"), kOld);
        std::unique_ptr<HeldHere> heldHere;
        std::unique_ptr<Writer> holder;
        if (here) {
            heldHere = std::make_unique<HeldHere>(dir.file("Res.txt"));
            QVERIFY(heldHere->held());
        } else {
            holder = std::make_unique<Writer>(
                QStringList{QStringLiteral("hold"), dir.file("Res.txt"), QStringLiteral("60000")});
            QVERIFY(holder->waitUntilLocked());
        }
        const QString message =
            failureOf(QStringLiteral("Res.txt"), kLine, std::chrono::milliseconds(300));
        QVERIFY2(message.contains(QStringLiteral("файл заблокирован другой программой")),
                 qPrintable(message));
        QVERIFY2(message.endsWith(u'\n' + kLine), qPrintable(message));
        QCOMPARE(readFile(dir.file("Res.txt")), kOld);
    }

    // The wait borrows a signal and a timer of the thread; whatever the
    // program had set is there again afterwards, and a signal the program
    // blocks cannot keep the wait from ending.
    void theWaitLeavesTheSignalsAsTheyWere_data() {
        QTest::addColumn<QString>("setting");
        QTest::newRow("as the program starts") << "";
        QTest::newRow("every signal blocked") << "blocked";
        QTest::newRow("handlers of the program's own") << "handlers";
    }
    void theWaitLeavesTheSignalsAsTheyWere() {
        QFETCH(QString, setting);
        TempCwd dir;
        writeFile(dir.file("Res.txt"), kOld);
        HeldHere held(dir.file("Res.txt"));
        QVERIFY(held.held());

        // An action put back through the C library reads back with a flag of
        // the library's own: set them all so first, to compare like with like.
        for (int s : signalsOfThePrograms()) {
            struct sigaction action {};
            ::sigaction(s, nullptr, &action);
            ::sigaction(s, &action, nullptr);
        }
        const SignalState original = SignalState::now();
        sigset_t mask;
        ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
        std::vector<std::pair<int, struct sigaction>> saved;
        if (setting == u"blocked") {
            sigset_t all;
            sigfillset(&all);
            ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
        }
        if (setting == u"handlers") {
            for (int s : signalsOfThePrograms()) {
                struct sigaction own {};
                struct sigaction before {};
                own.sa_handler = callersOwn;
                own.sa_flags = SA_RESTART;
                ::sigaction(s, &own, &before);
                saved.emplace_back(s, before);
            }
        }
        const SignalState set = SignalState::now();
        const QString message =
            failureOf(QStringLiteral("Res.txt"), kLine, std::chrono::milliseconds(200));
        const SignalState after = SignalState::now();
        ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
        for (const auto& [s, before] : saved)
            ::sigaction(s, &before, nullptr);

        QVERIFY2(message.contains(QStringLiteral("файл заблокирован другой программой")),
                 qPrintable(message));
        QVERIFY(after == set);
        QVERIFY(SignalState::now() == original);
    }

    // Threads of one program waiting at once each end at their own bound,
    // and the first to end leaves the others' wait as it was.
    void threadsWaitingAtOnceEachEndAtTheirBound() {
        TempCwd dir;
        writeFile(dir.file("Res.txt"), kOld);
        HeldHere held(dir.file("Res.txt"));
        QVERIFY(held.held());
        const SignalState before = SignalState::now();
        std::atomic<int> ended{0};
        QString shortMessage, longMessage;
        int shortEnd = 0, longEnd = 0;
        std::thread longer([&] {
            longMessage = failureOf(QStringLiteral("Res.txt"), kLine, std::chrono::seconds(3));
            longEnd = ++ended;
        });
        std::thread shorter([&] {
            shortMessage =
                failureOf(QStringLiteral("Res.txt"), kLine, std::chrono::milliseconds(200));
            shortEnd = ++ended;
        });
        shorter.join();
        longer.join();
        QCOMPARE(shortEnd, 1);
        QCOMPARE(longEnd, 2);
        for (const QString& m : {shortMessage, longMessage})
            QVERIFY2(m.contains(QStringLiteral("файл заблокирован другой программой")),
                     qPrintable(m));
        QCOMPARE(readFile(dir.file("Res.txt")), kOld);
        QVERIFY(SignalState::now() == before);
    }

    // A waiting append sleeps in the kernel's queue of waiters for the
    // file, where it takes its turn as soon as the holder lets go, rather
    // than looking now and then and finding the file free only by chance.
    void aWaitingAppendQueuesBehindTheHolder() {
        TempCwd dir;
        writeFile(dir.file("Res.txt"), kOld);
        Writer holder({QStringLiteral("hold"), dir.file("Res.txt"), QStringLiteral("60000")});
        QVERIFY(holder.waitUntilLocked());
        Writer waiting({QStringLiteral("line"), dir.file("Res.txt"), kLine});
        QVERIFY(waiting.process.waitForStarted());

        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(dir.file("Res.txt")).constData(), &st), 0);
        const QRegularExpression queued(
            QStringLiteral("^\\d+: -> .* [0-9a-f]+:[0-9a-f]+:%1 ").arg(st.st_ino),
            QRegularExpression::MultilineOption);
        const auto locks = [] {
            QFile f(QStringLiteral("/proc/locks"));
            return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(queued.match(locks()).hasMatch(), 10000);
        QCOMPARE(waiting.process.state(), QProcess::Running);

        holder.process.kill();
        QVERIFY(waiting.process.waitForFinished(30000));
        QCOMPARE(waiting.process.exitCode(), 0);
        QCOMPARE(readFile(dir.file("Res.txt")), kOld + platform::encodeWindows1251(kLine) + "\r\n");
    }

    void aLockLetGoInTimeIsWaitedFor() {
        TempCwd dir;
        Writer holder({QStringLiteral("hold"), dir.file("Res.txt"), QStringLiteral("300")});
        QVERIFY(holder.waitUntilLocked());
        appendLine(QStringLiteral("Res.txt"), kLine);
        QCOMPARE(readFile(dir.file("Res.txt")), platform::encodeWindows1251(kLine) + "\r\n");
    }

    // Files limited in size make the disk run out in the middle of the line.
    void aWriteCutShortIsTakenBack_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("reason");
        const QString part =
            QStringLiteral("запись оборвалась: записано только 10 байт из 46 (вероятно, на диске "
                           "кончилось место); записанная часть удалена");
        const QString none = QStringLiteral("файл достиг предельного размера");
        QTest::newRow("room for part of the line") << true << 10 << part;
        QTest::newRow("no room at all") << true << 0 << none;
        // A journal that the failed append made goes again.
        QTest::newRow("no journal yet, room for part of the line") << false << 10 << part;
        QTest::newRow("no journal yet, no room at all") << false << 0 << none;
    }
    void aWriteCutShortIsTakenBack() {
        QFETCH(bool, existing);
        QFETCH(int, room);
        QFETCH(QString, reason);
        TempCwd dir;
        const QByteArray before = existing ? kOld : QByteArray();
        if (existing)
            writeFile(dir.file("Res.txt"), before);
        Writer limited({QStringLiteral("limit"), QString::number(before.size() + room),
                        dir.file("Res.txt"), kLine});
        QVERIFY(limited.process.waitForFinished(30000));
        QCOMPARE(limited.process.exitCode(), 1);
        const QString message = QString::fromUtf8(limited.process.readAllStandardOutput());
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.endsWith(u'\n' + kLine), qPrintable(message));
        QCOMPARE(QFileInfo::exists(dir.file("Res.txt")), existing);
        if (existing)
            QCOMPARE(readFile(dir.file("Res.txt")), kOld);
    }

    // A copy of the program that made the journal, then failed its line,
    // takes the file back only while no other copy's line is in it.
    void aLineAnotherCopyPutIntoAJournalJustMadeStays() {
        TempCwd dir;
        const QByteArray other = kOld;
        // It has made the journal and waits at its lock; its line will not fit.
        PausedAtLock failing(
            {QStringLiteral("limit"), QString::number(other.size()), dir.file("Res.txt"), kLine});
        QVERIFY(failing.paused());
        QVERIFY(QFileInfo::exists(dir.file("Res.txt")));
        appendLine(QStringLiteral("Res.txt"), platform::decodeWindows1251(other.chopped(2)));
        QCOMPARE(failing.finish(), 1);
        QVERIFY2(failing.output.contains("файл достиг предельного размера"),
                 failing.output.constData());
        QCOMPARE(readFile(dir.file("Res.txt")), other);
    }

    // One that opened the journal a failed append had just made, and waited
    // for the lock meanwhile, must not append to the file taken back.
    void aCopyWaitingOnAJournalTakenBackMakesItAnew() {
        TempCwd dir;
        PausedAtLock failing(
            {QStringLiteral("limit"), QStringLiteral("0"), dir.file("Res.txt"), kLine});
        QVERIFY(failing.paused());
        PausedAtLock waiting({QStringLiteral("line"), dir.file("Res.txt"),
                              platform::decodeWindows1251(kOld.chopped(2))});
        QVERIFY(waiting.paused());
        QCOMPARE(failing.finish(), 1);
        QVERIFY(!QFileInfo::exists(dir.file("Res.txt")));
        QCOMPARE(waiting.finish(), 0);
        QCOMPARE(readFile(dir.file("Res.txt")), kOld);
    }

    // Many copies of the program appending at once, as in a computer class
    // with the journal in a shared folder: every line whole and on its own.
    void appendsAtOnceStayWholeLines() {
        TempCwd dir;
        constexpr int kWriters = 16, kLines = 200;
        std::vector<std::unique_ptr<Writer>> writers;
        for (int w = 0; w < kWriters; ++w)
            writers.push_back(std::make_unique<Writer>(
                QStringList{QStringLiteral("append"), dir.file("Res.txt"), QString::number(kLines),
                            QStringLiteral("писатель%1").arg(w, 2, 10, QLatin1Char('0'))}));
        for (auto& w : writers) {
            QVERIFY(w->process.waitForFinished(100000));
            QCOMPARE(w->process.exitCode(), 0);
        }

        const QString text = platform::decodeWindows1251(readFile(dir.file("Res.txt")));
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), kWriters * kLines);
        const QRegularExpression whole(QStringLiteral("^писатель(\\d\\d) (\\d{4}) ж{300}$"));
        std::vector<int> next(kWriters, 0);
        for (const QString& line : lines) {
            const QRegularExpressionMatch m = whole.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line.left(80)));
            const int w = m.captured(1).toInt();
            // Each writer's lines arrive in the order it wrote them.
            QCOMPARE(m.captured(2).toInt(), next[w]++);
        }
    }
};

QTEST_GUILESS_MAIN(TestAppender)
#include "test_appender.moc"
