/*
 * Gives the terminal emulator's JavaScript, running in QuickJS, a native path for plain output
 * through a global BufferWriter object. Its write() writes printable ASCII, line feeds, carriage
 * returns and learnt SGR sequences straight into the cell arrays of the emulator's buffer lines.
 * It stops at the first unit it cannot handle and returns that index, so the emulator's own parser
 * goes on from there. remember() stores the pen that a sequence leads to from a given pen. A
 * Writer per object caches the text's units and the interned property names, and the class
 * finalizer releases them.
 */
#include "BufferWriter.h"

#include <quickjs.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// xterm's cell layout: three 32-bit words per cell (content with the width from bit 22, fg, bg).
constexpr uint32_t kWidthOne = 1u << 22;
// A cell whose width field is 0 and whose content bits are all zero is treated by write as the
// right half of a wide character.
constexpr uint32_t kHasContent = 0x3FFFFF;
// A bg flag that the native path does not handle: text printed under such a pen, and SGR sequences
// read from it, go back to the emulator.
constexpr uint32_t kHasExtended = 0x10000000;
constexpr uint32_t kColourBits = 0x3FFFFFF; // colour mode and value, as an erase keeps them
// Pens remembered before the table starts afresh (a flood meets a handful).
constexpr size_t kPenLimit = 512;
// Units that are not ASCII, as the writer sees them: never written here.
constexpr uint8_t kOther = 0x80;

// Allocated once per process and registered separately in each runtime.
JSClassID g_classId = 0;

// Attribute words arrive as JS numbers. Going through int64 keeps both negative int32 values and
// values above 2^31 as the same 32 bits: -1 and 4294967295 both give 0xFFFFFFFF.
uint32_t toBits(double value)
{
    return static_cast<uint32_t>(static_cast<int64_t>(value));
}

struct Pen
{
    double fg;
    double bg;
};

// The native state behind one BufferWriter object. It belongs to the context it was made in.
class Writer
{
public:
    explicit Writer(JSContext *context)
    {
        // Must stay in the order of the Atom enum, because m_atoms is indexed by its enumerators.
        // "_length" is Length, the ring's fill, and "length" is LineLength, a line's width.
        const char *names[] = {"parser", "buffer", "lines", "attr", "erase", "tracker", "cols", "wraps",
                               "joinState", "plain", "userScrolling", "lineFeeds", "trimmed", "scrolled", "x", "y",
                               "ybase", "ydisp", "scrollTop", "scrollBottom", "_array", "_startIndex", "_length",
                               "_maxLength", "fg", "bg", "start", "end", "precedingJoinState", "_data", "length",
                               "_combined", "_extendedAttrs", "isWrapped"};
        for (int i = 0; i < AtomCount; ++i)
            m_atoms[i] = JS_NewAtom(context, names[i]);
    }

    // Takes the runtime because the finalizer that calls it is given only the runtime.
    void release(JSRuntime *runtime)
    {
        for (JSAtom atom : m_atoms)
            JS_FreeAtomRT(runtime, atom);
        JS_FreeValueRT(runtime, m_text);
    }

    JSValue write(JSContext *context, JSValueConst text, int start, JSValueConst state);
    JSValue remember(JSContext *context, int argc, JSValueConst *argv);

private:
    enum Atom {
        Parser, BufferAtom, Lines, Attr, Erase, Tracker, Cols, Wraps, JoinState, Plain, UserScrolling,
        LineFeeds, Trimmed, Scrolled, X, Y, Ybase, Ydisp, ScrollTop, ScrollBottom, Array, StartIndex, Length,
        MaxLength, Fg, Bg, Start, End, PrecedingJoinState, Data, LineLength, Combined, ExtendedAttrs, IsWrapped,
        AtomCount
    };

