#include "app/qt/message_notifier.h"

#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"

#include <QApplication>

namespace app {

void MessageNotifier::ShowMessage(const std::string& caption, const std::string& text) {
    base::MessageService::show(QApplication::activeWindow(), base::toQString(text),
                               base::toQString(caption), base::MessageService::Icon::Warning);
}

void MessageNotifier::Beep() {
    QApplication::beep();
}

}  // namespace app
