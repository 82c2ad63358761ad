/*
 * Each test builds a fresh UpdateDialog, finds its status label, log view and update button by
 * object name, shows it, calls one or two public methods, and checks the texts and button state
 * left behind. Log assertions read the view's plain text split at line breaks. ModalHelper is
 * reset before every test and must report every modal answered afterwards, so a test that opens a
 * message box answers it through whenModalAppears. Texts are Chinese unless a test loads another
 * language, which it then restores.
 */
#include "ModalHelper.h"
#include "TestMain.h"
#include "TranslationManager.h"
#include "UpdateDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>

class tst_UpdateDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initialState();
    void changelogBullets();
    void emptyReleaseTime();
    void markupShownAsText();
    void progressLineReplacesItself_data();
    void progressLineReplacesItself();
    void noUpdateDisablesButton();
    void statusShowsProgress_data();
    void statusShowsProgress();
    void clickStartsDownload();
    void installQuestion_data();
    void installQuestion();
    void resetClearsEverything();

private:
    // On an empty view this yields one empty string rather than an empty list, which is why
    // emptiness is checked on toPlainText directly.
    QStringList logLines() const { return m_log->toPlainText().split(QLatin1Char('\n')); }

    UpdateDialog *m_dialog = nullptr;
    QLabel *m_status = nullptr;
    QTextEdit *m_log = nullptr;
    QPushButton *m_button = nullptr;
};

void tst_UpdateDialog::init()
{
    ModalHelper::reset();
    m_dialog = new UpdateDialog;
    m_status = m_dialog->findChild<QLabel *>(QStringLiteral("statusLabel"));
    m_log = m_dialog->findChild<QTextEdit *>(QStringLiteral("logView"));
    m_button = m_dialog->findChild<QPushButton *>(QStringLiteral("updateButton"));
    QVERIFY(m_status && m_log && m_button);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
}

void tst_UpdateDialog::cleanup()
{
    delete m_dialog;
    QVERIFY(ModalHelper::allAnswered());
}

void tst_UpdateDialog::initialState()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("软件更新"));
    QCOMPARE(m_status->text(), QStringLiteral("正在检查更新..."));
    QCOMPARE(m_button->text(), QStringLiteral("立即更新"));
    QVERIFY(!m_button->isEnabled());
    QVERIFY(m_log->isReadOnly());
    QVERIFY(m_log->toPlainText().isEmpty());
    QCOMPARE(m_button->minimumHeight(), 36);
}

void tst_UpdateDialog::changelogBullets()
{
    // A literal backslash-n between the first two items, an empty line, markers with and
    // without a following space, CR line ends.
    const QString changelog = QStringLiteral("- Faster tabs\\n\r\n* Fewer reconnects\r•Cleaner SFTP list\n   \n");
    m_dialog->setUpdateInfo(QStringLiteral("1.3.0"), changelog, QStringLiteral("2026-12-01 10:00"));

    // Traced: the literal backslash-n and the CR line ends all split items; the empty and
    // whitespace-only pieces are dropped; each '-', '*' or '•' marker loses any following space
    // and is shown as a bullet. The version line, time line and header come first, and a dashed
    // rule closes the list.
    QCOMPARE(logLines(), (QStringList{
        "✔ 发现新版本: 1.3.0",
        "🕒 更新时间: 2026-12-01 10:00",
        "—— 更新内容 ——",
        "• Faster tabs",
        "• Fewer reconnects",
        "• Cleaner SFTP list",
        "----------------",
    }));
    // The status joins version and release time with a spaced bar, and a found update enables the
    // button.
    QCOMPARE(m_status->text(), QStringLiteral("发现新版本: 1.3.0   |   更新时间: 2026-12-01 10:00"));
    QVERIFY(m_button->isEnabled());
    QCOMPARE(m_button->text(), QStringLiteral("立即更新"));
}

void tst_UpdateDialog::emptyReleaseTime()
{
    m_dialog->setUpdateInfo(QStringLiteral("1.3.0"), QString(), QString());
    // An empty release time reads as unknown in the status but adds no time line to the log; an
    // empty changelog adds neither the header nor the closing rule.
    QCOMPARE(m_status->text(), QStringLiteral("发现新版本: 1.3.0   |   更新时间: 未知"));
    QCOMPARE(logLines(), QStringList{"✔ 发现新版本: 1.3.0"});
}

