/*
 * Polls the event loop for the next visible modal widget and passes it to a handler, so a test can
 * answer a dialog while the code under test is blocked in exec(). Each helper that finds no dialog
 * or no button sets one shared failure flag. allAnswered() reads that flag and reset() clears it.
 */
#include "ModalHelper.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTimer>

namespace ModalHelper {

namespace {
bool s_failed = false;

QString plainText(QString text)
{
    text.remove(QLatin1Char('&'));
    return text;
}
} // namespace

void whenModalAppears(std::function<void(QWidget *)> handler, int timeoutMs)
{
    auto *timer = new QTimer(qApp);
    // Held by the watcher itself: one still waiting when the test program ends must not leak.
    QElapsedTimer clock;
    clock.start();
    // Checked every 10 ms; the copied clock measures from this call.
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, handler, timeoutMs] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // The timer is stopped and scheduled for deletion before the handler runs, so each
            // watcher fires once and the handler may set up the next one.
            timer->stop();
            timer->deleteLater();
            handler(modal);
        } else if (clock.elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            s_failed = true;
            handler(nullptr);
        }
    });
    timer->start();
}

bool pressButton(QWidget *dialog, const QString &text)
{
    if (!dialog)
        return false;
    const auto buttons = dialog->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        // Ampersands are removed from both sides, so "&Save" matches "Save"; the first match in
        // findChildren order is clicked.
        if (plainText(button->text()) == plainText(text)) {
            button->click();
            return true;
        }
    }
    return false;
}

void answerNextMessageBox(QMessageBox::StandardButton button, int timeoutMs)
{
    whenModalAppears([button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QAbstractButton *target = box ? box->button(button) : nullptr;
        // When the widget is not a message box or lacks that button, the dialog is closed so the
        // code under test does not stay blocked.
        if (!target) {
            s_failed = true;
            if (modal)
                modal->close();
            return;
        }
        target->click();
    }, timeoutMs);
}

void answerNextModal(const QString &buttonText, int timeoutMs)
{
    whenModalAppears([buttonText](QWidget *modal) {
        if (!pressButton(modal, buttonText)) {
            s_failed = true;
            if (modal)
                modal->close();
        }
    }, timeoutMs);
}

void acceptFileDialog(QFileDialog *dialog, const QString &path)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit)
        qFatal("file dialog without its file name edit");
    {
        // Signals are blocked so the dialog's own handlers do not run on these changes.
        const QSignalBlocker blocker(edit);
        edit->setText(path);
    }
    for (QAbstractItemView *view : dialog->findChildren<QAbstractItemView *>()) {
        if (QItemSelectionModel *selection = view->selectionModel()) {
            const QSignalBlocker blocker(selection);
            selection->clearSelection();
        }
    }
    static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
}

bool allAnswered()
{
    return !s_failed;
}

void reset()
{
    s_failed = false;
}

} // namespace ModalHelper
