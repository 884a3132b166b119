#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace app {

/// Help > Help with Zelk and F1: the user guide inside the program, so that it needs no desktop
/// browser. The guide's sections are listed beside it (a click goes there) and a find field
/// searches its text forwards and backwards, wrapping at the ends. The guide is the one carried
/// in the program, in the current language, with its pictures.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    /// Reloads the guide and the texts in the current language.
    void retranslate();
    /// Finds the next (or previous) place of the find field's text; false when there is none.
    bool findText(bool backwards = false);

    QTextBrowser* browser() const { return m_browser; }
    QListWidget* contents() const { return m_contents; }
    QLineEdit* findField() const { return m_find; }
    QLabel* status() const { return m_status; }

private:
    void fillContents();

    QTextBrowser* m_browser;
    QListWidget* m_contents;
    QLineEdit* m_find;
    QLabel* m_findLabel;
    QLabel* m_status;
    class QPushButton* m_next;
    class QPushButton* m_previous;
    class QPushButton* m_browserButton;
};

}  // namespace app
