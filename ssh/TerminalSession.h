#pragma once

#include <QObject>
#include <QtGlobal>

// What a terminal tab needs from its remote end: open, byte-stream read and write, close.
class TerminalSession
{
public:
    virtual ~TerminalSession() = default;
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual qint64 read(char *buffer, qint64 maxLength) = 0;
    virtual qint64 write(const char *data, qint64 length) = 0;
    virtual bool supportsResize() const = 0;
    virtual void resize(int columns, int rows)
    {
        Q_UNUSED(columns);
        Q_UNUSED(rows);
    }
};

Q_DECLARE_INTERFACE(TerminalSession, "TerminalSession")