    // The units of `text` (the same string as last time, most often), ASCII as it is and
    // anything else as kOther. False when the text cannot be read.
    bool load(JSContext *context, JSValueConst text)
    {
        if (JS_VALUE_GET_TAG(text) != JS_TAG_STRING)
            return false;
        // The same string as the last call, so m_units already holds its units and the conversion
        // is skipped. m_text holds a reference, so the pointer cannot be reused by another string
        // meanwhile.
        if (JS_VALUE_GET_TAG(m_text) == JS_TAG_STRING && JS_VALUE_GET_PTR(m_text) == JS_VALUE_GET_PTR(text))
            return true;
        size_t size = 0;
        // CESU-8: every UTF-16 unit of the string is one sequence of one to three bytes.
        const char *bytes = JS_ToCStringLen2(context, &size, text, 1);
        if (!bytes)
            return false;
        m_units.clear();
        m_units.reserve(size);
        // One unit per sequence: lead bytes from 0xE0 take three bytes and other non-ASCII leads
        // take two. A surrogate pair becomes two three-byte sequences and so two units. An index
        // into m_units therefore equals the string's UTF-16 index, which write returns.
        for (size_t i = 0; i < size;) {
            const auto c = static_cast<uint8_t>(bytes[i]);
            if (c < 0x80) {
                m_units.push_back(c);
                ++i;
            } else {
                m_units.push_back(kOther);
                i += c >= 0xE0 ? 3 : 2;
            }
        }
        JS_FreeCString(context, bytes);
        JS_FreeValue(context, m_text);
        m_text = JS_DupValue(context, text);
        return true;
    }

    // The sequence's bytes followed by the raw bytes of the fg and bg doubles, so one sequence
    // under two pens makes two entries.
    std::string penKey(size_t start, size_t end, double fg, double bg) const
    {
        std::string key(reinterpret_cast<const char *>(m_units.data()) + start, end - start);
        key.append(reinterpret_cast<const char *>(&fg), sizeof fg);
        key.append(reinterpret_cast<const char *>(&bg), sizeof bg);
        return key;
    }

    JSAtom m_atoms[AtomCount];
    JSValue m_text = JS_UNDEFINED;
    // The current text with one byte per UTF-16 unit.
    std::vector<uint8_t> m_units;
    // Keyed by sequence and starting pen; the value is the pen that results.
    std::unordered_map<std::string, Pen> m_pens;
};

double number(JSContext *context, JSValueConst object, JSAtom atom)
{
    JSValue value = JS_GetProperty(context, object, atom);
    double out = 0;
    JS_ToFloat64(context, &out, value);
    JS_FreeValue(context, value);
    return out;
}

// JS truthiness; an exception, which JS_ToBool reports as -1, reads as false.
bool boolean(JSContext *context, JSValueConst object, JSAtom atom)
{
    JSValue value = JS_GetProperty(context, object, atom);
    const bool out = JS_ToBool(context, value) > 0;
    JS_FreeValue(context, value);
    return out;
}

void setNumber(JSContext *context, JSValueConst object, JSAtom atom, double value)
{
    JS_SetProperty(context, object, atom, JS_NewFloat64(context, value));
}

