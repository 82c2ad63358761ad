#pragma once

#include "PortForward.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QLabel;
class QTableWidget;
class TerminalController;

// The port forwards of one terminal's connection: each with its state (starting, listening,
// failed and why), open connections and bytes each way, kept current while it is open.
// Non-modal; closes itself when the terminal goes.
class TunnelsDialog : public QDialog
{
    Q_OBJECT

public:
    TunnelsDialog(TerminalController *controller, const QString &sessionName, QWidget *parent = nullptr);

    void showStatus(const QList<ForwardStatus> &status);

private:
    QPointer<TerminalController> m_controller;
    QLabel *m_empty = nullptr;
    QTableWidget *m_table = nullptr;
};
