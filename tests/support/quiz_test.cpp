/*
 * Gives the tests a scratch folder, a frame that records its exit, and input that travels through
 * Qt's event delivery. The mouse helpers work in window coordinates and send to the native window
 * handle, so the window must have been created and shown first. A modal dialog blocks its caller,
 * so whenModal has to be called before the dialog opens; its timer then fires inside the dialog's
 * own event loop.
 */
#include "quiz_test.h"

#include "platform/codec.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace quiztest {

TempCwd::TempCwd()
    : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
}

TempCwd::~TempCwd() {
    // Runs before the members are destroyed, so the temporary directory is no longer the current
    // one when it is removed.
    QDir::setCurrent(previous_);
}

TestFrame::TestFrame() {
    setExitHook([this](int code) { exits.append(code); });
}

TestFrame::~TestFrame() {
    destroyAll();
    // Deletions still queued are carried out here, while the frame exists.
    flushDeletes();
}

void flushDeletes() {
    // Queued deletions normally wait for the event loop, which a test function does not return to
    // between its steps; naming the event type delivers them at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QByteArray bankBytes(int questions, const QByteArray& lineEnd) {
    QString text;
    const QString end = QString::fromLatin1(lineEnd);
    for (int n = 1; n <= questions; ++n) {
        text += QStringLiteral("Вопрос %1").arg(n) + end;
        for (int a = 1; a <= 4; ++a)
            text += QStringLiteral("Ответ %1.%2").arg(n).arg(a) + end;
        // Question 6, for example, has right answer 2 and 3 points; points run from 3 to 8.
        text += QString::number((n - 1) % 4 + 1) + end;
        text += QString::number(n % 6 + 3) + end;
    }
    return platform::encodeWindows1251(text);
}

void showWhole(QWidget* window) {
    window->showNormal();
    window->resize(1040, 760);
}

void clickAt(QWidget* window, QPoint place) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, place);
}

void clickOver(QWidget* control) {
    QWidget* window = control->window();
    clickAt(window, control->mapTo(window, control->rect().center()));
}

void pressAndRelease(QWidget* window, QPoint press, QPoint release) {
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, release);
}

QPoint nearEdge(const QRect& r, const QString& edge, int inset) {
    const QPoint c = r.center();
    if (edge == "top")
        return {c.x(), r.top() + inset};
    if (edge == "bottom")
        return {c.x(), r.bottom() - inset};
    if (edge == "left")
        return {r.left() + inset, c.y()};
    // Any other name counts as "right". QRect::right() is the last column inside: with x from 0 to
    // 99 and an inset of 2 this gives 97.
    return {r.right() - inset, c.y()};
}

void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void whenModal(std::function<void(QWidget*)> answer, int timeoutMs) {
    auto* timer = new QTimer;
    auto started = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, started, timeoutMs] {
        *started += 10;
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Stopped before the answer runs, because the answer may spin an event loop or open
            // another dialog, and this timer must not answer twice.
            timer->stop();
            timer->deleteLater();
            answer(w);
        } else if (*started > timeoutMs) {
            // Gives up without failing the test; the time is counted in nominal 10 ms ticks.
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace quiztest