// Reads every field it needs from state once, works on locals, and writes all of them back at the
// end. The returned index is the first unit not handled, and equals start when nothing was done.
// state has to carry the emulator's buffer, its line ring, the current and erase pens, the dirty
// tracker and the parser, under the names in the constructor.
JSValue Writer::write(JSContext *context, JSValueConst text, int start, JSValueConst state)
{
    // Nothing is read or written, and the emulator parses the whole text from start.
    if (!load(context, text) || start < 0)
        return JS_NewInt32(context, start);
    const JSAtom *a = m_atoms;
    JSValue buffer = JS_GetProperty(context, state, a[BufferAtom]);
    JSValue lines = JS_GetProperty(context, state, a[Lines]);
    JSValue attr = JS_GetProperty(context, state, a[Attr]);
    JSValue erase = JS_GetProperty(context, state, a[Erase]);
    JSValue tracker = JS_GetProperty(context, state, a[Tracker]);
    JSValue parser = JS_GetProperty(context, state, a[Parser]);
    JSValue array = JS_GetProperty(context, lines, a[Array]);

    const int cols = int(number(context, state, a[Cols]));
    const bool wraps = boolean(context, state, a[Wraps]);
    const bool plain = boolean(context, state, a[Plain]);
    const bool userScrolling = boolean(context, state, a[UserScrolling]);
    const double joinState = number(context, state, a[JoinState]);
    int x = int(number(context, buffer, a[X]));
    int y = int(number(context, buffer, a[Y]));
    int ybase = int(number(context, buffer, a[Ybase]));
    int ydisp = int(number(context, buffer, a[Ydisp]));
    const int scrollTop = int(number(context, buffer, a[ScrollTop]));
    const int scrollBottom = int(number(context, buffer, a[ScrollBottom]));
    int startIndex = int(number(context, lines, a[StartIndex]));
    int length = int(number(context, lines, a[Length]));
    const int maxLength = int(number(context, lines, a[MaxLength]));
    double fg = number(context, attr, a[Fg]);
    double bg = number(context, attr, a[Bg]);
    const uint32_t eraseFg = toBits(number(context, erase, a[Fg]));
    const double eraseBgBefore = number(context, erase, a[Bg]);
    // Kept signed because it is written back with JS_NewInt32.
    int32_t eraseBg = int32_t(toBits(eraseBgBefore));
    bool erased = false;
    int dirtyStart = int(number(context, tracker, a[Start]));
    int dirtyEnd = int(number(context, tracker, a[End]));
    bool joinChanged = false;
    double join = 0;
    int lineFeeds = 0;
    int trimmed = 0;
    bool scrolled = false;

    // Widens the tracker's dirty row range towards row.
    const auto markDirty = [&](int row) {
        if (row < dirtyStart)
            dirtyStart = row;
        else if (row > dirtyEnd)
            dirtyEnd = row;
    };
    // The cells of a buffer line, when they are as many as the screen's columns.
    const auto cellsOf = [&](JSValueConst line) -> uint32_t * {
        JSValue data = JS_GetProperty(context, line, a[Data]);
        size_t offset = 0;
        size_t bytes = 0;
        size_t element = 0;
        JSValue arrayBuffer = JS_GetTypedArrayBuffer(context, data, &offset, &bytes, &element);
        JS_FreeValue(context, data);
        // A value that is not a typed array throws. The exception is cleared so the script never
        // sees it, and the caller falls back to the emulator.
        if (JS_IsException(arrayBuffer)) {
            JS_FreeValue(context, JS_GetException(context));
            return nullptr;
        }
        size_t size = 0;
        uint8_t *base = JS_GetArrayBuffer(context, &size, arrayBuffer);
        JS_FreeValue(context, arrayBuffer);
        // Null unless the data are 32-bit words, three per column for cols columns, and the line's
        // width equals cols. A line of another width is left to the emulator.
        if (!base || element != 4 || bytes < size_t(cols) * 12 || number(context, line, a[LineLength]) != cols)
            return nullptr;
        return reinterpret_cast<uint32_t *>(base + offset);
    };
    uint32_t *cells = nullptr; // of the cursor's line, once looked up
    // The buffer is a ring: the row is at (startIndex + ybase + y) % maxLength, so 990, 20 and 5
    // with maxLength 1000 give slot 15. The line is looked up on first use and the pointer kept
    // until a line feed moves y.
    const auto row = [&]() -> uint32_t * {
        if (!cells) {
            JSValue line = JS_GetPropertyUint32(context, array, uint32_t((startIndex + ybase + y) % maxLength));
            cells = cellsOf(line);
            JS_FreeValue(context, line);
        }
        return cells;
    };
    // The cells of a blank line in the erase colours, as the emulator's scroll makes one.
    const auto fill = [&](uint32_t *target) {
        // The erase background takes the current pen's colour bits and keeps its own other bits.
        // The result is written back at the end only because erased is set.
        eraseBg = int32_t((uint32_t(eraseBg) & ~kColourBits) | (toBits(bg) & kColourBits));
        erased = true;
        for (int c = 0; c < cols; ++c) {
            target[c * 3] = kWidthOne;
            target[c * 3 + 1] = eraseFg;
            target[c * 3 + 2] = uint32_t(eraseBg);
        }
    };
    // The emulator's line feed (or wrap, `wrapped`): down a row on the screen, or at the bottom of
    // a buffer without a scroll region a new last line: a blank one added while the buffer has
    // room, the oldest one recycled once it is full. False where the emulator must do it.
    const auto lineFeed = [&](bool wrapped) {
        // With no ring at all there is nowhere to write.
        if (maxLength <= 0)
            return false;
        // Above the bottom of the scroll region the cursor just moves down. The next line must
        // already exist; it is only marked as wrapped or not, and a missing line gives the step
        // back to the emulator.
        if (y < scrollBottom) {
            JSValue line = JS_GetPropertyUint32(context, array, uint32_t((startIndex + ybase + y + 1) % maxLength));
            const bool found = JS_IsObject(line);
            if (found)
                JS_SetProperty(context, line, a[IsWrapped], JS_NewBool(context, wrapped));
            JS_FreeValue(context, line);
            if (!found)
                return false;
            ++y;
            cells = nullptr;
            return true;
        }
        // Only the plain case is done here: the cursor on the bottom row, no scroll region below
        // the top, the user not scrolled back, and the cursor on the buffer's last line.
        if (y != scrollBottom || scrollTop != 0 || userScrolling || ybase + y != length - 1)
            return false;
        if (length < maxLength) {
            // A new line of the last line's kind, with what the emulator's constructor gives it
            // (in its order), made blank: the emulator pushes a copy of a blank line.
            JSValue last = JS_GetPropertyUint32(context, array, uint32_t((startIndex + length - 1) % maxLength));
            JSValue proto = JS_IsObject(last) ? JS_GetPrototype(context, last) : JS_UNDEFINED;
            JS_FreeValue(context, last);
            if (!JS_IsObject(proto)) {
                JS_FreeValue(context, proto);
                return false;
            }
            JSValue size = JS_NewInt32(context, cols * 3);
            // Zeroed words, three per column, which fill then makes blank.
            JSValue data = JS_NewTypedArray(context, 1, &size, JS_TYPED_ARRAY_UINT32);
            if (JS_IsException(data)) {
                JS_FreeValue(context, JS_GetException(context));
                JS_FreeValue(context, proto);
                return false;
            }
            JSValue line = JS_NewObjectProto(context, proto);
            JS_FreeValue(context, proto);
            JS_SetProperty(context, line, a[IsWrapped], JS_NewBool(context, wrapped));
            JS_SetProperty(context, line, a[Combined], JS_NewObject(context));
            JS_SetProperty(context, line, a[ExtendedAttrs], JS_NewObject(context));
            JS_SetProperty(context, line, a[Data], data);
            JS_SetProperty(context, line, a[LineLength], JS_NewInt32(context, cols));
            uint32_t *target = cellsOf(line);
            if (!target) {
                JS_FreeValue(context, line);
                return false;
            }
            fill(target);
            // The new line goes into the slot after the last one; ybase moves with it so the
            // cursor stays on the bottom row.
            JS_SetPropertyUint32(context, array, uint32_t((startIndex + length) % maxLength), line);
            ++length;
            ++ybase;
            cells = target;
        } else {
            // A full ring: the oldest line, at startIndex, is blanked and becomes the newest by
            // moving startIndex past it, so 999 with maxLength 1000 becomes 0. length and ybase
            // stay the same, and trimmed tells the script how many lines fell off.
            JSValue line = JS_GetPropertyUint32(context, array, uint32_t(startIndex));
            uint32_t *target = cellsOf(line);
            if (!target) {
                JS_FreeValue(context, line);
                return false;
            }
            fill(target);
            JS_SetProperty(context, line, a[Combined], JS_NewObject(context));
            JS_SetProperty(context, line, a[ExtendedAttrs], JS_NewObject(context));
            JS_SetProperty(context, line, a[IsWrapped], JS_NewBool(context, wrapped));
            JS_FreeValue(context, line);
            startIndex = (startIndex + 1) % maxLength;
            ++trimmed;
            cells = target;
        }
        scrolled = true;
        // After a scroll the view follows the bottom, which is allowed because userScrolling was
        // checked above.
        ydisp = ybase;
        return true;
    };

    const uint8_t *units = m_units.data();
    const int n = int(m_units.size());
    int i = start;
    // Each branch either consumes units and loops, or breaks and leaves i at the first unit for
    // the emulator.
    while (i < n) {
        const uint8_t c = units[i];
        // Printable ASCII, 0x20 to 0x7E, is only written while the state says plain and the pen
        // has no extended flag.
        if (c >= 0x20 && c < 0x7F) {
            const uint32_t bgBits = toBits(bg);
            if (!plain || (bgBits & kHasExtended))
                break;
            // x equals cols only after printing into the last column, which is the pending wrap.
            // With wrapping off, the emulator decides what happens.
            if (x >= cols) {
                // Wraps onto a new line, as the emulator's print does.
                if (!wraps)
                    break;
                markDirty(y);
                if (!lineFeed(true))
                    break;
                x = 0;
            }
            uint32_t *line = row();
            if (!line)
                break;
            markDirty(y);
            const uint32_t fgBits = toBits(fg);
            // Writing over the right half of a wide character blanks its left half.
            if (x > 0 && (line[(x - 1) * 3] >> 22) == 2) {
                line[(x - 1) * 3] = kWidthOne;
                line[(x - 1) * 3 + 1] = fgBits;
                line[(x - 1) * 3 + 2] = bgBits;
            }
            uint32_t *cell = line + x * 3;
            // Writes the whole printable run on this line at once and stops at the line's end or
            // at the first other unit. The outer loop then wraps.
            do {
                cell[0] = units[i] | kWidthOne;
                cell[1] = fgBits;
                cell[2] = bgBits;
                cell += 3;
                ++x;
                ++i;
            } while (i < n && x < cols && units[i] >= 0x20 && units[i] < 0x7F);
            // After printing, the parser's preceding join state becomes the state's joinState.
            // Line feed, carriage return and SGR set it to 0.
            joinChanged = true;
            join = joinState;
            // The right half of a wide character whose left half was just overwritten becomes a
            // blank.
            if (x < cols && (line[x * 3] >> 22) == 0 && !(line[x * 3] & kHasContent)) {
                line[x * 3] = kWidthOne;
                line[x * 3 + 1] = fgBits;
                line[x * 3 + 2] = bgBits;
            }
            markDirty(y);
        } else if (c == '\n') {
            markDirty(y);
            if (!lineFeed(false))
                break;
            // A line feed from the pending-wrap column leaves the cursor on the last column: with
            // 80 columns, x goes from 80 to 79.
            if (x >= cols)
                --x;
            markDirty(y);
            ++lineFeeds;
            joinChanged = true;
            join = 0;
            ++i;
        } else if (c == '\r') {
            x = 0;
            joinChanged = true;
            join = 0;
            ++i;
        } else if (c == 0x1B) {
            // ESC [ digits ; : m, for a pen the table knows.
            if (!plain || i + 1 >= n || units[i + 1] != '[' || (toBits(bg) & kHasExtended))
                break;
            // '0' to ';' takes in digits, ':' and ';', so "ESC [ 1 ; 32 m" stops at the 'm'.
            int end = i + 2;
            while (end < n && units[end] >= '0' && units[end] <= ';')
                ++end;
            if (end >= n || units[end] != 'm')
                break;
            // Only a sequence that remember() stored for this exact pen is applied; any other SGR,
            // even a valid one, goes to the emulator.
            const auto known = m_pens.find(penKey(size_t(i), size_t(end + 1), fg, bg));
            if (known == m_pens.end())
                break;
            fg = known->second.fg;
            bg = known->second.bg;
            joinChanged = true;
            join = 0;
            i = end + 1;
        } else {
            break;
        }
    }

    // The write-back runs even when nothing was handled, with the values just read.
    setNumber(context, buffer, a[X], x);
    setNumber(context, buffer, a[Y], y);
    setNumber(context, buffer, a[Ybase], ybase);
    setNumber(context, buffer, a[Ydisp], ydisp);
    setNumber(context, lines, a[StartIndex], startIndex);
    setNumber(context, lines, a[Length], length);
    setNumber(context, attr, a[Fg], fg);
    setNumber(context, attr, a[Bg], bg);
    if (erased)
        JS_SetProperty(context, erase, a[Bg], JS_NewInt32(context, eraseBg));
    setNumber(context, tracker, a[Start], dirtyStart);
    setNumber(context, tracker, a[End], dirtyEnd);
    if (joinChanged)
        setNumber(context, parser, a[PrecedingJoinState], join);
    // Counts for this call only; the script reads them after each write.
    setNumber(context, state, a[LineFeeds], lineFeeds);
    setNumber(context, state, a[Trimmed], trimmed);
    JS_SetProperty(context, state, a[Scrolled], JS_NewBool(context, scrolled));

    // Frees the references taken above. No cell pointer is used past this point.
    for (JSValue value : {buffer, lines, attr, erase, tracker, parser, array})
        JS_FreeValue(context, value);
    return JS_NewInt32(context, i);
}

