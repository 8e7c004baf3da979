#pragma once
// The real dialogs: Qt's input dialog, and a message box that stays within
// the screen.

#include "dialogs.h"

namespace platform {

class QtDialogs : public Dialogs {
public:
    QString inputBox(const QString& prompt, const QString& title, Echo echo) override;
    int msgBox(const QString& prompt, int style, const QString& title) override;
    void warningBox(const QString& title, const QString& message) override;
    void errorBox(const QString& title, const QString& message) override;
};

} // namespace platform
