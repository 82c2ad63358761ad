/*
 * Turns key presses in the command editor into sends, line breaks and history browsing.
 * keyPressEvent picks send or insertLineBreak for Return and Enter according to the configured
 * send key, and routes Up, Down and Escape to the history; it passes other keys, and any Enter
 * combination it does not claim, to QPlainTextEdit. An index of -1 means the user is editing their
 * own text. While the history is browsed, m_savedInput keeps that text so Down can restore it.
 */
#include "CommandInputEdit.h"

#include "ConfigManager.h"
#include "Logging.h"

#include <QKeyEvent>
#include <QTextBlock>

CommandInputEdit::CommandInputEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // A block limit of 0 means no limit in Qt, so a long multi-line command is never cut.
    document()->setMaximumBlockCount(0);
    setUndoRedoEnabled(false);
    setWordWrapMode(QTextOption::NoWrap);
}

void CommandInputEdit::showHistory(int index)
{
    // An index outside the history is ignored and the text stays as it is.
    if (index < 0 || index >= m_history.size())
        return;
    setPlainText(m_history.at(index));
    moveCursor(QTextCursor::End);
}

void CommandInputEdit::send()
{
    const QString text = toPlainText();
    // Whitespace-only text is neither emitted nor stored, but the editor is still cleared below.
    // Only an entry equal to the newest one is skipped, so sending a, b, a stores three entries.
    if (!text.trimmed().isEmpty()) {
        emit commandEntered(text);
        if (m_history.isEmpty() || m_history.last() != text)
            m_history.append(text);
    }
    clear();
    m_historyIndex = -1;
    m_savedInput.clear();
}

void CommandInputEdit::insertLineBreak()
{
    textCursor().insertText(QStringLiteral("\n"));
}

bool CommandInputEdit::cursorOnFirstLine() const
{
    return textCursor().block() == document()->firstBlock();
}

bool CommandInputEdit::cursorOnLastLine() const
{
    return textCursor().block() == document()->lastBlock();
}

void CommandInputEdit::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    qCInfo(uiLog) << "[CommandInputEdit] keyPressEvent" << "key =" << event->key() << "modifiers =" << mods
                  << "text =" << event->text();

    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Read at every press so that a change in the settings applies at once.
        const QString sendKey = ConfigManager::instance()->globalConfig().commandSendKey;
        qCInfo(uiLog) << "[CommandInputEdit] Enter detected" << "sendKey =" << sendKey << "modifiers =" << mods;
        // In ctrl_enter mode any press that includes Ctrl sends and plain Enter adds a line. In
        // every other mode the roles swap, and Meta also adds a line.
        if (sendKey == QLatin1String("ctrl_enter")) {
            if (mods & Qt::ControlModifier) {
                qCInfo(uiLog) << "Ctrl+Enter -> SEND";
                send();
            } else if (mods == Qt::NoModifier) {
                qCInfo(uiLog) << "[CommandInputEdit] Enter -> NEW LINE";
                insertLineBreak();
            } else {
                QPlainTextEdit::keyPressEvent(event);
                return;
            }
        } else {
            if (mods & (Qt::ControlModifier | Qt::MetaModifier)) {
                qCInfo(uiLog) << "Ctrl/Cmd+Enter -> NEW LINE";
                insertLineBreak();
            } else if (mods == Qt::NoModifier) {
                qCInfo(uiLog) << "[CommandInputEdit] Enter -> SEND";
                send();
            } else {
                QPlainTextEdit::keyPressEvent(event);
                return;
            }
        }
        event->accept();
        return;
    }
    case Qt::Key_Up:
        // Up browses only from the first line, so it still moves between the lines of a multi-line
        // command. With history [a, b, c] the first Up saves the typed text and shows c, then b,
        // then a, and further presses stay on a.
        if (!cursorOnFirstLine() || m_history.isEmpty()) {
            QPlainTextEdit::keyPressEvent(event);
            return;
        }
        if (m_historyIndex < 0) {
            m_savedInput = toPlainText();
            m_historyIndex = int(m_history.size()) - 1;
        } else if (m_historyIndex > 0) {
            --m_historyIndex;
        }
        showHistory(m_historyIndex);
        event->accept();
        return;
    case Qt::Key_Down:
        if (!cursorOnLastLine()) {
            QPlainTextEdit::keyPressEvent(event);
            return;
        }
        // Down moves forward only while browsing. Stepping past the newest entry restores the text
        // saved at the first Up.
        if (m_historyIndex >= 0) {
            if (m_historyIndex + 1 < m_history.size()) {
                ++m_historyIndex;
                showHistory(m_historyIndex);
            } else {
                m_historyIndex = -1;
                setPlainText(m_savedInput);
                moveCursor(QTextCursor::End);
            }
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
        return;
    case Qt::Key_Escape:
        clear();
        m_historyIndex = -1;
        m_savedInput.clear();
        event->accept();
        return;
    default:
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
}
