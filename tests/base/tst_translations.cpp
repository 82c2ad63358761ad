/*
 * Runs lupdate over the source tree into a temporary .ts file, reads each context, source and
 * comment key from it, and checks every shipped .qm file against those keys. checkTranslation is
 * the one rule shared by the checkRules table and the per-language sweep: a translation must be
 * non-empty, use the same set of %-placeholder numbers and carry as many shortcut markers as its
 * source. initTestCase must run first, since it fills m_keys, and the temporary directory lives in
 * m_dir. The last two tests check that TranslationManager finds the shipped files and Qt's own
 * translations.
 */
#include "TestMain.h"
#include "TranslationManager.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

// Every key the program translates, as lupdate extracts it from the source tree today, must have a
// translation in every shipped language that keeps the source's %-placeholders and mnemonic.
namespace {

// One message of the .ts file. context comes from the enclosing context's name element, and
// comment is passed on as the disambiguation.
struct Key
{
    QString context;
    QString source;
    QString comment;
};

// Collects distinct placeholder numbers, with or without the L flag, so order and repetition don't
// matter: '%1 到 %2' and '%2 from %1' both give {1, 2}, and '%1%' gives {1} because the second '%'
// has no digit.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d+)"));
    QSet<QString> numbers;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        numbers.insert(it.next().captured(1));
    return numbers;
}

// "&&" is a literal ampersand; "&" before anything else but a space marks a shortcut letter.
int mnemonics(const QString &text)
{
    int count = 0;
    // Stops one short of the end, so a final '&' is never counted. '新建连接(&N)' gives 1; in 'Copy &&
    // paste' the pair is skipped, giving 0; 'Copy & paste' gives 0 because a space follows.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&'))
            ++i;
        else if (!text.at(i + 1).isSpace())
            ++count;
    }
    return count;
}

// Empty when the translation is acceptable, otherwise what is wrong with it.
QString checkTranslation(const QString &source, const QString &translation)
{
    // The first failing rule is the one reported: missing before placeholders, placeholders before
    // mnemonics.
    if (translation.isEmpty())
        return QStringLiteral("no translation");
    if (placeholders(source) != placeholders(translation))
        return QStringLiteral("placeholders differ");
    if (mnemonics(source) != mnemonics(translation))
        return QStringLiteral("mnemonics differ");
    return QString();
}

