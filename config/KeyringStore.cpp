/*
 * Reads, writes and deletes one entry of the desktop keyring through QtKeychain, under one fixed
 * service name. Each job lives on the caller's stack, and finish() runs it to the end before
 * returning, folding QtKeychain's error codes into the three-way Result.
 */
#include "KeyringStore.h"

#include "SecureKey.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("VelmoShell");

KeyringStore::Result finish(QKeychain::Job &job, QString *error)
{
    // Never the plain-text file QtKeychain could fall back to.
    job.setInsecureFallback(false);
    // The job is a stack object in each caller, so QtKeychain must not delete it once it has
    // finished.
    job.setAutoDelete(false);
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    job.start();
    // The flag covers a job that finishes inside start(): its finished signal has then already
    // fired, and exec() would never return. While it waits, only non-input events run.
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (job.error() == QKeychain::NoError)
        return KeyringStore::Result::Ok;
    if (error)
        *error = job.errorString();
    // Every error other than a missing entry, such as a denied request or no backend, counts as
    // Refused.
    return job.error() == QKeychain::EntryNotFound ? KeyringStore::Result::NotFound
                                                    : KeyringStore::Result::Refused;
}

} // namespace

KeyringStore::Result KeyringStore::read(const QString &entry, QByteArray *data, QString *error)
{
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(entry);
    const Result result = finish(job, error);
    // data is written only on Ok, so on NotFound or Refused the caller's buffer keeps what it
    // held.
    if (result == Result::Ok)
        *data = job.binaryData();
    return result;
}

KeyringStore::Result KeyringStore::write(const QString &entry, const QByteArray &data, QString *error)
{
    QKeychain::WritePasswordJob job(kService);
    job.setKey(entry);
    job.setBinaryData(data);
    return finish(job, error);
}

KeyringStore::Result KeyringStore::remove(const QString &entry, QString *error)
{
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(entry);
    return finish(job, error);
}