void tst_UpdateDialog::markupShownAsText()
{
    // Release notes and versions are text from the server: tags, entities and links stay visible
    // as written and never become formatting, pictures or links.
    m_dialog->setUpdateInfo(QStringLiteral("<b>1.3.0</b>"),
                            QStringLiteral("- <img src=\"file:///etc/passwd\"> & <a href=\"http://x\">more</a>\n- &lt;ok&gt;"),
                            QStringLiteral("<i>now</i>"));
    QCOMPARE(logLines(), (QStringList{
        "✔ 发现新版本: <b>1.3.0</b>",
        "🕒 更新时间: <i>now</i>",
        "—— 更新内容 ——",
        "• <img src=\"file:///etc/passwd\"> & <a href=\"http://x\">more</a>",
        "• &lt;ok&gt;",
        "----------------",
    }));
    // In the exported HTML the tag text may appear only escaped, so the document holds no image
    // element.
    QVERIFY(!m_log->toHtml().contains(QLatin1String("<img")));
    QCOMPARE(m_status->textFormat(), Qt::PlainText);
    QCOMPARE(m_status->text(), QStringLiteral("发现新版本: <b>1.3.0</b>   |   更新时间: <i>now</i>"));
}

// Rows give plain lines appended first, progress lines passed in order, and the lines the view
// must end with; they fix which progress lines overwrite the one before and which are appended,
// including the first progress line in an empty view.
void tst_UpdateDialog::progressLineReplacesItself_data()
{
    QTest::addColumn<QStringList>("before"); // ordinary log lines first
    QTest::addColumn<QStringList>("progress");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("percent lines replace each other")
        << QStringList{"开始下载更新包..."}
        << QStringList{"正在下载 10% (0/3 MB, 100 KB/s)", "正在下载 55% (1/3 MB, 120 KB/s)"}
        << QStringList{"开始下载更新包...", "正在下载 55% (1/3 MB, 120 KB/s)"};
    QTest::newRow("lines without percent pile up")
        << QStringList{"开始下载更新包..."}
        << QStringList{"正在下载 1 MB (100 KB/s)", "正在下载 2 MB (110 KB/s)"}
        << QStringList{"开始下载更新包...", "正在下载 1 MB (100 KB/s)", "正在下载 2 MB (110 KB/s)"};
    QTest::newRow("empty log")
        << QStringList()
        << QStringList{"正在下载 10% (0/3 MB, 100 KB/s)", "正在下载 20% (0/3 MB, 100 KB/s)"}
        << QStringList{"正在下载 20% (0/3 MB, 100 KB/s)"};
    QTest::newRow("English progress line")
        << QStringList{"Starting"}
        << QStringList{"Downloading 1 MB", "Downloading 2 MB"}
        << QStringList{"Starting", "Downloading 2 MB"};
    // The 400-character line wraps in the view but is one paragraph; the next progress line must
    // replace all of it, not only its last visual line.
    QTest::newRow("wrapped long line goes whole")
        << QStringList{"开始下载更新包..."}
        << QStringList{"正在下载 10% " + QString(400, QLatin1Char('x')), "正在下载 20%"}
        << QStringList{"开始下载更新包...", "正在下载 20%"};
}

void tst_UpdateDialog::progressLineReplacesItself()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, progress);
    QFETCH(QStringList, expected);
    for (const QString &line : before)
        m_dialog->appendLog(line);
    for (const QString &line : progress)
        m_dialog->updateProgressLine(line);
    QCOMPARE(logLines(), expected);
}

void tst_UpdateDialog::noUpdateDisablesButton()
{
    m_dialog->setUpdateInfo(QStringLiteral("1.3.0"), QString(), QString());
    // Called after an update was offered, so the button must turn disabled again, and the last log
    // line is the no-update notice.
    m_dialog->setNoUpdate();
    QCOMPARE(m_status->text(), QStringLiteral("当前已是最新版本"));
    QCOMPARE(logLines().last(), QStringLiteral("✔ 未检测到新版本"));
    QVERIFY(!m_button->isEnabled());
}

