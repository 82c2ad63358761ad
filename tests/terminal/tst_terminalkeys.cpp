/*
 * Tests TerminalKeys by tables. translateKey turns a Qt key, modifiers, event text and cursor-key
 * mode into bytes to send or a local action. encodeMouse turns a mouse event at a cell into a
 * report for a tracking mode and encoding. Each _data function lists cases as rows, and the
 * matching test fetches one row, calls the function once and compares the result. All mouse rows
 * use cell (4, 2), so only the button, modifier, kind and mode fields change the bytes.
 */
#include "TerminalKeys.h"
#include "TestMain.h"

#include <QTest>

using TerminalKeys::Action;
using TerminalKeys::MouseEncoding;
using TerminalKeys::MouseEventKind;
using TerminalKeys::MouseTracking;

// QTest columns and QFETCH need these enums registered as metatypes.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(MouseTracking)
Q_DECLARE_METATYPE(MouseEncoding)
Q_DECLARE_METATYPE(MouseEventKind)

// The terminal's key and mouse table as key events and the bytes or local action they give.
class TestTerminalKeys : public QObject
{
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("applicationCursorKeys");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QByteArray>("bytes");

        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        const int keypad = Qt::KeypadModifier;
        const int ctrlShift = ctrl | shift;
        // Cases that send bytes. Application cursor keys default to off, and the action is always
        // Send.
        const auto row = [](const char *name, int key, int mods, const QString &text, QByteArray bytes,
                            bool app = false) {
            QTest::newRow(name) << key << mods << text << app << Action::Send << bytes;
        };
        // Cases handled locally: they must send no bytes at all, and cursor-key mode stays off.
        const auto local = [](const char *name, int key, int mods, const QString &text, Action action) {
            QTest::newRow(name) << key << mods << text << false << action << QByteArray();
        };

        // Text
        row("letter", Qt::Key_A, none, "a", "a");
        row("shifted letter", Qt::Key_A, shift, "A", "A");
        // Text that has no key code is sent as its UTF-8 encoding, one character as three bytes
        // here.
        row("CJK text", Qt::Key_unknown, none, QString::fromUtf8("中"), "\xe4\xb8\xad");
        row("AltGr character", Qt::Key_E, Qt::GroupSwitchModifier, QString::fromUtf8("€"), "\xe2\x82\xac");

        // Control: every combination reaches the server
        row("ctrl+a", Qt::Key_A, ctrl, "\x01", "\x01");
        row("ctrl+c", Qt::Key_C, ctrl, "\x03", "\x03");
        row("ctrl+v", Qt::Key_V, ctrl, "\x16", "\x16");
        row("ctrl+z", Qt::Key_Z, ctrl, "\x1a", "\x1a");
        // Ctrl+Space and Ctrl+2 both send NUL, although the event text is a space or the digit.
        row("ctrl+space", Qt::Key_Space, ctrl, " ", QByteArray(1, '\0'));
        row("ctrl+2", Qt::Key_2, ctrl, "2", QByteArray(1, '\0'));
        row("ctrl+[", Qt::Key_BracketLeft, ctrl, "\x1b", "\x1b");
        row("ctrl+\\", Qt::Key_Backslash, ctrl, "\x1c", "\x1c");
        row("ctrl+]", Qt::Key_BracketRight, ctrl, "\x1d", "\x1d");
        // Ctrl with 5, 6 and 8 sends 0x1d, 0x1e and 0x7f based on the key, ignoring the event
        // text, which is only the digit.
        row("ctrl+5", Qt::Key_5, ctrl, "5", "\x1d");
        row("ctrl+6", Qt::Key_6, ctrl, "6", "\x1e");
        row("ctrl+/", Qt::Key_Slash, ctrl, "/", "\x1f");
        row("ctrl+_", Qt::Key_Underscore, ctrlShift, "\x1f", "\x1f");
        row("ctrl+8", Qt::Key_8, ctrl, "8", "\x7f");
        // Digit 1 has no control mapping, so only its text is sent.
        row("ctrl+1 sends the digit", Qt::Key_1, ctrl, "1", "1");
        // Ctrl+Shift on a letter with no local binding goes to the server like Ctrl alone; the
        // bound letters are in the local actions below.
        row("ctrl+shift+letter", Qt::Key_E, ctrlShift, "\x05", "\x05");

        // Alt as an ESC prefix
        row("alt+b", Qt::Key_B, alt, "b", "\x1b" "b");
        row("alt+shift+b", Qt::Key_B, alt | shift, "B", "\x1b" "B");
        row("alt+.", Qt::Key_Period, alt, ".", "\x1b.");
        row("ctrl+alt+b", Qt::Key_B, ctrl | alt, "\x02", "\x1b\x02");
        row("alt+backspace", Qt::Key_Backspace, alt, "\x7f", "\x1b\x7f");
        row("alt+return", Qt::Key_Return, alt, "\r", "\x1b\r");

