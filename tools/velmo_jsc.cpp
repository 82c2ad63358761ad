// Build step: compiles one terminal script to QuickJS bytecode, so that a new tab reads the
// compiled functions instead of parsing the emulator bundle again (parsing it is most of an
// engine's start and leaves the parser's garbage in the tab's heap).
//
// Usage: velmo_jsc <script> <name> <output>
// <name> is the file name the functions carry (the script's resource path). The output is
// TerminalScripts' compiled form: its magic, the SHA-256 of the script followed by the
// bytecode, then the bytecode; a tab uses it only when both still match.
#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

#include "quickjs.h"

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <script> <name> <output>\n", argv[0]);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "velmo_jsc: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray source = input.readAll();

    JSRuntime *runtime = JS_NewRuntime();
    // Function source text is only for Function.prototype.toString, which no script uses.
    JS_SetStripInfo(runtime, JS_STRIP_SOURCE);
    JSContext *context = JS_NewContext(runtime);
    JSValue function = JS_Eval(context, source.constData(), size_t(source.size()), argv[2],
                               JS_EVAL_TYPE_GLOBAL | JS_EVAL_FLAG_COMPILE_ONLY);
    int status = 1;
    if (JS_IsException(function)) {
        JSValue exception = JS_GetException(context);
        const char *text = JS_ToCString(context, exception);
        std::fprintf(stderr, "velmo_jsc: %s: %s\n", argv[1], text ? text : "compile error");
        JS_FreeCString(context, text);
        JS_FreeValue(context, exception);
    } else {
        size_t size = 0;
        uint8_t *bytes = JS_WriteObject(context, &size, function, JS_WRITE_OBJ_BYTECODE);
        JS_FreeValue(context, function);
        if (bytes) {
            const QByteArray bytecode(reinterpret_cast<const char *>(bytes), qsizetype(size));
            js_free(context, bytes);
            QSaveFile output(QString::fromLocal8Bit(argv[3]));
            if (output.open(QIODevice::WriteOnly)) {
                output.write("VJSC1");
                output.write(QCryptographicHash::hash(source + bytecode, QCryptographicHash::Sha256));
                output.write(bytecode);
                if (output.commit())
                    status = 0;
            }
            if (status != 0)
                std::fprintf(stderr, "velmo_jsc: cannot write %s\n", argv[3]);
        }
    }
    JS_FreeContext(context);
    JS_FreeRuntime(runtime);
    return status;
}
