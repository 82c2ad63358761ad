#include "TerminalKeys.h"

namespace TerminalKeys {

namespace {

const QByteArray kEsc = QByteArrayLiteral("\x1b");

// xterm's modifier parameter: 1 + Shift 1 + Alt 2 + Control 4.
int modifierParameter(Qt::KeyboardModifiers mods)
{
    // Example: Shift+Control gives 1 + 1 + 4 = 6, so a modified Up becomes ESC [ 1 ; 6 A.
    int m = 1;
    if (mods & Qt::ShiftModifier)
        m += 1;
    if (mods & Qt::AltModifier)
        m += 2;
    if (mods & Qt::ControlModifier)
        m += 4;
    return m;
}

// Keys sent as ESC [ final, ESC O final in application mode, ESC [ 1 ; m final when modified.
char cursorFinal(int key)
{
    switch (key) {
    case Qt::Key_Up: return 'A';
    case Qt::Key_Down: return 'B';
    case Qt::Key_Right: return 'C';
    case Qt::Key_Left: return 'D';
    case Qt::Key_Home: return 'H';
    case Qt::Key_End: return 'F';
    default: return 0;
    }
}

// F1 to F4: ESC O final, or ESC [ 1 ; m final when modified.
char functionFinal(int key)
{
    switch (key) {
    case Qt::Key_F1: return 'P';
    case Qt::Key_F2: return 'Q';
    case Qt::Key_F3: return 'R';
    case Qt::Key_F4: return 'S';
    default: return 0;
    }
}

// Keys sent as ESC [ n ~, or ESC [ n ; m ~ when modified.
int tildeNumber(int key)
{
    switch (key) {
    case Qt::Key_Insert: return 2;
    case Qt::Key_Delete: return 3;
    case Qt::Key_PageUp: return 5;
    case Qt::Key_PageDown: return 6;
    case Qt::Key_F5: return 15;
    case Qt::Key_F6: return 17;
    case Qt::Key_F7: return 18;
    case Qt::Key_F8: return 19;
    case Qt::Key_F9: return 20;
    case Qt::Key_F10: return 21;
    case Qt::Key_F11: return 23;
    case Qt::Key_F12: return 24;
    default: return 0;
    }
}

// The byte Control makes of a key, as xterm sends it; -1 when Control has no byte for it.
int controlByte(int key)
{
    // Qt's letter keys share ASCII's 'A'..'Z' codes, so Control+C gives 3 and Control+A gives 1.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    switch (key) {
    case Qt::Key_At:
    case Qt::Key_Space:
    case Qt::Key_2: return 0x00;
    case Qt::Key_BracketLeft:
    case Qt::Key_3: return 0x1b;
    case Qt::Key_Backslash:
    case Qt::Key_4: return 0x1c;
    case Qt::Key_BracketRight:
    case Qt::Key_5: return 0x1d;
    case Qt::Key_AsciiCircum:
    case Qt::Key_6: return 0x1e;
    case Qt::Key_Underscore:
    case Qt::Key_Minus:
    case Qt::Key_Slash:
    case Qt::Key_7: return 0x1f;
    case Qt::Key_Question:
    case Qt::Key_8: return 0x7f;
    default: return -1;
    }
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

KeyResult send(const QByteArray &bytes)
{
    // An empty byte array becomes Ignore, so a key with no text and no sequence sends nothing.
    return {bytes.isEmpty() ? Action::Ignore : Action::Send, bytes};
}

} // namespace

KeyResult translateKey(int key, Qt::KeyboardModifiers modifiers, const QString &text, const KeyModes &modes)
{
    // The keypad flag and the layout group do not change what a key sends.
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Taken from the masked mods, so the keypad flag and the layout group never count as Control
    // or Alt here.
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;

    // A lone modifier press yields a default-constructed result and encodes nothing.
    if (isModifierKey(key))
        return {};

    // Local actions.
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (key == Qt::Key_C)
            return {Action::Copy, {}};
        if (key == Qt::Key_V)
            return {Action::Paste, {}};
        if (key == Qt::Key_A)
            return {Action::SelectAll, {}};
        if (key == Qt::Key_F)
            return {Action::Find, {}};
    }
    if (key == Qt::Key_Insert && mods == Qt::ShiftModifier)
        return {Action::Paste, {}};
    if (key == Qt::Key_Insert && mods == Qt::ControlModifier)
        return {Action::Copy, {}};
    if (key == Qt::Key_PageUp && mods == Qt::ShiftModifier)
        return {Action::ScrollPageUp, {}};
    if (key == Qt::Key_PageDown && mods == Qt::ShiftModifier)
        return {Action::ScrollPageDown, {}};
    if (key == Qt::Key_Home && mods == Qt::ShiftModifier)
        return {Action::ScrollToTop, {}};
    if (key == Qt::Key_End && mods == Qt::ShiftModifier)
        return {Action::ScrollToBottom, {}};
    // Tabs and zoom as in GNOME Terminal and Konsole.
    if (key == Qt::Key_PageUp && mods == Qt::ControlModifier)
        return {Action::PreviousTab, {}};
    if (key == Qt::Key_PageDown && mods == Qt::ControlModifier)
        return {Action::NextTab, {}};
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (key == Qt::Key_PageUp)
            return {Action::MoveTabLeft, {}};
        if (key == Qt::Key_PageDown)
            return {Action::MoveTabRight, {}};
        if (key == Qt::Key_T)
            return {Action::NewTab, {}};
        if (key == Qt::Key_W)
            return {Action::CloseTab, {}};
    }
    // Control with or without Shift, but not with Alt: Control+Shift+= and Control+Plus both zoom
    // in.
    if (mods & Qt::ControlModifier && !(mods & Qt::AltModifier)) {
        // Plus is Shift+= on many layouts; = alone counts too, as in GNOME Terminal.
        if (key == Qt::Key_Plus || key == Qt::Key_Equal)
            return {Action::ZoomIn, {}};
        if (key == Qt::Key_Minus && !(mods & Qt::ShiftModifier))
            return {Action::ZoomOut, {}};
        if (key == Qt::Key_0 && !(mods & Qt::ShiftModifier))
            return {Action::ZoomReset, {}};
    }

    if (const char final = cursorFinal(key)) {
        // Modifiers outrank application mode: a modified cursor key always uses the CSI form.
        // Unmodified Up in application mode gives ESC O A, otherwise ESC [ A.
        if (mods)
            return send("\x1b[1;" + QByteArray::number(modifierParameter(mods)) + final);
        return send(kEsc + (modes.applicationCursorKeys ? 'O' : '[') + final);
    }
    if (const char final = functionFinal(key)) {
        if (mods)
            return send("\x1b[1;" + QByteArray::number(modifierParameter(mods)) + final);
        // F1 to F4 send the SS3 form whatever the cursor-key mode is.
        return send(kEsc + 'O' + final);
    }
    if (const int number = tildeNumber(key)) {
        // Example: Control+F5 gives ESC [ 15 ; 5 ~, and a plain Delete gives ESC [ 3 ~.
        QByteArray bytes = "\x1b[" + QByteArray::number(number);
        if (mods)
            bytes += ';' + QByteArray::number(modifierParameter(mods));
        return send(bytes + '~');
    }

    // Alt sends ESC ahead of whatever the key sends otherwise, so Alt+Tab as passed here gives ESC
    // then TAB.
    const QByteArray prefix = alt ? kEsc : QByteArray();
    // Translates Qt key and mouse events into the bytes an xterm-style terminal expects, or into
    // actions the tab handles itself. translateKey drops lone modifier keys, then checks local
    // shortcuts (clipboard, scrolling, tabs, zoom) before encoding cursor, function and tilde
    // keys, special keys, control bytes and plain text, with Alt adding a leading ESC. encodeMouse
    // filters an event by the tracking mode, builds a button code from motion, wheel and modifier
    // bits, and writes it in the SGR or the one-byte-per-value form. Neither keeps state: the
    // modes the caller passes decide the output.
    switch (key) {
    case Qt::Key_Escape: return send(prefix + kEsc);
    case Qt::Key_Tab: return send(prefix + '\t');
    case Qt::Key_Backtab: return send(prefix + "\x1b[Z");
    // Control+Backspace sends BS (0x08), plain Backspace sends DEL (0x7F).
    case Qt::Key_Backspace: return send(prefix + (ctrl ? '\x08' : '\x7f'));
    case Qt::Key_Return:
    case Qt::Key_Enter: return send(prefix + '\r');
    default: break;
    }

    if (ctrl) {
        // A Control byte wins over the key's text: Control+[ sends 0x1B and Control+/ sends 0x1F.
        const int byte = controlByte(key);
        if (byte >= 0)
            return send(prefix + char(byte));
        // Control has no byte for this key: the key's own character, as xterm sends it.
        if (!text.isEmpty() && text.at(0) >= QLatin1Char(' '))
            return send(prefix + text.toUtf8());
        return {};
    }
    // Without Control the key's text goes out as UTF-8; an empty text leaves nothing to send and
    // so is ignored.
    return send(prefix + text.toUtf8());
}