void tst_UpdateDialog::statusShowsProgress_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    // Sizes are written the way the interface language writes numbers.
    QTest::newRow("Chinese") << "zh_CN" << "42% 已下载 (5.5 MB / 12.0 MB)";
    QTest::newRow("English") << "en_US" << "42% downloaded (5.5 MB / 12.0 MB)";
    QTest::newRow("German") << "de_DE" << "42 % heruntergeladen (5,5 MB / 12,0 MB)";
}

void tst_UpdateDialog::statusShowsProgress()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QVERIFY(TranslationManager::instance()->loadLanguage(language));
    // The guard restores Chinese even when the comparison fails, so later tests still see their
    // Chinese texts.
    const auto restore = qScopeGuard([] { TranslationManager::instance()->loadLanguage(QStringLiteral("zh_CN")); });
    // 5 × 1024 × 1024 + 512 × 1024 = 5 767 168 bytes, 5.5 MB of the 12 MB total; the numbers
    // follow the loaded language, so German writes 5,5 and puts a space before the percent sign.
    m_dialog->setProgress(42, 5 * 1024 * 1024 + 512 * 1024, 12 * 1024 * 1024);
    QCOMPARE(m_status->text(), expected);
}

void tst_UpdateDialog::clickStartsDownload()
{
    m_dialog->setUpdateInfo(QStringLiteral("1.3.0"), QString(), QString());
    QSignalSpy start(m_dialog, &UpdateDialog::startDownload);
    QTest::mouseClick(m_button, Qt::LeftButton);
    QCOMPARE(start.count(), 1);
    QVERIFY(!m_button->isEnabled());
    QCOMPARE(m_button->text(), QStringLiteral("正在下载..."));
    QCOMPARE(logLines().last(), QStringLiteral("🚀 开始下载更新包..."));
}

void tst_UpdateDialog::installQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("installs");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void tst_UpdateDialog::installQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, installs);
    m_dialog->setUpdateInfo(QStringLiteral("1.3.0"), QString(), QString());
    // The click first puts the dialog in its downloading state, as in use; a No answer must then
    // bring the button back enabled, with its original text.
    QTest::mouseClick(m_button, Qt::LeftButton);

    QSignalSpy install(m_dialog, &UpdateDialog::installUpdate);
    QString title;
    QString question;
    bool yesIsDefault = false;
    // Runs when onDownloadFinished opens its question; it records the title, the text and whether
    // Yes is the default button, then clicks the row's answer, and ignores any other kind of
    // modal.
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        title = box->windowTitle();
        question = box->text();
        yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    // The question is answered inside this call, so every recorded value and the signal count can
    // be checked right after it returns.
    m_dialog->onDownloadFinished(QStringLiteral("/cache/updates/velmoshell.deb"));

    QVERIFY(yesIsDefault);
    QCOMPARE(title, QStringLiteral("更新下载完成"));
    QCOMPARE(question, QStringLiteral("更新包已下载完成，是否立即重启并安装？"));
    QCOMPARE(install.count(), installs ? 1 : 0);
    const QStringList lines = logLines();
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("✅ 下载完成: /cache/updates/velmoshell.deb"));
    if (installs) {
        QCOMPARE(lines.last(), QStringLiteral("🔄 用户确认立即安装，正在重启更新..."));
        QVERIFY(!m_button->isEnabled());
    } else {
        QCOMPARE(lines.last(), QStringLiteral("⏸️ 用户选择暂不安装"));
        QVERIFY(m_button->isEnabled());
        QCOMPARE(m_button->text(), QStringLiteral("立即更新"));
    }
}

void tst_UpdateDialog::resetClearsEverything()
{
    m_dialog->setUpdateInfo(QStringLiteral("1.3.0"), QStringLiteral("- a"), QString());
    QTest::mouseClick(m_button, Qt::LeftButton);
    // resetUI after a click must undo both the found update and the downloading state, leaving
    // exactly what initialState checks.
    m_dialog->resetUI();
    QVERIFY(m_log->toPlainText().isEmpty());
    QCOMPARE(m_status->text(), QStringLiteral("正在检查更新..."));
    QVERIFY(!m_button->isEnabled());
    QCOMPARE(m_button->text(), QStringLiteral("立即更新"));
}

VELMO_TEST_MAIN(tst_UpdateDialog)
#include "tst_updatedialog.moc"