        // Editing keys
        row("escape", Qt::Key_Escape, none, "\x1b", "\x1b");
        row("tab", Qt::Key_Tab, none, "\t", "\t");
        row("shift+tab", Qt::Key_Backtab, shift, "", "\x1b[Z");
        // Backspace sends DEL even though the event text is 0x08, while Ctrl+Backspace sends 0x08.
        row("backspace", Qt::Key_Backspace, none, "\b", "\x7f");
        row("ctrl+backspace", Qt::Key_Backspace, ctrl, "", "\x08");
        row("return", Qt::Key_Return, none, "\r", "\r");
        row("insert", Qt::Key_Insert, none, "", "\x1b[2~");
        row("delete", Qt::Key_Delete, none, "\x7f", "\x1b[3~");
        // Modified keys carry xterm's parameter 1 + shift(1) + alt(2) + ctrl(4): Ctrl gives 5 and
        // Alt gives 3.
        row("ctrl+delete", Qt::Key_Delete, ctrl, "", "\x1b[3;5~");
        row("page up", Qt::Key_PageUp, none, "", "\x1b[5~");
        row("page down", Qt::Key_PageDown, none, "", "\x1b[6~");
        row("alt+page up", Qt::Key_PageUp, alt, "", "\x1b[5;3~");

        // Cursor keys, Home and End in both cursor-key modes
        row("up", Qt::Key_Up, none, "", "\x1b[A");
        row("down", Qt::Key_Down, none, "", "\x1b[B");
        row("right", Qt::Key_Right, none, "", "\x1b[C");
        row("left", Qt::Key_Left, none, "", "\x1b[D");
        row("home", Qt::Key_Home, none, "", "\x1b[H");
        row("end", Qt::Key_End, none, "", "\x1b[F");
        // Application mode changes only unmodified cursor keys; Ctrl+Right still sends the CSI
        // 1;5C form.
        row("up, application mode", Qt::Key_Up, none, "", "\x1bOA", true);
        row("left, application mode", Qt::Key_Left, none, "", "\x1bOD", true);
        row("home, application mode", Qt::Key_Home, none, "", "\x1bOH", true);
        row("end, application mode", Qt::Key_End, none, "", "\x1bOF", true);
        row("ctrl+left", Qt::Key_Left, ctrl, "", "\x1b[1;5D");
        row("ctrl+right", Qt::Key_Right, ctrl, "", "\x1b[1;5C");
        row("ctrl+right, application mode", Qt::Key_Right, ctrl, "", "\x1b[1;5C", true);
        // Shift gives parameter 2, and Ctrl+Shift gives 1 + 1 + 4 = 6.
        row("shift+up", Qt::Key_Up, shift, "", "\x1b[1;2A");
        row("alt+left", Qt::Key_Left, alt, "", "\x1b[1;3D");
        row("ctrl+shift+end", Qt::Key_End, ctrlShift, "", "\x1b[1;6F");

        // Function keys
        const char *const fkeys[] = {"\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",   "\x1b[15~", "\x1b[17~",
                                     "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~"};
        // The row for F(i+1) uses Key_F1 + i and fkeys[i], which relies on Qt's F1 to F12 codes
        // being consecutive.
        for (int i = 0; i < 12; ++i)
            QTest::addRow("F%d", i + 1) << int(Qt::Key_F1 + i) << none << QString() << false << Action::Send
                                        << QByteArray(fkeys[i]);
        // With a modifier, F1 takes the CSI 1;2P form, and F5 keeps its number with parameter 5.
        row("shift+F1", Qt::Key_F1, shift, "", "\x1b[1;2P");
        row("ctrl+F5", Qt::Key_F5, ctrl, "", "\x1b[15;5~");

        // Keypad: digits and operators as text, navigation keys (Num Lock off) as their keys
        row("keypad 7", Qt::Key_7, keypad, "7", "7");
        row("keypad plus", Qt::Key_Plus, keypad, "+", "+");
        row("keypad enter", Qt::Key_Enter, keypad, "\r", "\r");
        row("keypad home", Qt::Key_Home, keypad, "", "\x1b[H");
        row("keypad up, application mode", Qt::Key_Up, keypad, "", "\x1bOA", true);
        row("keypad delete", Qt::Key_Delete, keypad, "", "\x1b[3~");

