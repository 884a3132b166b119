#include "app/qt/calculation_session.h"

#include "base/qt/qt_text.h"

#include <exception>
#include <thread>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

CalculationSession*& currentSession() {
    static CalculationSession* session = nullptr;
    return session;
}

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

bool isInside(QObject* object, const QObject* ancestor) {
    for (; object != nullptr; object = object->parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

CalculationSession::CalculationSession(QWidget* window)
    : m_window(window), m_outer(currentSession()) {
    currentSession() = this;
    m_clock.start();
    m_busyTimer.setSingleShot(true);
    connect(&m_busyTimer, &QTimer::timeout, this, &CalculationSession::showBusyBox);
    m_busyTimer.start(kBusyDelayMs);
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this, &CalculationSession::showProgress);
}

CalculationSession::~CalculationSession() {
    currentSession() = m_outer;
    delete m_box;
}

CalculationSession* CalculationSession::current() {
    return currentSession();
}

void CalculationSession::cancel() {
    m_cancelled = true;
}

void CalculationSession::run(const std::function<void(const ZelkEngine::ProgressFunction&)>& work,
                             double estimatedElementSteps) {
    if (m_cancelled) {
        throw ZelkEngine::CalculationCancelled();
    }
    // Called on the calculating thread: it only notes the progress and reads the Cancel flag.
    const ZelkEngine::ProgressFunction progress = [this](const ZelkEngine::CalculationProgress& p) {
        m_done = p.done;
        m_estimated = p.estimated;
        return !m_cancelled.load();
    };
    if (estimatedElementSteps < kInlineElementSteps) {
        work(progress);
        return;
    }
    m_done = 0.0;
    m_estimated = estimatedElementSteps;
    std::exception_ptr failure;
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    // The window goes on answering in this loop; its input waits for the end (eventFilter).
    qApp->installEventFilter(this);
    m_waiting = true;
    if (m_clock.elapsed() >= kBusyDelayMs) {
        showBusyBox();
    }
    m_progressTimer.start();
    loop.exec(QEventLoop::AllEvents);
    worker.join();
    m_progressTimer.stop();
    m_waiting = false;
    qApp->removeEventFilter(this);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void CalculationSession::showBusyBox() {
    if (!m_waiting || m_box != nullptr) {
        return;
    }
    m_box = new QDialog(m_window);
    m_box->setObjectName(QStringLiteral("busyBox"));
    m_box->setWindowTitle(m_window != nullptr ? m_window->windowTitle() : QString());
    m_box->setWindowModality(Qt::WindowModal);
    auto* label = new QLabel(base::uiText(5252), m_box);
    m_bar = new QProgressBar(m_box);
    m_bar->setRange(0, 100);
    auto* cancelButton = new QPushButton(base::uiText(230), m_box);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, [this, cancelButton] {
        cancel();
        cancelButton->setEnabled(false);
    });
    auto* layout = new QVBoxLayout(m_box);
    layout->addWidget(label);
    layout->addWidget(m_bar);
    layout->addWidget(cancelButton, 0, Qt::AlignRight);
    // Closing the box is Cancel too.
    connect(m_box, &QDialog::rejected, this, &CalculationSession::cancel);
    showProgress();
    m_box->show();
    emit busyShown();
}

void CalculationSession::showProgress() {
    if (m_bar == nullptr) {
        return;
    }
    const double estimated = m_estimated.load();
    const double share = estimated > 0.0 ? m_done.load() / estimated : 0.0;
    m_bar->setValue(static_cast<int>(100.0 * (share < 1.0 ? share : 1.0)));
}

bool CalculationSession::eventFilter(QObject* watched, QEvent* event) {
    if (!m_waiting) {
        return false;
    }
    if (event->type() == QEvent::Close && watched == m_window) {
        // The window stays until the calculation has stopped; closing it stops the calculation.
        cancel();
        event->ignore();
        return true;
    }
    if (isUserInput(event->type()) && !(m_box != nullptr && isInside(watched, m_box))) {
        return true;
    }
    return false;
}

}  // namespace app
