/*
 * Starts a terminal tab's transport (an SSH worker or a local shell) on a QThread of its own and
 * turns its raw output into text for the user interface. connectTo() and openLocalShell() first
 * close any earlier transport, put their kind's direct links into m_workerLinks, and hand over to
 * startTransport(), which adds the shared links and starts the thread. Output runs onSshOutput →
 * UTF-8 decoder → emitOutput(), which records each piece's characters and bytes for flow control
 * before outputReady(). It then runs system detection, OSC 7 scanning and prompt parsing.
 * acknowledgeProcessed() turns characters the consumer has finished with back into bytes for the
 * worker, oldest piece first. retireWorker() cuts every direct link once the thread is told to
 * quit, because the worker may then be deleted on its own thread.
 */
#include "TerminalController.h"

#include "LocalShellWorker.h"
#include "SshWorker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QUrl>

TerminalController::TerminalController(QObject *parent)
    : QObject(parent)
{
    // Registers RemoteOS with Qt's meta-type system, so that remoteOsDetected() can carry it
    // through queued connections.
    qRegisterMetaType<RemoteOS>();
}

TerminalController::~TerminalController()
{
    close();
    // Still busy (say, inside a connect): let the thread end on its own; it deletes itself
    // and the worker when it finishes.
    if (m_thread && m_thread->isRunning())
        m_thread->setParent(nullptr);
}

bool TerminalController::connectTo(const SshConfig &config)
{
    close();
    // If the earlier thread outlives close()'s 50 ms wait, the QPointers still hold it, so no new
    // transport starts; the call still returns true.
    if (m_worker || m_thread)
        return true;
    m_config = config;
    m_local = false;

    auto *worker = new SshWorker(config);
    connect(worker, &SshWorker::serverSilent, this, &TerminalController::serverSilent);
    // Every configured forward shows its default state until the worker reports.
    setForwardStatus(initialForwardStatus(config));
    connect(worker, &SshWorker::forwardStatus, this, &TerminalController::setForwardStatus);
    // These links are direct, so the worker's host-key question and login prompts run here on the
    // worker thread, and the answers call straight into the worker. Keeping them in m_workerLinks
    // lets retireWorker() cut them before the worker can be deleted.
    m_workerLinks = {
        connect(worker, &SshWorker::hostKeyUnknown, this, &TerminalController::onHostKeyUnknown,
                Qt::DirectConnection),
        connect(this, &TerminalController::hostKeyRejected, worker, &SshWorker::hostKeyRejected,
                Qt::DirectConnection),
        connect(this, &TerminalController::hostKeyAcceptedSave, worker, &SshWorker::hostKeyAcceptedSave,
                Qt::DirectConnection),
        connect(this, &TerminalController::hostKeyAcceptedOnce, worker, &SshWorker::hostKeyAcceptedOnce,
                Qt::DirectConnection),
        connect(worker, &SshWorker::prompt, this, &TerminalController::prompt, Qt::DirectConnection),
        connect(this, &TerminalController::promptAnswered, worker, &SshWorker::promptAnswered, Qt::DirectConnection),
        connect(this, &TerminalController::promptCancelled, worker, &SshWorker::promptCancelled,
                Qt::DirectConnection),
        connect(worker, &SshWorker::secretConfirmed, this, &TerminalController::secretConfirmed,
                Qt::DirectConnection),
    };
    startTransport(worker);
    return true;
}

bool TerminalController::openLocalShell(const QString &shell)
{
    close();
    if (m_worker || m_thread)
        return true;
    m_local = true;
    m_remoteOs = RemoteOS::Unix;
    auto *worker = new LocalShellWorker(shell);
    m_workerLinks = {connect(worker, &LocalShellWorker::exited, this, &TerminalController::shellExited)};
    startTransport(worker);
    return true;
}