// argv holds the text, the start and end of the sequence in it, the pen's fg and bg before the
// sequence, and its fg and bg after. A range outside the text is ignored.
JSValue Writer::remember(JSContext *context, int argc, JSValueConst *argv)
{
    if (argc < 7 || !load(context, argv[0]))
        return JS_UNDEFINED;
    int32_t start = 0;
    int32_t end = 0;
    double values[4] = {};
    JS_ToInt32(context, &start, argv[1]);
    JS_ToInt32(context, &end, argv[2]);
    for (int k = 0; k < 4; ++k)
        JS_ToFloat64(context, &values[k], argv[3 + k]);
    if (start < 0 || end <= start || size_t(end) > m_units.size())
        return JS_UNDEFINED;
    if (m_pens.size() >= kPenLimit)
        m_pens.clear();
    m_pens[penKey(size_t(start), size_t(end), values[0], values[1])] = Pen{values[2], values[3]};
    return JS_UNDEFINED;
}

Writer *writerOf(JSValueConst object)
{
    // Null when object is not of this class.
    return static_cast<Writer *>(JS_GetOpaque(object, g_classId));
}

JSValue jsWrite(JSContext *context, JSValueConst self, int argc, JSValueConst *argv)
{
    Writer *writer = writerOf(self);
    int32_t start = 0;
    // Only start is checked here; the text and state are checked by write itself.
    if (argc < 3 || !writer || JS_ToInt32(context, &start, argv[1]) < 0)
        return JS_ThrowTypeError(context, "BufferWriter.write(text, start, state)");
    return writer->write(context, argv[0], start, argv[2]);
}

