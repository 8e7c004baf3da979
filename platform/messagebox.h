#pragma once
// A message box that stays within the screen, whatever its text: a text too
// tall for the screen is wrapped at the box's width and scrolls, and the
// buttons stay in view. Short texts look as in a plain message box.

#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>

class QLabel;
class QPushButton;
class QTextEdit;

namespace platform {

class MessageBox : public QDialog {
    Q_OBJECT
public:
    // Buttons of the accepting role come first; the first of them is the
    // default, and Escape or the window's close button gives the last one.
    MessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
               QDialogButtonBox::StandardButtons buttons);

    QString text() const;
    QMessageBox::Icon icon() const { return icon_; }
    QDialogButtonBox::StandardButtons standardButtons() const;
    QPushButton* button(QDialogButtonBox::StandardButton which) const;
    QPushButton* defaultButton() const;

    // Shows the box modally and returns the button pressed.
    QDialogButtonBox::StandardButton ask();

private:
    void fitToScreen();

    QMessageBox::Icon icon_;
    QTextEdit* text_;
    QDialogButtonBox* buttons_;
    QDialogButtonBox::StandardButton answer_ = QDialogButtonBox::NoButton;
};

} // namespace platform
