#pragma once

#include "PortForward.h"
#include "SessionInfo.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QTableWidget;

// A session's way through jump hosts and its port forwards, X11 switch and whether it opens a
// terminal at all. Shared by the new-connection dialog and the session settings.
class SessionTunnelFields : public QWidget
{
    Q_OBJECT

public:
    explicit SessionTunnelFields(QWidget *parent = nullptr);

    void load(const SessionInfo &info);
    void save(SessionInfo &info) const;
    // Before save(): a forward that cannot be read is shown and refused; one that listens on
    // more than this machine is allowed only when the user agrees. False: stay in the dialog.
    bool confirm(QWidget *asker);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addForward();
    void removeForward();
    void insertRow(const PortForward &forward);
    // The forward of a table row; false when its fields make none.
    bool rowForward(int row, PortForward *forward) const;
    // Each column as wide as its title and cells; the spare width to addresses and hosts.
    void fitColumns();
    void scheduleFit();

    QLineEdit *m_jumpHosts = nullptr;
    QTableWidget *m_forwards = nullptr;
    QCheckBox *m_x11 = nullptr;
    QCheckBox *m_forwardOnly = nullptr;
    bool m_fitScheduled = false;
};
