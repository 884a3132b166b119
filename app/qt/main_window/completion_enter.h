#pragma once

#include <functional>

#include <QObject>

class QComboBox;

namespace app {

/// Enter in an editable combo box takes the completion on offer (the rest of "6,000" after a
/// typed "6", inline or in the completer's list) and then runs the action once, as Enter does
/// anywhere else in the window. Without it the completer keeps the key to itself.
class CompletionEnter : public QObject {
    Q_OBJECT
public:
    CompletionEnter(QObject* parent, std::function<void()> action);

    /// Watches the combo's edit and its completer's list; call after the completer is set.
    void watch(QComboBox* combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_action;
};

}  // namespace app
