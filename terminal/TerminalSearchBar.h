#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QToolButton;

// The find bar laid over a terminal's top right corner: the text, a case switch, previous and
// next, the match count and a close button. It only asks; the terminal widget that owns it
// searches and answers with setResult(). GUI thread.
class TerminalSearchBar : public QFrame
{
    Q_OBJECT
public:
    explicit TerminalSearchBar(QWidget *parent);

    void open();
    QString text() const;
    bool caseSensitive() const;
    // Shows "current/total", or that nothing matched; index is zero-based, -1 without a match.
    void setResult(int index, int total);

signals:
    void searchChanged();   // the text or the case switch changed
    void previousRequested();
    void nextRequested();
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit = nullptr;
    QToolButton *m_case = nullptr;
    QLabel *m_count = nullptr;
};
