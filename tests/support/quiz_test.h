#pragma once
// Shared pieces of the tests: a temporary current directory, a frame whose
// end is recorded instead of leaving the event loop, and small file helpers.

#include "app/frame.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <functional>

class QWidget;

namespace quiztest {

// The moment the tests fix the clock at, and its text as the program shows it.
inline const QDateTime kMoment(QDate(2026, 12, 21), QTime(14, 5, 9));
inline const QString kMomentText = QStringLiteral("21.12.2026 14:05:09");

// Makes a fresh temporary directory the current one for its lifetime.
class TempCwd {
public:
    TempCwd();
    ~TempCwd();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// A frame that records how the program ended.
class TestFrame : public app::Frame {
public:
    TestFrame();
    ~TestFrame();
    QList<int> exits;
};

// Deletes what deleteLater() has queued.
void flushDeletes();

void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// A bank of `questions` questions, one field a line, CR LF, Windows-1251:
// question n reads "Вопрос n", its answers "Ответ n.1" to "Ответ n.4", its
// right answer is ((n - 1) % 4) + 1 and its points n % 6 + 3.
QByteArray bankBytes(int questions, const QByteArray& lineEnd = "\r\n");

// The window restored and made as large as its artwork, so that every control
// lies inside it; the offscreen platform does not enlarge a maximised window.
void showWhole(QWidget* window);
// The screen in a slot if it is displayed, made whole to be clicked on; null
// if the slot is empty, its screen is not displayed or is of another class.
template <class T> T* shown(app::Frame& f, app::ScreenId id) {
    auto* s = qobject_cast<T*>(f.instance(id));
    if (!s || !s->isVisible())
        return nullptr;
    showWhole(s);
    return s;
}

// A click at a place of a window, delivered by the window to whatever
// control lies there, as a mouse click is.
void clickAt(QWidget* window, QPoint place);
// A click in the middle of where the control lies on its window.
void clickOver(QWidget* control);
// A press at one place of a window and its release at another.
void pressAndRelease(QWidget* window, QPoint press, QPoint release);
// A place `inset` pixels inside an edge of the rectangle (outside for a
// negative inset), halfway along it; the edge is "top", "bottom", "left" or
// "right".
QPoint nearEdge(const QRect& r, const QString& edge, int inset);

// Types text key by key; QTest::keyClicks loses letters beyond Latin-1.
void typeText(QWidget* widget, const QString& text);

// Answers the next modal dialog the way a user would, once it is shown.
void whenModal(std::function<void(QWidget*)> answer, int timeoutMs = 5000);

} // namespace quiztest
