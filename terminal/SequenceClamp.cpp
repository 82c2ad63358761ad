#include "SequenceClamp.h"

#include <algorithm>

namespace {

constexpr char16_t kEsc = 0x1b;
constexpr char16_t kCan = 0x18;
constexpr char16_t kSub = 0x1a;
constexpr char16_t kCsi = 0x9b; // the 8-bit form of ESC [

// What the emulator's parser keeps of a sequence's fields; it saturates values the same way.
constexpr qint64 kMaxValue = 0x7FFFFFFF;
constexpr int kMaxParams = 32;
constexpr int kMaxSubParams = 32;
// The emulator matches no sequence with more intermediates than this.
constexpr int kMaxIntermediates = 3;

bool isExecuted(char16_t c)
{
    // C0 controls run where they stand, even inside a sequence.
    return c < 0x20 && c != kEsc && c != kCan && c != kSub;
}

// Where "ESC [ fields m" starting at `at` ends, if it is whole before `n` and the emulator takes
// all of its fields as written (no more fields or sub-parameters than it keeps, no value past
// its limit); `at` otherwise.
qsizetype sgrEnd(const char16_t *data, qsizetype at, qsizetype n)
{
    if (at + 2 >= n || data[at + 1] != u'[')
        return at;
    int params = 1;
    int subParams = 0;
    int digits = 0;
    for (qsizetype i = at + 2; i < n; ++i) {
        const char16_t c = data[i];
        if (c >= u'0' && c <= u'9') {
            if (++digits > 9)
                return at;
        } else if (c == u';') {
            if (++params > kMaxParams)
                return at;
            digits = 0;
        } else if (c == u':') {
            if (++subParams > kMaxSubParams)
                return at;
            digits = 0;
        } else {
            return c == u'm' ? i + 1 : at;
        }
    }
    return at;
}

} // namespace

QString SequenceClamp::apply(const QString &text, int rows, int cols)
{
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    if (m_state == State::Ground && !text.contains(QChar(kEsc)) && !text.contains(QChar(kCsi)))
        return text;

    const char16_t *data = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    QString out;
    out.reserve(n);
    qsizetype runStart = 0; // start of the text not yet copied, in Ground and the escape states
    const auto flushRun = [&](qsizetype end) {
        if (end > runStart)
            out.append(QStringView(data + runStart, end - runStart));
        runStart = end;
    };

    for (qsizetype i = 0; i < n;) {
        const char16_t c = data[i];
        switch (m_state) {
        case State::Ground:
        case State::EscapeIntermediate:
            if (c == kEsc && m_state == State::Ground) {
                // Colours and attributes, the bulk of coloured output, have no count to cut: one
                // whole in this piece stays in the run as it is.
                const qsizetype end = sgrEnd(data, i, n);
                if (end > i) {
                    i = end;
                    break;
                }
            }
            if (c == kEsc) {
                // Held until we know whether a CSI follows.
                flushRun(i);
                runStart = i + 1;
                m_state = State::Escape;
            } else if (c == kCsi) {
                flushRun(i);
                runStart = i + 1;
                beginSequence(QString(QChar(kCsi)));
            } else if (m_state == State::EscapeIntermediate && !(c >= 0x20 && c <= 0x2f) && !isExecuted(c)) {
                m_state = State::Ground;
            }
            ++i;
            break;
        case State::Escape:
            if (c == u'[') {
                flushRun(i);
                runStart = i + 1;
                beginSequence(QStringLiteral("\x1b["));
                ++i;
            } else if (isExecuted(c)) {
                ++i;
            } else {
                // Not a CSI: the held ESC goes out in front of what follows it.
                flushRun(i);
                out.append(QChar(kEsc));
                if (c == kEsc) {
                    runStart = i + 1;
                    ++i;
                } else {
                    m_state = c >= 0x20 && c <= 0x2f ? State::EscapeIntermediate : State::Ground;
                    if (m_state == State::EscapeIntermediate || c != kCsi)
                        ++i; // a CSI is looked at again in Ground
                }
            }
            break;
        case State::Csi:
        case State::CsiIgnore:
            if (isExecuted(c)) {
                out.append(QChar(c));
            } else if (c == kEsc) {
                m_state = State::Escape; // abandons the sequence
            } else if (c == kCan || c == kSub) {
                out.append(QChar(c));
                m_state = State::Ground;
            } else if (c >= 0x80 && c <= 0x9f) {
                m_state = State::Ground; // abandons it; the C1 control acts from Ground
                runStart = i;
                continue;
            } else if (c >= 0xa0) {
                // The emulator would give up on the sequence and swallow this character.
                m_state = State::Ground;
            } else if (c >= 0x40 && c <= 0x7e) {
                if (m_state == State::Csi)
                    out.append(finishSequence(c, rows, cols));
                m_state = State::Ground;
            } else if (c != 0x7f && m_state == State::Csi) {
                addCsiCharacter(c);
            }
            ++i;
            runStart = i;
            break;
        }
    }
    if (m_state == State::Ground || m_state == State::EscapeIntermediate || m_state == State::Escape) {
        if (runStart == 0 && out.isEmpty() && m_state != State::Escape)
            return text; // nothing cut or held
        flushRun(n);
    }
    return out;
}

