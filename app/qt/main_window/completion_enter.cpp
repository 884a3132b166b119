#include "app/qt/main_window/completion_enter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace app {

namespace {

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The combo whose edit or completer list this object is.
QComboBox* comboOf(QObject* watched) {
    for (QObject* o = watched; o != nullptr; o = o->parent()) {
        if (auto* combo = qobject_cast<QComboBox*>(o)) {
            return combo;
        }
        if (auto* completer = qobject_cast<QCompleter*>(o)) {
            return qobject_cast<QComboBox*>(completer->widget());
        }
    }
    return nullptr;
}

}  // namespace

CompletionEnter::CompletionEnter(QObject* parent, std::function<void()> action)
    : QObject(parent), m_action(std::move(action)) {}

void CompletionEnter::watch(QComboBox* combo) {
    if (combo == nullptr || combo->lineEdit() == nullptr) {
        return;
    }
    combo->lineEdit()->installEventFilter(this);
    combo->installEventFilter(this);
    // An inline completer has no list; a popup completer makes its list on the first call.
    QCompleter* completer = combo->completer();
    if (completer != nullptr && completer->completionMode() != QCompleter::InlineCompletion) {
        completer->popup()->installEventFilter(this);
    }
}

bool CompletionEnter::eventFilter(QObject* watched, QEvent* event) {
    if (!isEnter(event)) {
        return QObject::eventFilter(watched, event);
    }
    QComboBox* combo = comboOf(watched);
    if (combo == nullptr || combo->lineEdit() == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    QLineEdit* edit = combo->lineEdit();
    QCompleter* completer = combo->completer();
    const bool listShown = completer != nullptr &&
                           completer->completionMode() != QCompleter::InlineCompletion &&
                           completer->popup()->isVisible();
    if (listShown) {
        // The list's own handling puts the chosen entry into the edit; the action follows it.
        const QModelIndex current = completer->popup()->currentIndex();
        const QString chosen =
            current.isValid() ? current.data().toString() : completer->currentCompletion();
        completer->popup()->hide();
        if (!chosen.isEmpty()) {
            edit->setText(chosen);
        }
    } else if (completer != nullptr) {
        // An inline completion shows the rest of the entry selected after the typed part.
        const QString typed =
            edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text();
        completer->setCompletionPrefix(typed);
        const QString completion = completer->currentCompletion();
        if (!typed.isEmpty() && completion.startsWith(typed, Qt::CaseInsensitive)) {
            edit->setText(completion);
        }
    }
    // Once, after the key has left the combo and its completer.
    QTimer::singleShot(0, this, [this] { m_action(); });
    return true;
}

}  // namespace app
