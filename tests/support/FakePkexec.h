#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// Puts a fake "pkexec" first on PATH for this process and its children. The fake records its
// arguments, one per line, and exits with 0; the real PATH comes back on destruction.
class FakePkexec
{
public:
    FakePkexec();
    ~FakePkexec();

    bool isValid() const { return m_valid; }
    QString binDir() const { return m_dir.path(); }
    // The arguments of the last start; empty when it was never started.
    QStringList recordedArguments() const;
    bool wasStarted() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    bool m_valid = false;
};
