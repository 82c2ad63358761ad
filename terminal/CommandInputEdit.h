#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// The multi-line command window below the terminal area: sends its text with the send key
// chosen in the settings and keeps a history that Up and Down browse. One per main window;
// GUI thread only.
class CommandInputEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CommandInputEdit(QWidget *parent = nullptr);

    void showHistory(int index);
    const QStringList &history() const { return m_history; }
    int historyIndex() const { return m_historyIndex; }

signals:
    void commandEntered(QString cmd);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void send();
    void insertLineBreak();
    bool cursorOnFirstLine() const;
    bool cursorOnLastLine() const;

    QStringList m_history;
    int m_historyIndex = -1;
    QString m_savedInput;
};
