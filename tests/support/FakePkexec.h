#pragma once

#include <QStringList>
#include <QTemporaryDir>

// A fake "pkexec" in a folder of its own, named to a test build's VelmoUpdater (and this
// process's other children) as the folder of the package tools. The fake records its arguments,
// one per line, and exits with 0; the setting goes again on destruction.
class FakePkexec
{
public:
    FakePkexec();
    ~FakePkexec();

    bool isValid() const { return m_valid; }
    // Where the updater looks for a tool while this fake is in place.
    QString toolPath(const QString &name) const;
    // The arguments of the last start; empty when it was never started.
    QStringList recordedArguments() const;
    bool wasStarted() const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