        // Local actions
        local("ctrl+shift+c copies", Qt::Key_C, ctrlShift, "\x03", Action::Copy);
        local("ctrl+shift+v pastes", Qt::Key_V, ctrlShift, "\x16", Action::Paste);
        local("ctrl+insert copies", Qt::Key_Insert, ctrl, "", Action::Copy);
        local("shift+insert pastes", Qt::Key_Insert, shift, "", Action::Paste);
        local("ctrl+shift+a selects all", Qt::Key_A, ctrlShift, "\x01", Action::SelectAll);
        local("ctrl+shift+f finds", Qt::Key_F, ctrlShift, "\x06", Action::Find);
        local("shift+page up scrolls", Qt::Key_PageUp, shift, "", Action::ScrollPageUp);
        local("shift+page down scrolls", Qt::Key_PageDown, shift, "", Action::ScrollPageDown);
        local("shift+home scrolls to the top", Qt::Key_Home, shift, "", Action::ScrollToTop);
        local("shift+end scrolls to the bottom", Qt::Key_End, shift, "", Action::ScrollToBottom);
        local("ctrl+page up: previous tab", Qt::Key_PageUp, ctrl, "", Action::PreviousTab);
        local("ctrl+page down: next tab", Qt::Key_PageDown, ctrl, "", Action::NextTab);
        local("ctrl+shift+page up moves the tab left", Qt::Key_PageUp, ctrlShift, "", Action::MoveTabLeft);
        local("ctrl+shift+page down moves the tab right", Qt::Key_PageDown, ctrlShift, "", Action::MoveTabRight);
        local("ctrl+shift+t: new connection tab", Qt::Key_T, ctrlShift, "\x14", Action::NewTab);
        local("ctrl+shift+w closes the tab", Qt::Key_W, ctrlShift, "\x17", Action::CloseTab);
        // Plus needs Shift on many layouts, so Ctrl+Shift+Plus still zooms in.
        local("ctrl+plus zooms in", Qt::Key_Plus, ctrlShift, "+", Action::ZoomIn);
        local("ctrl+= zooms in", Qt::Key_Equal, ctrl, "=", Action::ZoomIn);
        local("ctrl+keypad plus zooms in", Qt::Key_Plus, ctrl | keypad, "+", Action::ZoomIn);
        local("ctrl+minus zooms out", Qt::Key_Minus, ctrl, "-", Action::ZoomOut);
        local("ctrl+keypad minus zooms out", Qt::Key_Minus, ctrl | keypad, "-", Action::ZoomOut);
        local("ctrl+0 resets the zoom", Qt::Key_0, ctrl, "0", Action::ZoomReset);
        // Lone modifier keys, Caps Lock and keys with neither text nor a sequence send nothing.
        local("shift alone", Qt::Key_Shift, shift, "", Action::Ignore);
        local("control alone", Qt::Key_Control, ctrl, "", Action::Ignore);
        local("caps lock", Qt::Key_CapsLock, none, "", Action::Ignore);
        local("key without text", Qt::Key_Print, none, "", Action::Ignore);
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, applicationCursorKeys);
        QFETCH(Action, action);
        QFETCH(QByteArray, bytes);
        // Only applicationCursorKeys is set; every other mode stays at its default.
        TerminalKeys::KeyModes modes;
        modes.applicationCursorKeys = applicationCursorKeys;
        const TerminalKeys::KeyResult result =
            TerminalKeys::translateKey(key, Qt::KeyboardModifiers(modifiers), text, modes);
        QCOMPARE(result.action, action);
        QCOMPARE(result.bytes, bytes);
    }

    // With cell (4, 2) sent as column 5, row 3, the old encoding carries 32 + 0 = ' ' for a left
    // press, then 37 = '%' and 35 = '#'.
    void mouse_data()
    {
        QTest::addColumn<MouseTracking>("tracking");
        QTest::addColumn<MouseEncoding>("encoding");
        QTest::addColumn<MouseEventKind>("kind");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QByteArray>("bytes");

        const int left = Qt::LeftButton;
        const int middle = Qt::MiddleButton;
        const int right = Qt::RightButton;
        const int noButton = Qt::NoButton;
        const int none = Qt::NoModifier;
        const auto Press = MouseEventKind::Press;
        const auto Release = MouseEventKind::Release;
        const auto Move = MouseEventKind::Move;
        const auto WheelUp = MouseEventKind::WheelUp;
        const auto WheelDown = MouseEventKind::WheelDown;
        const auto Def = MouseEncoding::Default;
        const auto Sgr = MouseEncoding::Sgr;

        // Cell (4, 2): column 5, row 3 on the wire; the old encoding adds 32 to each byte.
        QTest::newRow("no tracking") << MouseTracking::None << Sgr << Press << left << none << QByteArray();
        QTest::newRow("x10 press") << MouseTracking::X10 << Def << Press << left << none << QByteArray("\x1b[M %#");
        // X10 reports no modifiers: right press is 2 + 32 = 34, '"', with Ctrl ignored.
        QTest::newRow("x10 drops modifiers") << MouseTracking::X10 << Def << Press << right << int(Qt::ControlModifier)
                                             << QByteArray("\x1b[M\"%#");
        // X10 reports presses only, so release and wheel give nothing.
        QTest::newRow("x10 no release") << MouseTracking::X10 << Def << Release << left << none << QByteArray();
        QTest::newRow("x10 no wheel") << MouseTracking::X10 << Def << WheelUp << noButton << none << QByteArray();
        QTest::newRow("vt200 press") << MouseTracking::Vt200 << Def << Press << middle << none << QByteArray("\x1b[M!%#");
        // The old encoding cannot name the released button, so it uses code 3, giving 3 + 32 =
        // '#'.
        QTest::newRow("vt200 release") << MouseTracking::Vt200 << Def << Release << left << none << QByteArray("\x1b[M#%#");
        QTest::newRow("vt200 no move") << MouseTracking::Vt200 << Def << Move << left << none << QByteArray();
        // Wheel up is 64, and 64 + 32 = 96 gives '`'.
        QTest::newRow("vt200 wheel up") << MouseTracking::Vt200 << Def << WheelUp << noButton << none << QByteArray("\x1b[M`%#");
        // Ctrl adds 16, so a left press gives 16 + 32 = 48, '0'.
        QTest::newRow("vt200 ctrl press") << MouseTracking::Vt200 << Def << Press << left << int(Qt::ControlModifier)
                                          << QByteArray("\x1b[M0%#");
        QTest::newRow("sgr press") << MouseTracking::Vt200 << Sgr << Press << left << none << QByteArray("\x1b[<0;5;3M");
        // SGR ends a release with lowercase 'm' and keeps the button number, 2 for right.
        QTest::newRow("sgr release names the button") << MouseTracking::Vt200 << Sgr << Release << right << none
                                                      << QByteArray("\x1b[<2;5;3m");
        // Wheel down is 64 + 1 = 65, and Shift (4) plus Alt (8) on wheel up gives 64 + 12 = 76.
        QTest::newRow("sgr wheel down") << MouseTracking::Vt200 << Sgr << WheelDown << noButton << none
                                        << QByteArray("\x1b[<65;5;3M");
        QTest::newRow("sgr shift+alt wheel up") << MouseTracking::Vt200 << Sgr << WheelUp << noButton
                                                << int(Qt::ShiftModifier | Qt::AltModifier) << QByteArray("\x1b[<76;5;3M");
        // Motion adds 32: a left-button drag is 32, and motion with no button in Any mode is 32 +
        // 3 = 35. Drag mode reports no buttonless motion.
        QTest::newRow("drag move with button") << MouseTracking::Drag << Sgr << Move << left << none << QByteArray("\x1b[<32;5;3M");
        QTest::newRow("drag move without button") << MouseTracking::Drag << Sgr << Move << noButton << none << QByteArray();
        QTest::newRow("any move without button") << MouseTracking::Any << Sgr << Move << noButton << none << QByteArray("\x1b[<35;5;3M");
    }

    void mouse()
    {
        QFETCH(MouseTracking, tracking);
        QFETCH(MouseEncoding, encoding);
        QFETCH(MouseEventKind, kind);
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(QByteArray, bytes);
        TerminalKeys::MouseReport report;
        report.tracking = tracking;
        report.encoding = encoding;
        // Column and row are zero-based here; the expected bytes show them plus one.
        QCOMPARE(TerminalKeys::encodeMouse(report, kind, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), 4, 2),
                 bytes);
    }

    void mouseBeyondTheOldEncoding()
    {
        TerminalKeys::MouseReport report;
        report.tracking = MouseTracking::Vt200;
        // Column 222 goes out as 223 + 32 = 255, the largest value one byte can carry.
        QCOMPARE(TerminalKeys::encodeMouse(report, MouseEventKind::Press, Qt::LeftButton, Qt::NoModifier, 222, 0),
                 QByteArray("\x1b[M \xff!"));
        // Column 223 would need 256, which fits no byte, so nothing is sent.
        QVERIFY(TerminalKeys::encodeMouse(report, MouseEventKind::Press, Qt::LeftButton, Qt::NoModifier, 223, 0).isEmpty());
        report.encoding = MouseEncoding::Sgr;
        // SGR writes numbers in decimal, so (300, 99) goes out as 301;100 with no upper limit.
        QCOMPARE(TerminalKeys::encodeMouse(report, MouseEventKind::Press, Qt::LeftButton, Qt::NoModifier, 300, 99),
                 QByteArray("\x1b[<0;301;100M"));
    }
};

VELMO_TEST_MAIN(TestTerminalKeys)
#include "tst_terminalkeys.moc"
