#include "app/qt/help_window.h"

#include "app/qt/help_launcher.h"
#include "base/language.h"
#include "base/qt/qt_text.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace app {

namespace {

QString guideResource() {
    return base::currentLanguage() == base::kSpanish ? QStringLiteral(":/help/zelk_help_es.html")
                                                     : QStringLiteral(":/help/zelk_help.html");
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/zelk.svg")));
    m_contents = new QListWidget(this);
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Links to web pages and mail addresses go to the desktop; the guide's own stay here.
    m_browser->setOpenExternalLinks(true);
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("helpFind"));
    m_find->setClearButtonEnabled(true);
    m_findLabel = new QLabel(this);
    m_findLabel->setBuddy(m_find);
    m_next = new QPushButton(this);
    m_next->setObjectName(QStringLiteral("helpFindNext"));
    m_previous = new QPushButton(this);
    m_previous->setObjectName(QStringLiteral("helpFindPrevious"));
    m_browserButton = new QPushButton(this);
    m_browserButton->setObjectName(QStringLiteral("helpInBrowser"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("helpFindStatus"));

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(m_findLabel);
    findRow->addWidget(m_find, 1);
    findRow->addWidget(m_next);
    findRow->addWidget(m_previous);
    findRow->addWidget(m_status, 1);
    findRow->addWidget(m_browserButton);
    auto* split = new QSplitter(this);
    split->addWidget(m_contents);
    split->addWidget(m_browser);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 780});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addWidget(split, 1);

    connect(m_contents, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        m_browser->scrollToAnchor(item->data(Qt::UserRole).toString());
    });
    connect(m_contents, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_browser->scrollToAnchor(item->data(Qt::UserRole).toString());
    });
    connect(m_find, &QLineEdit::returnPressed, this, [this] { findText(false); });
    connect(m_find, &QLineEdit::textChanged, this, [this] { m_status->clear(); });
    connect(m_next, &QPushButton::clicked, this, [this] { findText(false); });
    connect(m_previous, &QPushButton::clicked, this, [this] { findText(true); });
    // For printing or a larger view: the same guide in the desktop's browser, where there is one.
    connect(m_browserButton, &QPushButton::clicked, this, [] { HelpLauncher::open(); });
    resize(1000, 700);
    retranslate();
}

void HelpWindow::retranslate() {
    setWindowTitle(base::uiText(5620));
    m_findLabel->setText(base::uiText(5622));
    m_next->setText(base::menuText(5623));
    m_previous->setText(base::menuText(5624));
    m_browserButton->setText(base::menuText(5626));
    m_browser->setSource(QUrl(QStringLiteral("qrc") + guideResource()));
    fillContents();
}

void HelpWindow::fillContents() {
    m_contents->clear();
    QFile file(guideResource());
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    // Every section of the guide is a second-level heading with an id to go to.
    static const QRegularExpression heading(QStringLiteral("<h2 id=\"([^\"]+)\">(.*?)</h2>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QString html = QString::fromUtf8(file.readAll());
    for (auto it = heading.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString title = match.captured(2);
        title.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        auto* item = new QListWidgetItem(title.simplified(), m_contents);
        item->setData(Qt::UserRole, match.captured(1));
    }
}

bool HelpWindow::findText(bool backwards) {
    const QString text = m_find->text();
    if (text.isEmpty()) {
        return false;
    }
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (m_browser->find(text, flags)) {
        m_status->clear();
        return true;
    }
    // Once more from the other end of the guide.
    QTextCursor cursor = m_browser->textCursor();
    cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    m_browser->setTextCursor(cursor);
    if (m_browser->find(text, flags)) {
        m_status->clear();
        return true;
    }
    m_status->setText(base::uiFormat(5625, {base::fromQString(text)}));
    return false;
}

}  // namespace app