void TerminalController::startTransport(TerminalTransport *worker)
{
    auto *thread = new QThread(this);
    // Named, so that tools listing threads (and the benchmarks) tell it apart.
    thread->setObjectName(QStringLiteral("Transport"));
    m_thread = thread;
    m_worker = worker;
    // A size recorded by resizePty() before any transport existed is handed over here, since
    // resizePtyRequested() reaches only a worker linked below.
    if (m_ptyColumns > 0 && m_ptyRows > 0)
        worker->setInitialPtySize(m_ptyColumns, m_ptyRows);
    // These calls happen before moveToThread(), while the worker still belongs to this thread.
    worker->setOutputLimit(m_outputLimit, m_plainOutputLimit);
    if (!m_logPath.isEmpty())
        worker->setLogEnabled(true, m_logPath);
    // Flow-control bookkeeping starts afresh with each transport; pieces of the previous one still
    // unacknowledged are forgotten.
    m_unacknowledged.clear();
    m_acknowledgedCharacters = 0;
    worker->moveToThread(thread);

    connect(thread, &QThread::started, worker, &TerminalTransport::start);
    connect(worker, &TerminalTransport::output, this, &TerminalController::onSshOutput);
    connect(worker, &TerminalTransport::disconnected, thread, &QThread::quit);
    // Once the thread finishes, it deletes the worker and itself, so the controller never deletes
    // either.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The worker may say it disconnected twice (the loop's end and its cleanup): the tab says
    // so once.
    connect(worker, &TerminalTransport::disconnected, this, &TerminalController::onWorkerDisconnected,
            Qt::SingleShotConnection);
    connect(worker, &TerminalTransport::connected, this, &TerminalController::connected);
    m_failure.clear();
    // Only the latest error message is kept; onWorkerDisconnected() shows it in the notice.
    connect(worker, &TerminalTransport::error, this, [this](const QString &message) { m_failure = message; });
    m_workerLinks << connect(this, &TerminalController::resizePtyRequested, worker, &TerminalTransport::resizePty,
                             Qt::DirectConnection)
                  << connect(this, &TerminalController::logEnabled, worker, &TerminalTransport::setLogEnabled,
                             Qt::DirectConnection);
    m_workerActive = true;
    thread->start(QThread::InheritPriority);
}

void TerminalController::close()
{
    // stop() is called only while the worker is still linked; after retireWorker() it may already
    // be deleted.
    if (workerUsable())
        m_worker->stop();
    retireWorker();
    if (m_thread && m_thread->isRunning()) {
        m_thread->requestInterruption();
        m_thread->quit();
        // The wait is at most 50 ms; a thread still running afterwards is detached by the
        // destructor.
        m_thread->wait(QDeadlineTimer(50, Qt::CoarseTimer));
    }
}

void TerminalController::retireWorker()
{
    for (const QMetaObject::Connection &link : std::as_const(m_workerLinks))
        disconnect(link);
    m_workerLinks.clear();
    m_workerActive = false;
}

QList<ForwardStatus> TerminalController::initialForwardStatus(const SshConfig &config)
{
    QList<ForwardStatus> status;
    // One entry per configured forward, in ForwardStatus's default state.
    for (const PortForward &forward : config.forwards) {
        ForwardStatus s;
        s.forward = forward;
        status.append(s);
    }
    return status;
}

void TerminalController::setForwardStatus(const QList<ForwardStatus> &status)
{
    m_forwardStatus = status;
    emit forwardStatusChanged(status);
}

void TerminalController::onWorkerDisconnected()
{
    // The thread's quit() ran just before this (same emission, connected first).
    retireWorker();
    // The forwards stopped with the connection; a reconnect starts them again.
    setForwardStatus(initialForwardStatus(m_config));
    // The notice goes out first, so that whatever a listener of closed() adds follows it. CR LF:
    // a failure can leave the cursor mid-line, and a bare line feed keeps its column.
    const QString newLine = QStringLiteral("\r\n");
    // QT_TRANSLATE_NOOP only marks the texts for translation; translate() looks them up at run
    // time.
    const char *ended = m_local ? QT_TRANSLATE_NOOP("MainWindow", "本地 shell 已退出")
                                : QT_TRANSLATE_NOOP("MainWindow", "连接已断开");
    QString notice = newLine + QCoreApplication::translate("MainWindow", ended);
    if (!m_failure.isEmpty())
        notice.prepend(newLine + std::exchange(m_failure, QString()));
    // Zero bytes: the notice is counted in characters for acknowledgement but gives no bytes back
    // to the worker.
    emitOutput(notice, 0);
    emit closed();
}

void TerminalController::onHostKeyUnknown(const QString &host, const QString &fingerprint, bool changed)
{
    emit hostKeyUnknown(host, fingerprint, changed);
}

void TerminalController::sendInput(const QString &text)
{
    if (workerUsable())
        m_worker->sendInput(text.toUtf8());
}

void TerminalController::sendCommand(const QString &command)
{
    if (!workerUsable())
        return;
    QString line = command;
    // Trailing CR and LF are removed so that exactly one eol() ends the command; a command that is
    // empty or only whitespace sends nothing.
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    if (line.trimmed().isEmpty())
        return;
    m_worker->sendInput((line + eol()).toUtf8());
}

