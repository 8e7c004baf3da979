// What the window system receives from the screens, read back from a real
// X display: the titles as a window manager shows them, and the icon.

#include "program/program.h"
#include "support/quiz_test.h"
#include "support/scripted_dialogs.h"
#include "title/form1.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

using app::ScreenId;
using namespace quiztest;

namespace {

xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char* name) {
    const auto cookie = xcb_intern_atom(connection(), 0, uint16_t(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection(), cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The bytes of a window's property, as the window manager reads them.
QByteArray windowProperty(QWidget* w, const char* name) {
    const auto cookie = xcb_get_property(connection(), 0, xcb_window_t(w->winId()), atom(name),
                                         XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection(), cookie, nullptr), &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE)
        return QByteArray();
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The sizes of the icons a window carries: _NET_WM_ICON holds, for each, its
// width and height and then its pixels, 32 bits each.
QList<QSize> iconSizes(QWidget* w) {
    const QByteArray bytes = windowProperty(w, "_NET_WM_ICON");
    const auto* words = reinterpret_cast<const quint32*>(bytes.constData());
    const qsizetype count = bytes.size() / 4;
    QList<QSize> sizes;
    for (qsizetype at = 0; at + 2 <= count;) {
        const QSize size(int(words[at]), int(words[at + 1]));
        sizes << size;
        at += 2 + qsizetype(size.width()) * size.height();
    }
    return sizes;
}

// A title as a window manager shows it: the text up to its end.
QString shownTitle(QWidget* w, const char* name) {
    const QByteArray bytes = windowProperty(w, name);
    return QString::fromUtf8(
        bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0')));
}

} // namespace

class TestWindowSystem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X display: run through tests/with_xvfb.sh");
        app::prepareApplication();
    }

    // The title screen's title bar is empty, also on its later visits, and
    // not the program's name that Qt would put in its place. Every screen
    // carries the program's icon.
    void theTitlesAndTheIcon() {
        TempCwd cwd;
        writeFile("wopros2.txt", bankBytes(16));
        ScopedDialogs dialogs;
        TestFrame f;
        app::registerScreens(f);
        for (int visit = 1; visit <= 2; ++visit) {
            f.show(ScreenId::Form1);
            auto* title = static_cast<title::Form1*>(f.instance(ScreenId::Form1));
            QVERIFY(QTest::qWaitForWindowExposed(title));
            QCOMPARE(title->windowTitle(), QString());
            // Present, as the empty text, in both places a window manager looks.
            QCOMPARE(windowProperty(title, "_NET_WM_NAME"), QByteArray("", 1));
            QCOMPARE(shownTitle(title, "WM_NAME"), QString());
            QVERIFY(iconSizes(title).contains(QSize(48, 48)));

            dialogs->inputs << "Иванов Пётр"
                            << "5А";
            dialogs->buttons << platform::kYes;
            clickOver(title->Image2);
            QWidget* test = f.instance(ScreenId::Form2);
            QVERIFY(test);
            QVERIFY(QTest::qWaitForWindowExposed(test));
            QCOMPARE(shownTitle(test, "_NET_WM_NAME"), QStringLiteral("Form2"));
            QVERIFY(iconSizes(test).contains(QSize(48, 48)));
            test->close();
            QWidget* results = f.instance(ScreenId::Form4);
            QVERIFY(QTest::qWaitForWindowExposed(results));
            QCOMPARE(shownTitle(results, "_NET_WM_NAME"), QStringLiteral("Form4"));
            QVERIFY(iconSizes(results).contains(QSize(48, 48)));
            results->close();
            flushDeletes();
        }
        QVERIFY(f.exits.isEmpty());
    }
};

QTEST_MAIN(TestWindowSystem)
#include "test_window_system.moc"
