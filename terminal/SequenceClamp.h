#pragma once

#include <QString>
#include <QVector>

// Cuts the counts of control sequences in remote output down to what can still change the
// screen before the emulator sees them: the emulator loops as often as a count says, so one
// "ESC[2147483647S" would keep it busy for hours. Scrolls, insertions, deletions and cursor
// moves are limited to the rows or columns, a repeat of the preceding character to a full
// screen (keeping where the cursor ends up). Everything else passes unchanged.
//
// It follows the stream as the emulator's parser does, so a sequence split across pieces is
// held back until its final character arrives. Digits are kept as the values they stand for
// (as the emulator reads them), so a held sequence stays small however long it grows.
class SequenceClamp
{
public:
    // The text to hand to the emulator in place of `text`, for a screen of the given size.
    QString apply(const QString &text, int rows, int cols);
    // An unfinished control sequence is held back: text that follows continues it.
    bool holdsSequence() const
    {
        return m_state == State::Escape || m_state == State::Csi || m_state == State::CsiIgnore;
    }

private:
    enum class State { Ground, Escape, EscapeIntermediate, Csi, CsiIgnore };

    // One numeric field of a sequence: a parameter, or a sub-parameter after ':'.
    struct Field
    {
        qint64 value = -1; // no digits
        bool sub = false;
    };

    void beginSequence(const QString &introducer);
    void addCsiCharacter(char16_t c);
    QString finishSequence(char16_t final, int rows, int cols) const;
    int limitFor(int param, char16_t final, int rows, int cols) const;

    State m_state = State::Ground;
    // The sequence held back: how it was introduced, its prefix, fields and intermediates.
    QString m_introducer;
    QChar m_prefix;
    QVector<Field> m_fields;
    int m_params = 0;
    int m_subParams = 0;
    bool m_rejectFields = false; // the emulator takes no further fields of this sequence
    bool m_rejectDigits = false; // nor the digits of the current sub-parameter
    QString m_intermediates;
};
