/*
 * Detects whether an action asks the application to quit. It runs the action in an event loop,
 * with a filter on the application that records and swallows QEvent::Quit.
 */
#include "QuitProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

class QuitFilter : public QObject
{
public:
    bool requested = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
            requested = true;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool quitRequestedBy(const std::function<void()> &action)
{
    QuitFilter filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    // Posted so the action runs once exec() has started; exit(0) then ends this exec().
    QTimer::singleShot(0, QCoreApplication::instance(), [&action] {
        action();
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    QCoreApplication::instance()->removeEventFilter(&filter);
    return filter.requested;
}