JSValue jsRemember(JSContext *context, JSValueConst self, int argc, JSValueConst *argv)
{
    Writer *writer = writerOf(self);
    if (!writer)
        return JS_ThrowTypeError(context, "BufferWriter.remember");
    return writer->remember(context, argc, argv);
}

void finalize(JSRuntime *runtime, JSValue object)
{
    if (Writer *writer = writerOf(object)) {
        writer->release(runtime);
        delete writer;
    }
}

const JSCFunctionListEntry kFunctions[] = {
    JS_CFUNC_DEF("write", 3, jsWrite),
    JS_CFUNC_DEF("remember", 7, jsRemember),
};

} // namespace

// Each call makes a new Writer, owned by the JS object and deleted by the finalizer when that
// object is collected.
void BufferWriter::install(JSContext *context)
{
    JSRuntime *runtime = JS_GetRuntime(context);
    // One class id for every runtime; each emulator's thread registers the class in its own.
    static std::once_flag allocated;
    // call_once lets emulator threads that start together share one id.
    std::call_once(allocated, [] { JS_NewClassID(&g_classId); });
    // A class is registered per runtime, so each new runtime needs it once.
    if (!JS_IsRegisteredClass(runtime, g_classId)) {
        JSClassDef definition{};
        definition.class_name = "BufferWriter";
        definition.finalizer = finalize;
        JS_NewClass(runtime, g_classId, &definition);
    }
    JSValue object = JS_NewObjectClass(context, int(g_classId));
    JS_SetOpaque(object, new Writer(context));
    JS_SetPropertyFunctionList(context, object, kFunctions, int(sizeof(kFunctions) / sizeof(kFunctions[0])));
    JSValue global = JS_GetGlobalObject(context);
    // The global object takes over the reference to object, so only global is freed.
    JS_SetPropertyStr(context, global, "BufferWriter", object);
    JS_FreeValue(context, global);
}
