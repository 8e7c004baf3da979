/*
 * Shows prompts in modal Qt windows, each given the screens' font and run until answered.
 * Questions, warnings and failures go through MessageBox, typed input through QInputDialog.
 */
#include "qtdialogs.h"

#include "messagebox.h"
#include "widgets.h"

#include <QInputDialog>
#include <QLineEdit>

namespace platform {

namespace {

// The program's texts keep CR LF line ends; Qt's labels break at LF.
QString forDisplay(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The screens' font: one font file for the screens and the dialogs.
QFont dialogFont() {
    return screenFont({.points = 9});
}

void okBox(QMessageBox::Icon icon, const QString& title, const QString& message) {
    MessageBox box(icon, title, forDisplay(message), QDialogButtonBox::Ok);
    // The font must be set before ask(), which measures the text in it to fix the box's size.
    box.setFont(dialogFont());
    box.ask();
}

} // namespace

QString QtDialogs::inputBox(const QString& prompt, const QString& title, Echo echo) {
    QInputDialog dialog;
    dialog.setFont(dialogFont());
    dialog.setWindowTitle(title);
    dialog.setLabelText(forDisplay(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(echo == Echo::Hidden ? QLineEdit::Password : QLineEdit::Normal);
    // Cancelling gives a null string, which isEmpty() does not tell apart from an accepted empty
    // line.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

int QtDialogs::msgBox(const QString& prompt, int style, const QString& title) {
    // The mask keeps the icon bits and drops kYesNo: 4 + 48 = 52 gives 48, a warning, while 4 + 32
    // = 36 gives 32, a question.
    MessageBox box((style & 0x70) == kWarningIcon ? QMessageBox::Warning : QMessageBox::Question,
                   title, forDisplay(prompt), QDialogButtonBox::Yes | QDialogButtonBox::No);
    box.setFont(dialogFont());
    return box.ask() == QDialogButtonBox::Yes ? kYes : kNo;
}

void QtDialogs::warningBox(const QString& title, const QString& message) {
    okBox(QMessageBox::Warning, title, message);
}

void QtDialogs::errorBox(const QString& title, const QString& message) {
    okBox(QMessageBox::Critical, title, message);
}

} // namespace platform