// Streams the XML: each name start element sets the current context, and each message element
// becomes a Key. If the file can't be opened, error is set and nothing is returned; on a parse
// error, error is set and the keys read so far are still returned.
QList<Key> readKeys(const QString &tsPath, QString *error)
{
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Key> keys;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Key key{context, QString(), QString()};
            // readNextStartElement visits only the message's direct children and stops at its end
            // tag; other children such as location are skipped whole.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source"))
                    key.source = xml.readElementText();
                else if (xml.name() == QLatin1String("comment"))
                    key.comment = xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
            keys.append(key);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return keys;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // lupdate runs with this directory as its working directory.
        const QString sourceDir = qEnvironmentVariable("VELMO_SOURCE_DIR");
        QVERIFY2(!sourceDir.isEmpty(), "VELMO_SOURCE_DIR is not set");
        QVERIFY(m_dir.isValid());
        const QString tsPath = m_dir.filePath(QStringLiteral("keys.ts"));

        QProcess lupdate;
        lupdate.setWorkingDirectory(sourceDir);
        // Merged channels let a failure report all of lupdate's output through readAll.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // The build-time argument list is '|'-separated; -ts with the temporary file is appended
        // to it.
        const QStringList arguments = QStringLiteral(VELMO_LUPDATE_ARGUMENTS).split(QLatin1Char('|'));
        lupdate.start(QStringLiteral(VELMO_LUPDATE), arguments + QStringList{QStringLiteral("-ts"), tsPath});
        // lupdate gets two minutes; a timeout reports QProcess's error string.
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());

        QString error;
        m_keys = readKeys(tsPath, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Keys from registrations, one-off translations and tr() of several folders are all found.
        const QList<QPair<QString, QString>> expected{
            {QStringLiteral("MainWindow"), QStringLiteral("连接已断开")},
            {QStringLiteral("SessionManager"), QStringLiteral("新建会话")},
            {QStringLiteral("SessionManager"), QStringLiteral("删除会话？")},
            {QStringLiteral("sshInitDialog"), QStringLiteral("主机和用户名不能为空！")},
            {QStringLiteral("UpdateDialog"), QStringLiteral("软件更新")},
            {QStringLiteral("UpdateManager"), QStringLiteral("正在下载 %1% (%2/%3, %4)")},
            {QStringLiteral("MainWindow"), QStringLiteral("正在连接 %1@%2:%3 ...")},
            {QStringLiteral("SftpDialog"), QStringLiteral("连接: %1")},
            {QStringLiteral("sftpDialog"), QStringLiteral("传输队列")},
            {QStringLiteral("sftpDialog"), QStringLiteral("上传 %1 到 %2")},
            {QStringLiteral("TerminalWidget"), QStringLiteral("清空屏幕")},
        };
        // Matching is exact and case-sensitive, so sftpDialog and SftpDialog are separate contexts
        // and both must be found.
        for (const auto &[context, source] : expected) {
            const bool found = std::any_of(m_keys.cbegin(), m_keys.cend(), [&](const Key &key) {
                return key.context == context && key.source == source;
            });
            QVERIFY2(found, qPrintable(context + QStringLiteral(": ") + source));
        }
    }

    void checkRules_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("problem");
        QTest::newRow("plain") << "连接" << "Connect" << "";
        QTest::newRow("missing") << "连接" << "" << "no translation";
        // Placeholders may move or be followed by a literal '%'; only dropping, adding or
        // renumbering one fails.
        QTest::newRow("placeholders kept in another order") << "%1 到 %2" << "%2 from %1" << "";
        QTest::newRow("percent sign after placeholder") << "%1% 已下载" << "%1 % téléchargé" << "";
        QTest::newRow("placeholder dropped") << "未知的地址: %1" << "Unknown host" << "placeholders differ";
        QTest::newRow("placeholder added") << "连接" << "Connect %1" << "placeholders differ";
        QTest::newRow("placeholder renumbered") << "指纹:%1" << "Fingerprint: %2" << "placeholders differ";
        // A mnemonic may move and change letter; only the number of markers must match.
        QTest::newRow("mnemonic moved") << "新建连接(&N)" << "&New connection" << "";
        QTest::newRow("mnemonic dropped") << "新建连接(&N)" << "New connection" << "mnemonics differ";
        QTest::newRow("mnemonic added") << "文件" << "&File" << "mnemonics differ";
        QTest::newRow("literal ampersand") << "拷贝并粘贴" << "Copy && paste" << "";
        QTest::newRow("spaced ampersand") << "拷贝并粘贴" << "Copy & paste" << "";
    }

    void checkRules()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, problem);
        QCOMPARE(checkTranslation(source, translation), problem);
    }

    void everyKeyTranslated_data()
    {
        QTest::addColumn<QString>("code");
        // Rows come from the manager's list, so every language in it is swept.
        for (const auto &language : TranslationManager::instance()->supportedLanguages()) {
            // The source texts are Simplified Chinese.
            if (language.code != QLatin1String("zh_CN"))
                QTest::newRow(qPrintable(language.code)) << language.code;
        }
    }

    void everyKeyTranslated()
    {
        QFETCH(QString, code);
        QTranslator translator;
        // Files are read from the Qt resource system, under a name built from the language code.
        const QString path = QStringLiteral(":/translations/VelmoShell_%1.qm").arg(code);
        QVERIFY2(translator.load(path), qPrintable(path));

        QStringList problems;
        for (const Key &key : std::as_const(m_keys)) {
            // A key with no translation comes back as an empty string, which checkTranslation
            // reports as missing, and an empty comment is passed as nullptr. The UTF-8 buffers are
            // temporaries that last until this full expression ends.
            const QString translation = translator.translate(key.context.toUtf8().constData(),
                                                             key.source.toUtf8().constData(),
                                                             key.comment.isEmpty() ? nullptr
                                                                                   : key.comment.toUtf8().constData());
            const QString problem = checkTranslation(key.source, translation);
            if (!problem.isEmpty())
                problems << QStringLiteral("%1 / %2: %3 [%4]").arg(key.context, key.source, problem, translation);
        }
        // The message starts like '3 of 412 keys in de_DE:' for three problems among 412 keys.
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 of %2 keys in %3:\n")
                                                    .arg(problems.size())
                                                    .arg(m_keys.size())
                                                    .arg(code)
                                                + problems.join(QLatin1Char('\n'))));
    }

    // The manager finds the shipped files under the names it looks for and re-labels at once.
    void managerLoadsShippedLanguages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("English") << "en_US" << "Connect" << false;
        // en_GB is expected to end up on the en_US text.
        QTest::newRow("English by region") << "en_GB" << "Connect" << false;
        QTest::newRow("German") << "de_DE" << "Verbinden" << false;
        QTest::newRow("Arabic") << "ar_SA" << "اتصال" << true;
        QTest::newRow("Seychellois Creole") << "cr_SC" << "Konekte" << false;
        QTest::newRow("source language") << "zh_CN" << "连接" << false;
    }

    void managerLoadsShippedLanguages()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(bool, rightToLeft);
        QPushButton button;
        // The key is registered under the sshInitDialog context, so the shipped files themselves
        // must hold it.
        TranslationManager::registerButton(&button, QStringLiteral("连接"), QStringLiteral("sshInitDialog"));

        QVERIFY(TranslationManager::instance()->loadLanguage(code));
        QCOMPARE(button.text(), text);
        QCOMPARE(button.isRightToLeft(), rightToLeft);
        // Returning to zh_CN undoes right to left and must restore the source text for later rows.
        TranslationManager::instance()->loadLanguage(QStringLiteral("zh_CN"));
        QCOMPARE(button.text(), QStringLiteral("连接"));
    }

    // Qt's own texts (the buttons of every message box and button box) follow the language too:
    // the manager loads Qt's translation of each language it has one for.
    void qtOwnTextsFollowLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"zh_CN", "zh_TW", "ja_JP", "ko_KR", "fr_FR", "de_DE", "es_ES", "pt_BR", "ru_RU", "ar_SA"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void qtOwnTextsFollowLanguage()
    {
        QFETCH(QString, code);
        QVERIFY(TranslationManager::instance()->loadLanguage(code));
        // The text is read while the language is loaded, then zh_CN is restored before the check
        // so a failing row doesn't leave that language in place; zh_CN itself is one of the rows.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        TranslationManager::instance()->loadLanguage(QStringLiteral("zh_CN"));
        QVERIFY2(cancel != QLatin1String("Cancel"), qPrintable(cancel));
    }

private:
    // Holds keys.ts for the object's lifetime; m_keys is filled once by initTestCase and read by
    // everyKeyTranslated.
    QTemporaryDir m_dir;
    QList<Key> m_keys;
};

VELMO_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