void SequenceClamp::beginSequence(const QString &introducer)
{
    m_state = State::Csi;
    m_introducer = introducer;
    m_prefix = QChar();
    m_fields = {Field()};
    m_params = 1;
    m_subParams = 0;
    m_rejectFields = false;
    m_rejectDigits = false;
    m_intermediates.clear();
}

void SequenceClamp::addCsiCharacter(char16_t c)
{
    const bool fieldCharacter = c >= u'0' && c <= u';';
    if (!m_intermediates.isEmpty() && c >= 0x30) {
        m_state = State::CsiIgnore;
        return;
    }
    if (c >= 0x20 && c <= 0x2f) {
        if (m_intermediates.size() >= kMaxIntermediates)
            m_state = State::CsiIgnore;
        else
            m_intermediates.append(QChar(c));
        return;
    }
    if (!fieldCharacter) { // one of < = > ?
        const bool atStart = m_prefix.isNull() && m_fields.size() == 1 && m_fields.front().value < 0;
        if (atStart)
            m_prefix = QChar(c);
        else
            m_state = State::CsiIgnore;
        return;
    }
    if (m_rejectFields)
        return;
    if (c == u';') {
        if (m_params >= kMaxParams) {
            m_rejectFields = true;
            return;
        }
        m_fields.append(Field());
        ++m_params;
        m_rejectDigits = false;
    } else if (c == u':') {
        // Past its limit the emulator drops a sub-parameter with its digits; so do we.
        m_rejectDigits = m_subParams >= kMaxSubParams;
        if (m_rejectDigits)
            return;
        Field field;
        field.sub = true;
        m_fields.append(field);
        ++m_subParams;
    } else if (!m_rejectDigits) {
        Field &field = m_fields.last();
        const int digit = c - u'0';
        field.value = field.value < 0 ? digit : std::min(field.value * 10 + digit, kMaxValue);
    }
}

int SequenceClamp::limitFor(int param, char16_t final, int rows, int cols) const
{
    if (!m_prefix.isNull())
        return 0;
    if (m_intermediates == QLatin1String(" "))
        return param == 0 && (final == u'@' || final == u'A') ? cols : 0; // shift left, right
    if (m_intermediates == QLatin1String("'"))
        return param == 0 && (final == u'}' || final == u'~') ? cols : 0; // insert, delete columns
    if (!m_intermediates.isEmpty())
        return 0;
    switch (final) {
    case u'@': case u'C': case u'D': case u'G': case u'I': case u'P': case u'X': case u'Z': case u'`': case u'a':
        return param == 0 ? cols : 0;
    case u'A': case u'B': case u'E': case u'F': case u'L': case u'M': case u'S': case u'T': case u'd': case u'e':
        return param == 0 ? rows : 0;
    case u'H': case u'f':
        return param == 0 ? rows : param == 1 ? cols : 0;
    case u'r':
        return param < 2 ? rows : 0;
    default:
        return 0;
    }
}

QString SequenceClamp::finishSequence(char16_t final, int rows, int cols) const
{
    QString out = m_introducer;
    if (!m_prefix.isNull())
        out.append(m_prefix);
    int param = -1;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const Field &field = m_fields.at(i);
        if (i > 0)
            out.append(field.sub ? u':' : u';');
        if (!field.sub)
            ++param;
        if (field.value < 0)
            continue;
        qint64 value = field.value;
        if (!field.sub && final == u'b' && param == 0 && m_prefix.isNull() && m_intermediates.isEmpty()) {
            // A repeat past a full screen only moves the cursor on: keep where it ends up, for
            // narrow and for wide characters (odd widths fit (cols - 1) / 2 of them per row).
            const qint64 screen = qint64(rows) * cols;
            const qint64 period = cols % 2 == 0 ? cols : std::max<qint64>(1, qint64(cols) * (cols - 1) / 2);
            if (value > screen + period)
                value = screen + (value - screen) % period;
        } else if (!field.sub) {
            const int limit = limitFor(param, final, rows, cols);
            if (limit > 0)
                value = std::min<qint64>(value, limit);
        }
        out.append(QString::number(value));
    }
    out.append(m_intermediates);
    out.append(QChar(final));
    return out;
}
