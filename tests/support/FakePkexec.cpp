/*
 * Stands in for pkexec by writing an executable shell script of that name into a temporary folder
 * and pointing VELMO_TEST_TOOL_DIR at the folder for the object's lifetime. When run, the script
 * writes its arguments one per line to a record file and exits 0, which tests read back or check
 * for.
 */
#include "FakePkexec.h"

#include <QFile>

namespace {
QString recordPath(const QString &dir) { return dir + QStringLiteral("/pkexec-arguments.txt"); }
}

FakePkexec::FakePkexec()
{
    const QString script = m_dir.path() + QStringLiteral("/pkexec");
    QFile file(script);
    if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly))
        return;
    // Written to a side file and renamed, so a reader never sees half a record.
    const QByteArray record = QFile::encodeName(recordPath(m_dir.path()));
    // printf '%s\n' puts each argument on its own line.
    file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record + ".part'\nmv '" + record + ".part' '"
               + record + "'\nexit 0\n");
    file.close();
    // The script needs the owner execute bit to run.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("VELMO_TEST_TOOL_DIR", QFile::encodeName(m_dir.path()));
    m_valid = true;
}

FakePkexec::~FakePkexec()
{
    qunsetenv("VELMO_TEST_TOOL_DIR");
}

QString FakePkexec::toolPath(const QString &name) const
{
    return m_dir.path() + QLatin1Char('/') + name;
}

QStringList FakePkexec::recordedArguments() const
{
    QFile file(recordPath(m_dir.path()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The trailing newline leaves an empty last element, which is dropped below.
    QStringList args = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    if (!args.isEmpty() && args.last().isEmpty())
        args.removeLast();
    return args;
}

bool FakePkexec::wasStarted() const
{
    // The record appears only once the script has run and renamed its part file.
    return QFile::exists(recordPath(m_dir.path()));
}
