#include "units/qt/qt_user_notifier.h"

#include "base/qt/qt_text.h"
#include "units/qt/control_binding.h"

#include <QApplication>
#include <QMessageBox>

namespace units {

void QtUserNotifier::ShowMessage(const std::string& caption, const std::string& text) {
    const QString title =
        caption.empty() ? QApplication::applicationDisplayName() : base::toQString(caption);
    QMessageBox::warning(QApplication::activeWindow(), title, base::toQString(text));
}

void QtUserNotifier::Beep() {
    QApplication::beep();
}

}  // namespace units
