#pragma once

#include <QByteArray>
#include <QString>
#include <Qt>

// The terminal's whole keyboard and mouse table: what a key press or a mouse event means,
// either a local action or the bytes the server gets. Follows xterm as GNOME Terminal and
// Konsole do: Control and Alt combinations go to the server (Alt as an ESC prefix), copy and
// paste live on Control+Shift. Pure functions, no state; used by TerminalWidget.
namespace TerminalKeys {

enum class Action {
    Ignore,    // not a key of the terminal (a lone modifier, an unknown key without text)
    Send,      // bytes for the server
    Copy,
    Paste,
    SelectAll,
    Find,
    ScrollPageUp,   // local scrolling of the history
    ScrollPageDown,
    ScrollToTop,
    ScrollToBottom,
    ZoomIn,         // the terminal's font, for this terminal
    ZoomOut,
    ZoomReset,
    PreviousTab,    // for the main window
    NextTab,
    MoveTabLeft,
    MoveTabRight,
    NewTab,
    CloseTab,
};

struct KeyResult
{
    Action action = Action::Ignore;
    QByteArray bytes;
};

// Modes the running program set in the emulator that change what keys send.
struct KeyModes
{
    bool applicationCursorKeys = false; // DECCKM: arrows, Home and End as ESC O x
};

KeyResult translateKey(int key, Qt::KeyboardModifiers modifiers, const QString &text, const KeyModes &modes);

// Mouse reporting a program asked for (xterm's modes 9, 1000, 1002, 1003 with encoding 1006).
enum class MouseTracking { None, X10, Vt200, Drag, Any };
enum class MouseEncoding { Default, Sgr };

enum class MouseEventKind { Press, Release, Move, WheelUp, WheelDown };

struct MouseReport
{
    MouseTracking tracking = MouseTracking::None;
    MouseEncoding encoding = MouseEncoding::Default;
};

// Bytes reporting one mouse event at a zero-based cell; empty when the mode does not report it.
// `button` is the button pressed or released, or for a move the one held (Qt::NoButton if none).
QByteArray encodeMouse(const MouseReport &report, MouseEventKind kind, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers, int col, int row);

} // namespace TerminalKeys