QString TerminalController::eol() const
{
    // LF for Unix and for a system not yet recognised.
    return m_remoteOs == RemoteOS::Windows ? QStringLiteral("\r") : QStringLiteral("\n");
}

void TerminalController::resizePty(int columns, int rows)
{
    // Remembered so that the next transport starts at this size.
    m_ptyColumns = columns;
    m_ptyRows = rows;
    emit resizePtyRequested(columns, rows);
}

void TerminalController::setLogEnabled(bool enabled, const QString &path)
{
    // The path is kept for later transports even while none is running.
    m_logPath = enabled ? path : QString();
    if (workerUsable())
        emit logEnabled(enabled, path);
}

QString TerminalController::getCurrentDir()
{
    return m_reportedDir.isEmpty() ? m_currentDir : m_reportedDir;
}

void TerminalController::scanFolderReports(const QString &text)
{
    // "ESC ] 7 ; file://host/path" ended by BEL or ESC \, possibly cut across pieces.
    static const QString start = QStringLiteral("\x1b]7;");
    // A report cut off at the end of the previous piece is completed by this one.
    const QString scan = m_reportTail.isEmpty() ? text : m_reportTail + text;
    m_reportTail.clear();
    qsizetype from = 0;
    for (;;) {
        // Escape characters first (one quick pass over a flood piece that has none), then the rest
        // of the introducer after each.
        qsizetype at = scan.indexOf(QChar(0x1b), from);
        while (at >= 0 && !QStringView(scan).mid(at).startsWith(start))
            at = scan.indexOf(QChar(0x1b), at + 1);
        if (at < 0)
            break;
        const qsizetype body = at + start.size();
        const qsizetype bell = scan.indexOf(QChar(7), body);
        const qsizetype st = scan.indexOf(QStringLiteral("\x1b\\"), body);
        const qsizetype end = bell < 0 ? st : st < 0 ? bell : qMin(bell, st);
        if (end < 0) {
            // A report is short; anything longer is no report.
            if (scan.size() - at < 4096)
                m_reportTail = scan.mid(at);
            return;
        }
        const QUrl url(scan.mid(body, end - body));
        if (url.scheme() == QLatin1String("file") && url.path().startsWith(QLatin1Char('/'))
            && url.path() != m_reportedDir) {
            m_reportedDir = url.path();
            emit currentDirReady(m_reportedDir);
        }
        // Resumes just after a BEL, or at the backslash of an ESC \.
        from = end + 1;
    }
    // The piece may end inside the report's introducer.
    for (qsizetype keep = qMin<qsizetype>(start.size() - 1, scan.size()); keep > 0; --keep) {
        if (start.startsWith(QStringView(scan).right(keep))) {
            m_reportTail = scan.right(keep);
            break;
        }
    }
}

void TerminalController::setOutputLimit(qint64 bytes, qint64 plainBytes)
{
    // A negative limit becomes 0, which turns flow control off. The values reach only a transport
    // started after this call.
    m_outputLimit = qMax<qint64>(0, bytes);
    m_plainOutputLimit = plainBytes;
}

void TerminalController::acknowledgeProcessed(qint64 characters)
{
    // Acknowledgements while flow control is off, or of no characters, are ignored.
    if (m_outputLimit <= 0 || characters <= 0)
        return;
    m_acknowledgedCharacters += characters;
    releaseAcknowledged();
}

void TerminalController::releaseAcknowledged()
{
    qint64 bytes = 0;
    // Releases whole pieces only. With pieces {10 characters, 12 bytes} and {5, 5} and 12
    // characters acknowledged, 12 bytes go back and 2 characters of credit wait for the second
    // piece.
    while (!m_unacknowledged.isEmpty() && m_unacknowledged.first().characters <= m_acknowledgedCharacters) {
        m_acknowledgedCharacters -= m_unacknowledged.first().characters;
        bytes += m_unacknowledged.takeFirst().bytes;
    }
    // Credit beyond what is outstanding does not carry over to later output.
    if (m_unacknowledged.isEmpty())
        m_acknowledgedCharacters = 0;
    if (bytes > 0 && workerUsable())
        m_worker->acknowledgeOutput(bytes);
}

void TerminalController::emitOutput(const QString &text, qint64 bytes)
{
    if (m_outputLimit > 0) {
        // An entry is recorded even for empty text; with zero characters it is released at once.
        m_unacknowledged.append({text.size(), bytes});
        releaseAcknowledged(); // a piece without text (a split character) needs no acknowledgement
    }
    if (!text.isEmpty())
        emit outputReady(text);
}