QByteArray encodeMouse(const MouseReport &report, MouseEventKind kind, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers, int col, int row)
{
    const MouseTracking tracking = report.tracking;
    // A negative column or row, a position off the grid, is never reported.
    if (tracking == MouseTracking::None || col < 0 || row < 0)
        return {};

    int code = 0;
    switch (button) {
    case Qt::LeftButton: code = 0; break;
    case Qt::MiddleButton: code = 1; break;
    case Qt::RightButton: code = 2; break;
    // NoButton only matters for motion: presses and releases with no button are dropped below.
    case Qt::NoButton: code = 3; break;
    default: return {};
    }

    switch (kind) {
    case MouseEventKind::Press:
        if (button == Qt::NoButton)
            return {};
        break;
    case MouseEventKind::Release:
        if (tracking == MouseTracking::X10 || button == Qt::NoButton)
            return {};
        // Example: in the default encoding, releasing the right button reports code 3, not 2.
        if (report.encoding == MouseEncoding::Default)
            code = 3; // the old encoding does not say which button went up
        break;
    case MouseEventKind::Move:
        // X10 reports presses only and Vt200 presses and releases; Drag reports motion only with a
        // button held, while other tracking modes also report bare motion. Motion adds 32: a
        // left-button drag gives code 32, bare motion 35.
        if (tracking == MouseTracking::X10 || tracking == MouseTracking::Vt200)
            return {};
        if (tracking == MouseTracking::Drag && button == Qt::NoButton)
            return {};
        code += 32;
        break;
    case MouseEventKind::WheelUp:
    case MouseEventKind::WheelDown:
        if (tracking == MouseTracking::X10)
            return {};
        // The wheel replaces the button code: 64 for up, 65 for down, before any modifier bits.
        code = kind == MouseEventKind::WheelUp ? 64 : 65;
        break;
    }

    // X10 reports carry no modifier bits; elsewhere Shift adds 4, Alt 8 and Control 16, so
    // Control+left press gives 16.
    if (tracking != MouseTracking::X10) {
        if (modifiers & Qt::ShiftModifier)
            code += 4;
        if (modifiers & Qt::AltModifier)
            code += 8;
        if (modifiers & Qt::ControlModifier)
            code += 16;
    }

    if (report.encoding == MouseEncoding::Sgr) {
        // SGR keeps the real button on release and marks it with a lowercase m. Example: left
        // press at column 0, row 0 gives ESC [ < 0 ; 1 ; 1 M.
        const char final = kind == MouseEventKind::Release ? 'm' : 'M';
        return "\x1b[<" + QByteArray::number(code) + ';' + QByteArray::number(col + 1) + ';'
               + QByteArray::number(row + 1) + final;
    }
    // One byte per value, offset by 32: positions beyond column or row 223 cannot be told.
    if (col + 1 + 32 > 255 || row + 1 + 32 > 255)
        return {};
    // Example: a left press at column 9, row 4 gives ESC [ M followed by the bytes 32, 42 and 37.
    QByteArray bytes = QByteArrayLiteral("\x1b[M");
    bytes += char(32 + code);
    bytes += char(32 + col + 1);
    bytes += char(32 + row + 1);
    return bytes;
}

} // namespace TerminalKeys
