#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class TerminalWidget;

// Broadcast input: which terminals of a window receive what is typed into any one of them. While
// it is on, every terminal of the window shows a marker that takes it in or out; what a
// receiving terminal gets typed (keys, input-method text, paste, the command window's text) goes
// to every receiver, each sending it to its own transport as it would its own keys. A receiver
// whose connection ends drops out (dropped()). Owned by the main window; GUI thread only.
class TerminalBroadcast : public QObject
{
    Q_OBJECT

public:
    explicit TerminalBroadcast(QObject *parent = nullptr);

    bool isOn() const { return m_on; }
    // On, with the given terminals receiving (the others of the window can be added by their marker).
    void start(const QList<TerminalWidget *> &receivers);
    void stop();

    void setReceiving(TerminalWidget *terminal, bool receiving);
    bool isReceiving(const TerminalWidget *terminal) const;
    // Receiving terminals, in the order they joined.
    QList<TerminalWidget *> receivers() const;

signals:
    // On or off, or a terminal joined or left.
    void changed();
    // A receiver's connection ended and it left; the terminal still exists.
    void dropped(TerminalWidget *terminal);

private:
    void onReceiverClosed(TerminalWidget *terminal);

    bool m_on = false;
    QList<QPointer<TerminalWidget>> m_receivers;
};