void TerminalController::onSshOutput(const QByteArray &data)
{
    // The decoder keeps an incomplete UTF-8 sequence for the next call, so a piece ending
    // mid-character yields fewer characters than its bytes suggest.
    const QString text = m_decoder.decode(data);
    emitOutput(text, data.size());

    // Once the system is known, it is announced again with every piece.
    if (m_remoteOs != RemoteOS::Unknown) {
        emit remoteOsDetected(m_remoteOs);
    } else {
        // One pass over what may be a large flood piece, and a second over the rest only when a
        // Windows word comes first: a Unix word anywhere wins.
        static const QRegularExpression systemWords(QStringLiteral("(Linux|Darwin|BSD)|Windows|Microsoft|not recognized"),
                                                    QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression unixWords(QStringLiteral("Linux|Darwin|BSD"),
                                                  QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch first = systemWords.match(text);
        if (first.hasMatch())
            m_remoteOs = first.capturedStart(1) >= 0 || text.indexOf(unixWords, first.capturedEnd()) >= 0
                             ? RemoteOS::Unix
                             : RemoteOS::Windows;
        if (m_remoteOs != RemoteOS::Unknown)
            emit remoteOsDetected(m_remoteOs);
    }

    scanFolderReports(text);
    // Overwritten with each piece: empty when no prompt is found in it.
    m_currentDir = parsePwdOutput(text);
    if (!m_currentDir.isEmpty() && m_reportedDir.isEmpty())
        emit currentDirReady(m_currentDir);
}

QString TerminalController::parsePwdOutput(const QString &text)
{
    // Only a known system's path is looked for.
    if (text.isEmpty() || m_remoteOs == RemoteOS::Unknown)
        return {};
    static const QRegularExpression csi(QStringLiteral("\x1b\\[[0-9;]*[A-Za-z]"));
    static const QRegularExpression unixPath(QStringLiteral("(/[^\\s]+)"));
    static const QRegularExpression windowsPath(QStringLiteral("([A-Za-z]:[\\\\/][^\\s>]*)"));
    static const QRegularExpression control(QStringLiteral("[\\x00-\\x1F\\x7F]"));
    static const QRegularExpression promptTail(QStringLiteral("[#>$].*$"));

    // Only the last three lines with text count: look at a tail that starts at a line break and
    // holds them (escape sequences never span lines), not at a whole flood piece.
    QStringList parts;
    // The tail doubles its line breaks (4, 8, 16, …) until it holds three lines with text or
    // reaches the start. CR and LF count separately, so CR LF counts twice.
    for (int breaks = 4;; breaks *= 2) {
        qsizetype start = text.size();
        for (int found = 0; start > 0 && found < breaks; --start) {
            const QChar c = text.at(start - 1);
            found += c == QLatin1Char('\n') || c == QLatin1Char('\r');
        }
        QString plain = text.mid(start);
        plain.remove(csi);
        parts.clear();
        qsizetype from = 0;
        for (qsizetype i = 0; i <= plain.size(); ++i) {
            if (i < plain.size() && plain.at(i) != QLatin1Char('\n') && plain.at(i) != QLatin1Char('\r'))
                continue;
            // Empty segments, such as between CR and LF, are not lines.
            if (i > from)
                parts.append(plain.mid(from, i - from));
            from = i + 1;
        }
        if (start == 0 || parts.size() >= 3)
            break;
    }
    // Walks back over the last three lines; the first that ends in a prompt character and holds a
    // path wins.
    for (qsizetype i = parts.size() - 1; i >= 0 && i >= parts.size() - 3; --i) {
        const QString line = parts.at(i).trimmed();
        if (!line.endsWith(QLatin1Char('>')) && !line.endsWith(QLatin1Char('$')) && !line.endsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match =
            m_remoteOs == RemoteOS::Unix ? unixPath.match(line) : windowsPath.match(line);
        if (!match.hasMatch())
            continue;
        QString dir = match.captured(1);
        dir.remove(control);
        // "me@box:/srv/app$" captures "/srv/app$", and this leaves "/srv/app".
        dir.remove(promptTail);
        const qsizetype colon = dir.lastIndexOf(QLatin1Char(':'));
        // Only the part after the last colon is kept.
        if (colon >= 0)
            dir = dir.mid(colon + 1);
        return dir.trimmed();
    }
    return {};
}
