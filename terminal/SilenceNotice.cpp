#include "SilenceNotice.h"

#include <QCoreApplication>
#include <QEvent>

SilenceNotice::SilenceNotice(QWidget *terminal)
    : QLabel(terminal)
{
    setObjectName(QStringLiteral("silenceNotice"));
    // Dark text on amber reads on the light and the dark terminal alike.
    setStyleSheet(QStringLiteral("QLabel { background: rgba(255, 193, 7, 230); color: #202020;"
                                 " border-radius: 4px; padding: 4px 10px; }"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    terminal->installEventFilter(this);
}

void SilenceNotice::setSeconds(int seconds)
{
    if (seconds <= 0) {
        hide();
        return;
    }
    // The same text the connection's end gives as its reason.
    setText(QCoreApplication::translate("SshSession", "服务器已 %1 秒无应答").arg(seconds));
    place();
    show();
    raise();
}

bool SilenceNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize && isVisible())
        place();
    return QLabel::eventFilter(watched, event);
}

void SilenceNotice::place()
{
    adjustSize();
    const QWidget *terminal = parentWidget();
    move(qMax(0, (terminal->width() - width()) / 2), 8);
}
