// The grid under any sequence of the engine's change messages: rows of runs (any numbers, any
// text with the cell markers), lines dropped from the top, the buffer cut short, a reset, and
// the viewport read back. Every row read back has the grid's width.
#include "ScreenGrid.h"

#include <QJsonArray>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <iterator>

namespace {

// Builds up to 64 UTF-16 units. Each unit is either one of the grid's markers or fixed units, or
// any 16-bit value, so malformed sequences and stray markers reach the grid.
QString fuzzText(FuzzedDataProvider &input)
{
    static const char16_t special[] = {ScreenGrid::kEmptyMarker, ScreenGrid::kContinuationMarker,
                                       ScreenGrid::kClusterOpen, ScreenGrid::kClusterClose,
                                       0xD83D, 0xDE00, 0x0301, u'A', u' ', 0x4E2D};
    QString text;
    const int length = input.ConsumeIntegralInRange(0, 64);
    // Stops once the data is used up, so the text can be shorter than length rather than padded
    // with the provider's default values.
    for (int i = 0; i < length && input.remaining_bytes() > 0; ++i) {
        if (input.ConsumeBool())
            text += QChar(special[input.ConsumeIntegralInRange<size_t>(0, std::size(special) - 1)]);
        else
            text += QChar(input.ConsumeIntegral<char16_t>());
    }
    return text;
}

// Gives a run's numeric field as an integer, any double or text, so setRuns sees both wrong types
// and out-of-range values.
QJsonValue fuzzNumber(FuzzedDataProvider &input)
{
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
        return double(input.ConsumeIntegral<quint32>());
    case 1:
        return input.ConsumeFloatingPoint<double>();
    default:
        return fuzzText(input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    ScreenGrid grid;
    // Both sizes may be zero, so a grid with no columns or rows is exercised too.
    grid.reset(input.ConsumeIntegralInRange(0, 300), input.ConsumeIntegralInRange(0, 100));
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0: {
            QJsonArray runs;
            const int count = input.ConsumeIntegralInRange(0, 20);
            // The array is flat, in groups of number, number, text: a count of 2 gives six
            // elements.
            for (int i = 0; i < count; ++i) {
                runs.append(fuzzNumber(input));
                runs.append(fuzzNumber(input));
                runs.append(fuzzText(input));
            }
            // Row indexes run from -2 to 2000, so negative rows and rows past any size are tried.
            grid.setRuns(input.ConsumeIntegralInRange(-2, 2000), runs);
            break;
        }
        case 1:
            grid.dropFront(input.ConsumeIntegralInRange(-2, 3000));
            break;
        case 2:
            grid.truncate(input.ConsumeIntegralInRange(-2, 3000));
            break;
        case 3:
            grid.reset(input.ConsumeIntegralInRange(0, 300), input.ConsumeIntegralInRange(0, 100));
            break;
        default: {
            // The start row may be negative or past the end, and the row count may be zero.
            const TermLines rows = grid.viewport(input.ConsumeIntegralInRange(-50, 3000), input.ConsumeIntegralInRange(0, 200));
            for (const TermRow &row : rows) {
                // Aborting turns a row of the wrong width into a crash the fuzzer records.
                if (row.cells.size() != grid.cols())
                    std::abort();
            }
            break;
        }
        }
    }
    return 0;
}
