/*
 * Keeps the terminals that receive broadcast input as guarded pointers, so one that is destroyed
 * drops out of the list. setReceiving is the only place a terminal joins or leaves: on joining it
 * connects the controller's closed signal to onReceiverClosed and the terminal's destruction to a
 * sweep of null entries, and on leaving it disconnects both. stop blocks this object's signals so
 * that listeners get a single changed(); start blocks them only while adding.
 */
#include "TerminalBroadcast.h"

#include "TerminalController.h"
#include "TerminalWidget.h"

TerminalBroadcast::TerminalBroadcast(QObject *parent)
    : QObject(parent)
{
}

void TerminalBroadcast::start(const QList<TerminalWidget *> &receivers)
{
    // Set first, because setReceiving refuses to add a terminal while broadcasting is off.
    m_on = true;
    // Loops over a copy, because setReceiving removes entries from m_receivers as it goes.
    const QList<QPointer<TerminalWidget>> old = m_receivers;
    for (const QPointer<TerminalWidget> &terminal : old)
        setReceiving(terminal, false);
    {
        const QSignalBlocker blocker(this);
        for (TerminalWidget *terminal : receivers)
            setReceiving(terminal, true);
    }
    emit changed();
}

void TerminalBroadcast::stop()
{
    if (!m_on)
        return;
    m_on = false;
    QSignalBlocker blocker(this);
    const QList<QPointer<TerminalWidget>> old = m_receivers;
    for (const QPointer<TerminalWidget> &terminal : old)
        setReceiving(terminal, false);
    blocker.unblock();
    emit changed();
}

bool TerminalBroadcast::isReceiving(const TerminalWidget *terminal) const
{
    if (!m_on || !terminal)
        return false;
    for (const QPointer<TerminalWidget> &receiver : m_receivers) {
        if (receiver == terminal)
            return true;
    }
    return false;
}

QList<TerminalWidget *> TerminalBroadcast::receivers() const
{
    QList<TerminalWidget *> list;
    for (const QPointer<TerminalWidget> &receiver : m_receivers) {
        if (receiver)
            list.append(receiver);
    }
    return list;
}

void TerminalBroadcast::setReceiving(TerminalWidget *terminal, bool receiving)
{
    // A duplicate join, or a join while off, does nothing.
    if (!terminal || (receiving && (!m_on || isReceiving(terminal))))
        return;
    if (!receiving) {
        if (!m_receivers.removeOne(QPointer<TerminalWidget>(terminal)))
            return;
        disconnect(terminal->controller(), nullptr, this, nullptr);
        disconnect(terminal, nullptr, this, nullptr);
        emit changed();
        return;
    }
    m_receivers.append(terminal);
    // A connection that ends takes its terminal out, so nobody types into nothing unawares.
    connect(terminal->controller(), &TerminalController::closed, this,
            [this, terminal] { onReceiverClosed(terminal); });
    connect(terminal, &QObject::destroyed, this, [this] {
        // Removes every entry whose terminal is already gone.
        m_receivers.removeAll(QPointer<TerminalWidget>());
        emit changed();
    });
    emit changed();
}

void TerminalBroadcast::onReceiverClosed(TerminalWidget *terminal)
{
    if (!isReceiving(terminal))
        return;
    setReceiving(terminal, false);
    emit dropped(terminal);
}
