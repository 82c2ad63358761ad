/*
 * Drives a real CommandInputEdit with simulated key clicks and checks three things: what it emits
 * through commandEntered, what text it leaves behind, and how it stores and walks its history. The
 * send key is read from the ConfigManager singleton. Each test that changes it sets it back to
 * "enter" at the end, so later tests that press a plain Return still send.
 */
#include "CommandInputEdit.h"
#include "ConfigManager.h"
#include "TestMain.h"

// The command window: the send key from the settings, the history walk, white space only.
class TestCommandInputEdit : public QObject
{
    Q_OBJECT

    static void type(CommandInputEdit &edit, const QString &text) { QTest::keyClicks(&edit, text); }

private slots:
    // Each row gives the send-key setting, the modifiers held with Return, whether that press must
    // emit the typed "ls", and the text left afterwards. A sent command clears the edit, so
    // sending rows expect an empty string, while a line break leaves "ls\n".
    void sendKey_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("sends");
        QTest::addColumn<QString>("textAfter");

        QTest::newRow("enter: Enter sends") << "enter" << int(Qt::NoModifier) << true << "";
        QTest::newRow("enter: Ctrl+Enter breaks the line") << "enter" << int(Qt::ControlModifier) << false << "ls\n";
        QTest::newRow("enter: Meta+Enter breaks the line") << "enter" << int(Qt::MetaModifier) << false << "ls\n";
        QTest::newRow("enter: Shift+Enter is the editor's") << "enter" << int(Qt::ShiftModifier) << false << "*";
        QTest::newRow("ctrl_enter: Enter breaks the line") << "ctrl_enter" << int(Qt::NoModifier) << false << "ls\n";
        QTest::newRow("ctrl_enter: Ctrl+Enter sends") << "ctrl_enter" << int(Qt::ControlModifier) << true << "";
        // Under ctrl_enter an added Shift still sends, whereas Alt alone does not.
        QTest::newRow("ctrl_enter: Ctrl+Shift+Enter sends")
            << "ctrl_enter" << int(Qt::ControlModifier | Qt::ShiftModifier) << true << "";
        QTest::newRow("ctrl_enter: Alt+Enter is the editor's") << "ctrl_enter" << int(Qt::AltModifier) << false << "*";
    }

    void sendKey()
    {
        QFETCH(QString, setting);
        QFETCH(int, modifiers);
        QFETCH(bool, sends);
        QFETCH(QString, textAfter);
        // The setting is applied before the edit is built, so it is in effect whether the edit
        // reads it at construction or on each key press.
        ConfigManager::instance()->setCommandSendKey(setting);
        CommandInputEdit edit;
        QSignalSpy entered(&edit, &CommandInputEdit::commandEntered);
        type(edit, QStringLiteral("ls"));
        QTest::keyClick(&edit, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(entered.size(), sends ? 1 : 0);
        if (sends)
            QCOMPARE(entered.at(0).at(0).toString(), QStringLiteral("ls"));
        if (textAfter != QLatin1String("*")) // "*": whatever the editor itself does
            QCOMPARE(edit.toPlainText(), textAfter);
        ConfigManager::instance()->setCommandSendKey(QStringLiteral("enter"));
    }

    // With ctrl_enter a plain Return only breaks the line. Ctrl+Enter then emits both lines,
    // joined by "\n", as one signal and empties the edit.
    void ctrlEnterSendsBothLines()
    {
        ConfigManager::instance()->setCommandSendKey(QStringLiteral("ctrl_enter"));
        CommandInputEdit edit;
        QSignalSpy entered(&edit, &CommandInputEdit::commandEntered);
        type(edit, QStringLiteral("cd /tmp"));
        QTest::keyClick(&edit, Qt::Key_Return);
        type(edit, QStringLiteral("ls"));
        QTest::keyClick(&edit, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(entered.size(), 1);
        QCOMPARE(entered.at(0).at(0).toString(), QStringLiteral("cd /tmp\nls"));
        QVERIFY(edit.toPlainText().isEmpty());
        ConfigManager::instance()->setCommandSendKey(QStringLiteral("enter"));
    }

    // The walk starts at the newest entry and stops at the oldest without wrapping. Down past the
    // newest brings back the unsent draft.
    void historyWalk()
    {
        CommandInputEdit edit;
        type(edit, QStringLiteral("first"));
        QTest::keyClick(&edit, Qt::Key_Return);
        type(edit, QStringLiteral("second"));
        QTest::keyClick(&edit, Qt::Key_Return);
        type(edit, QStringLiteral("second"));
        QTest::keyClick(&edit, Qt::Key_Return); // the same again is stored once
        QCOMPARE(edit.history(), QStringList({"first", "second"}));

        type(edit, QStringLiteral("draft"));
        // Up, Up, Up gives second, first, then first again, because the third Up stays on the
        // oldest entry. Down, Down gives second, then the draft.
        const QStringList expected = {"second", "first", "first", "second", "draft"};
        const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down};
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(&edit, keys[i]);
            QCOMPARE(edit.toPlainText(), expected.at(i));
        }
        // -1 means no entry is shown and the draft is back. The 5 checked next is the length of
        // "draft".
        QCOMPARE(edit.historyIndex(), -1);
        QCOMPARE(edit.textCursor().position(), 5); // cursor at the end of the restored text

        // Edits to a shown entry are discarded when it is shown again.
        QTest::keyClick(&edit, Qt::Key_Up);
        // Up from the draft shows "second" and the typing appends "XX" to it. The following Up and
        // Down bring "second" back without that edit.
        type(edit, QStringLiteral("XX"));
        QTest::keyClick(&edit, Qt::Key_Up);
        QTest::keyClick(&edit, Qt::Key_Down);
        QCOMPARE(edit.toPlainText(), QStringLiteral("second"));

        // Escape clears and stops browsing.
        QTest::keyClick(&edit, Qt::Key_Escape);
        QVERIFY(edit.toPlainText().isEmpty());
        QCOMPARE(edit.historyIndex(), -1);
    }

    // With two lines of text, Up on the second line and Down on the first move the cursor between
    // lines and leave history alone.
    void upOnSecondLineMovesTheCursor()
    {
        CommandInputEdit edit;
        // Sending "old" first gives the history an entry, so browsing would visibly replace the
        // text.
        type(edit, QStringLiteral("old"));
        QTest::keyClick(&edit, Qt::Key_Return);
        edit.setPlainText(QStringLiteral("one\ntwo"));
        edit.moveCursor(QTextCursor::End);
        QTest::keyClick(&edit, Qt::Key_Up);
        QCOMPARE(edit.toPlainText(), QStringLiteral("one\ntwo"));
        QCOMPARE(edit.textCursor().blockNumber(), 0);
        QCOMPARE(edit.historyIndex(), -1);
        // On the first line Down moves the cursor too.
        QTest::keyClick(&edit, Qt::Key_Down);
        QCOMPARE(edit.textCursor().blockNumber(), 1);
    }

    // A command of spaces only is neither emitted nor stored, yet the edit is still cleared.
    void spacesOnly()
    {
        CommandInputEdit edit;
        QSignalSpy entered(&edit, &CommandInputEdit::commandEntered);
        type(edit, QStringLiteral("   "));
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(entered.size(), 0);
        QVERIFY(edit.toPlainText().isEmpty());
        QVERIFY(edit.history().isEmpty());
    }

    // Spaces only stop an all-blank command. A real command is emitted with its leading and
    // trailing spaces intact, and the keypad Enter key sends like Return.
    void keepsLeadingSpaces()
    {
        CommandInputEdit edit;
        QSignalSpy entered(&edit, &CommandInputEdit::commandEntered);
        type(edit, QStringLiteral("  ls "));
        QTest::keyClick(&edit, Qt::Key_Enter, Qt::NoModifier);
        QCOMPARE(entered.size(), 1);
        QCOMPARE(entered.at(0).at(0).toString(), QStringLiteral("  ls "));
    }
};

VELMO_TEST_MAIN(TestCommandInputEdit)
#include "tst_commandinputedit.moc"
