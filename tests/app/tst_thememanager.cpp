/*
 * Exercises the theme manager against the style sheets in the resource file. It checks which text
 * ends up on the application, when themeChanged is emitted, what is cached, how an unknown name
 * falls back to light, and whether the sheets parse and paint widgets in their colours. The
 * helpers build the expected sheet by reading the resource parts directly and joining them. All
 * slots share one process-wide ThemeManager and one SessionTreeView made in initTestCase. Each
 * slot therefore relies on the names loaded or applied by the slots before it.
 */
#include "ConfigDialog.h"
#include "ConfigManager.h"
#include "NewConnectionDialog.h"
#include "SessionTreeView.h"
#include "TestMain.h"
#include "TerminalView.h"
#include "TerminalWidget.h"
#include "ThemeManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A theme is either a folder of three parts under this prefix or a single <name>.qss file directly
// in it.
const QString kRoot = QStringLiteral(":/VelmoShellStyle/qss/");

// An unreadable or absent file yields an empty string, so joinedSheet then adds only the newline
// for that part.
QString resourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// Builds the exact expected sheet: base, sessionmanager and sshinit, in that order, each followed
// by '\n'. For "light" that is light/base.qss + "\n" + light/sessionmanager.qss + "\n" +
// light/sshinit.qss + "\n".
QString joinedSheet(const QString &theme)
{
    QString css;
    for (const char *part : {"base.qss", "sessionmanager.qss", "sshinit.qss"})
        css += resourceText(kRoot + theme + QLatin1Char('/') + QLatin1String(part)) + QLatin1Char('\n');
    return css;
}

// Registers one expected warning per part, in load order. QTest fails the slot if an ignored
// message is never emitted, so these also assert that the folder load was attempted.
void expectFailedParts(const QString &theme)
{
    for (const char *part : {"base.qss", "sessionmanager.qss", "sshinit.qss"})
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Failed to load: ") + kRoot + theme + QLatin1Char('/')
                                        + QLatin1String(part)));
}

} // namespace

// The theme manager and its cache live for the whole process, so the slots run in order
// and each one knows which names were loaded before it.
class ThemeManagerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Named "SessionManager" because the shipped sheets select that object name. The slots
        // then check this tree's own style sheet after each apply.
        m_tree = new SessionTreeView;
        m_tree->setObjectName(QStringLiteral("SessionManager"));
        QCOMPARE(SessionTreeView::instance(), m_tree);
        // No theme has been applied yet in this process, so the first apply of "dark" below is a
        // real change.
        QVERIFY(ThemeManager::instance()->currentTheme().isEmpty());
    }

    void cleanupTestCase()
    {
        delete m_tree;
    }

    void darkTwiceInstallsOnce()
    {
        QSignalSpy changed(ThemeManager::instance(), &ThemeManager::themeChanged);
        ThemeManager::instance()->applyTheme(QStringLiteral("dark"));
        QCOMPARE(qApp->styleSheet(), joinedSheet(QStringLiteral("dark")));
        QCOMPARE(ThemeManager::instance()->currentTheme(), QStringLiteral("dark"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(m_tree->styleSheet().contains(QStringLiteral("#3A556A")));

        // After the app sheet is cleared, a second apply of the same name must leave it empty and
        // emit nothing. Repeating the current name therefore does not reinstall the sheet.
        qApp->setStyleSheet(QString());
        ThemeManager::instance()->applyTheme(QStringLiteral("dark"));
        QCOMPARE(qApp->styleSheet(), QString());
        QCOMPARE(changed.count(), 1);
    }

    void lightSheetIsTheThreeFilesJoined()
    {
        const QString css = ThemeManager::instance()->loadThemeStyle(QStringLiteral("light"));
        QCOMPARE(css, joinedSheet(QStringLiteral("light")));
        // joinedSheet adds '\n' after sshinit.qss, so this holds only if that file itself ends
        // with "}\n".
        QVERIFY(css.endsWith(QStringLiteral("}\n\n")));
        QVERIFY(css.contains(QStringLiteral("#3A8DFF")));
        QVERIFY(css.contains(QStringLiteral(":/VelmoShellicons/icons/chevron_right.png")));
        QVERIFY(m_tree->styleSheet().contains(QStringLiteral("#D0E7FF")));
    }

    void singleFileThemeLoadsAfterThreeWarnings()
    {
        // Cleared so the check below shows that a single-file theme leaves the tree's sheet
        // untouched.
        m_tree->setStyleSheet(QString());
        QSignalSpy changed(ThemeManager::instance(), &ThemeManager::themeChanged);
        // tab_solarized has no folder of parts, so the three part warnings come before the single
        // file is used.
        expectFailedParts(QStringLiteral("tab_solarized"));
        ThemeManager::instance()->applyTheme(QStringLiteral("tab_solarized"));
        QCOMPARE(qApp->styleSheet(), resourceText(kRoot + QStringLiteral("tab_solarized.qss")));
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("#fdf6e3")));
        QCOMPARE(m_tree->styleSheet(), QString());
        QCOMPARE(changed.count(), 1);
        // The signal carries the applied name as its first argument.
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("tab_solarized"));
    }

    // The manager treats "Dark" and "DARK" exactly like an unknown name. Each produces three part
    // warnings plus the fallback warning, so resource names are matched with their case.
    void caseVariantFallsBackToLight_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Dark") << "Dark";
        QTest::newRow("DARK") << "DARK";
        QTest::newRow("unknown") << "solarized-night";
    }
    void caseVariantFallsBackToLight()
    {
        QFETCH(QString, name);
        QSignalSpy changed(ThemeManager::instance(), &ThemeManager::themeChanged);
        expectFailedParts(name);
        QTest::ignoreMessage(QtWarningMsg, "Theme load failed, fallback to light theme");
        ThemeManager::instance()->applyTheme(name);
        // The light sheet is installed while currentTheme keeps the requested name.
        QCOMPARE(qApp->styleSheet(), joinedSheet(QStringLiteral("light")));
        // The requested name is remembered, so asking again changes nothing.
        QCOMPARE(ThemeManager::instance()->currentTheme(), name);
        QCOMPARE(changed.count(), 1);
        ThemeManager::instance()->applyTheme(name);
        QCOMPARE(changed.count(), 1);
    }

    void failedNameIsCachedEmpty()
    {
        // A name no earlier slot has loaded, so the first load goes through the three part
        // warnings.
        const QString name = QStringLiteral("never-shipped");
        expectFailedParts(name);
        QCOMPARE(ThemeManager::instance()->loadThemeStyle(name), QString());
        // Asked again: from the cache, without a second round of warnings, still nothing.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(ThemeManager::instance()->loadThemeStyle(name), QString());
    }

    // A theme switched back to comes from the cache; the session tree must follow it too.
    void sessionTreeFollowsEverySwitch()
    {
        // The theme current at this point is the last fallback name, "solarized-night", so
        // applying dark is a change. Light was loaded earlier and comes from the cache.
        ThemeManager::instance()->applyTheme(QStringLiteral("dark"));
        QVERIFY(m_tree->styleSheet().contains(QStringLiteral("#3A556A")));
        ThemeManager::instance()->applyTheme(QStringLiteral("light"));
        QVERIFY(m_tree->styleSheet().contains(QStringLiteral("#D0E7FF")));
        QCOMPARE(qApp->styleSheet(), joinedSheet(QStringLiteral("light")));
    }

    // Terminals already open take the new palette at once, not only new tabs.
    void openTerminalsFollowEverySwitch()
    {
        // Starting on light makes every step of the loop below an actual switch.
        ThemeManager::instance()->applyTheme(QStringLiteral("light"));
        TerminalWidget w;
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto painted = [&w] {
            QWidget *viewport = w.view()->viewport();
            // Samples the viewport near its bottom-left corner, two pixels in from each edge, as
            // the painted background.
            return viewport->grab().toImage().pixelColor(2, viewport->height() - 2);
        };
        for (const QString &theme : {QStringLiteral("dark"), QStringLiteral("light"), QStringLiteral("dark")}) {
            ThemeManager::instance()->applyTheme(theme);
            // Both the view's stored palette and what it actually paints must follow each switch.
            QCOMPARE(w.view()->colours().background, TerminalView::palette(theme).background);
            QCOMPARE(painted(), TerminalView::palette(theme).background);
        }
        // Leaves light current for the slots that follow.
        ThemeManager::instance()->applyTheme(QStringLiteral("light"));
    }

    void variablesFollowTheTheme_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("expected");
        // Each @name is replaced by its theme value. "@BG-primary" stays as it is, so the
        // placeholders are matched with their case.
        QTest::newRow("dark") << "dark" << "#1e1e1e #2d2d30 #d4d4d4 #3c3c3c #007acc @BG-primary";
        QTest::newRow("light") << "light" << "#ffffff #f8f9fa #333333 #e5e7eb #3A8DFF @BG-primary";
        // Only "dark" gets the dark values; "Dark" gets the light ones.
        QTest::newRow("other name") << "Dark" << "#ffffff #f8f9fa #333333 #e5e7eb #3A8DFF @BG-primary";
    }
    void variablesFollowTheTheme()
    {
        QFETCH(QString, theme);
        QString css = QStringLiteral("@bg-primary @bg-secondary @text-primary @border @accent @BG-primary");
        ThemeManager::instance()->applyVariables(css, theme);
        // QTEST compares css with this row's "expected" column.
        QTEST(css, "expected");
    }

    void shippedSheetsHaveNoVariablesAndTheFixedColours_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QStringList>("colours");
        QTest::newRow("light") << "light"
                               << QStringList{"#F8F9FA", "#E0E0E0", "#444", "#3A8DFF", "#F2F2F2", "#d0d0d0",
                                              "#4a90e2", "#2F7DE0", "#1F5FCC", "6px 10px", "14px"};
        QTest::newRow("dark") << "dark"
                              << QStringList{"#1e1e1e", "#2d2d30", "#3c3c3c", "#d4d4d4", "#007acc", "#3a3d41",
                                             "#3a3a3a", "#5aa9ff", "#1a8cff", "#005a9e", "6px 10px", "14px"};
    }
    void shippedSheetsHaveNoVariablesAndTheFixedColours()
    {
        QFETCH(QString, theme);
        QFETCH(QStringList, colours);
        const QString css = joinedSheet(theme);
        // No '@' may remain in the shipped sheets, so nothing in them depends on variable
        // substitution.
        QVERIFY(!css.contains(QLatin1Char('@')));
        for (const QString &colour : colours)
            QVERIFY2(css.contains(colour), qPrintable(colour));
        // Object names that the joined sheet must select. A widget renamed in code would lose its
        // styling here.
        for (const char *name : {"#MainWindow", "#central", "#SessionManager", "#MainMenuBar", "#connectButton",
                                 "#primaryButton", "#eyeButton", "#inputBox", "#iconRow"})
            QVERIFY2(css.contains(QLatin1String(name)), name);
    }

    // Qt reports a sheet it cannot parse only when a widget is polished with it.
    void everySheetParses_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
        QTest::newRow("tab_default") << "tab_default";
        QTest::newRow("tab_solarized") << "tab_solarized";
    }
    void everySheetParses()
    {
        QFETCH(QString, theme);
        // Any warning whose text matches "parse" fails the row.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("parse")));
        // tab_default has not been loaded before in this process, so its part warnings are still
        // due. tab_solarized's were consumed earlier and are served from the cache.
        if (theme == QLatin1String("tab_default"))
            expectFailedParts(theme); // first load of this name in the process
        QString css = ThemeManager::instance()->loadThemeStyle(theme);
        // A single-file theme's joined parts come back empty, so its own .qss file is read
        // directly.
        if (css.isEmpty())
            css = resourceText(kRoot + theme + QStringLiteral(".qss"));
        QVERIFY(!css.isEmpty());
        // One widget of each kind, so the selectors for each are applied when the dialog is shown
        // and polished.
        QDialog dialog;
        dialog.setStyleSheet(css);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("label")));
        layout->addWidget(new QLineEdit);
        layout->addWidget(new QComboBox);
        layout->addWidget(new QSpinBox);
        layout->addWidget(new QTextEdit);
        layout->addWidget(new QTreeWidget);
        layout->addWidget(new QPushButton(QStringLiteral("button")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    // An unticked check box shows its box: the indicator's outline stands out from the
    // dialog behind it, and a ticked one differs from an unticked one.
    void checkBoxDrawsItsBox_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }
    void checkBoxDrawsItsBox()
    {
        QFETCH(QString, theme);
        // Light and dark were both loaded earlier, so this comes from the cache without warnings.
        const QString css = ThemeManager::instance()->loadThemeStyle(theme);
        QVERIFY(!css.isEmpty());
        QDialog dialog;
        dialog.setStyleSheet(css);
        auto *layout = new QVBoxLayout(&dialog);
        auto *box = new QCheckBox(QStringLiteral("checkbox"));
        layout->addWidget(box);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QStyleOptionButton option;
        option.initFrom(box);
        // The indicator's rectangle in the check box's own coordinates, moved below into the
        // dialog's.
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QVERIFY(!indicator.isEmpty());
        // Taken from the whole dialog: a box drawn in the dialog's own colours must not count.
        const QRect inDialog = indicator.translated(box->mapTo(&dialog, QPoint(0, 0)));
        // Grabs the whole dialog on every call and crops it to the indicator, so a later state
        // change is seen.
        const auto indicatorImage = [&] { return dialog.grab().toImage().copy(inDialog); };
        const QImage unticked = indicatorImage();
        // Pixel (1, 1) of the dialog is taken as its background colour.
        const QColor background = dialog.grab().toImage().pixelColor(1, 1);
        // A pixel counts when its channel differences add up to more than 60. Against white
        // (255,255,255), (200,200,200) gives 165 and counts, while (240,240,240) gives 45 and does
        // not.
        const auto stands = [&background](const QColor &c) {
            return qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                       + qAbs(c.blue() - background.blue())
                   > 60;
        };
        int outline = 0;
        for (int y = 0; y < unticked.height(); ++y) {
            for (int x = 0; x < unticked.width(); ++x)
                outline += stands(unticked.pixelColor(x, y)) ? 1 : 0;
        }
        // Needs at least twice the indicator's width in outstanding pixels. A 16-pixel-wide
        // indicator therefore needs 32, about two edges' worth.
        QVERIFY2(outline >= 2 * indicator.width(), qPrintable(QString::number(outline)));
        box->setChecked(true);
        // Ticking must change the indicator's pixels.
        QVERIFY(indicatorImage() != unticked);
    }

    // The new-connection dialog's fold-out toggle is drawn in its theme's colours: the dark
    // theme once left it on the light default background, under light grey text.
    void foldOutToggleTakesTheThemesColours_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << "light" << false;
        QTest::newRow("dark") << "dark" << true;
    }
    void foldOutToggleTakesTheThemesColours()
    {
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        NewConnectionDialog dialog;
        dialog.setStyleSheet(ThemeManager::instance()->loadThemeStyle(theme));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *toggle = dialog.findChild<QToolButton *>(QStringLiteral("tunnelsToggle"));
        QVERIFY(toggle);
        const QImage image = toggle->grab().toImage();
        // Lightness runs from 0 to 255. The background is sampled four pixels in from the right
        // edge at half height.
        const int background = image.pixelColor(image.width() - 4, image.height() / 2).lightness();
        const int text = toggle->palette().color(QPalette::ButtonText).lightness();
        QVERIFY2(dark ? background < 100 : background > 160, qPrintable(QString::number(background)));
        // The button text's lightness must differ from the background's by more than 100 for the
        // text to read.
        QVERIFY2(qAbs(text - background) > 100, qPrintable(QStringLiteral("%1 on %2").arg(text).arg(background)));
    }

    void settingsDialogReThemesAtOnce()
    {
        // Writes dark to the config and applies it, so the combo opens on dark.
        QSettings(ConfigManager::globalConfigPath(), QSettings::IniFormat).setValue("global/theme", "dark");
        ThemeManager::instance()->applyTheme(QStringLiteral("dark"));
        ConfigDialog dialog(ConfigDialog::GlobalConfigType);
        auto *themes = dialog.findChild<QComboBox *>(QStringLiteral("themeCombo"));
        QVERIFY(themes);
        QCOMPARE(themes->currentData().toString(), QStringLiteral("dark"));
        QCOMPARE(themes->currentText(), QStringLiteral("深色"));

        // Choosing an entry applies the theme at once, before the dialog is accepted.
        themes->setCurrentIndex(themes->findData(QStringLiteral("light")));
        QCOMPARE(ThemeManager::instance()->currentTheme(), QStringLiteral("light"));
        QCOMPARE(qApp->styleSheet(), joinedSheet(QStringLiteral("light")));

        // Cancel neither reverts the applied theme nor writes it: light stays current while the
        // config file still says dark.
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(ThemeManager::instance()->currentTheme(), QStringLiteral("light"));
        QCOMPARE(QSettings(ConfigManager::globalConfigPath(), QSettings::IniFormat).value("global/theme").toString(),
                 QStringLiteral("dark"));
    }

    // The line between the main area and a docked panel is painted as the splitters are.
    void dockSeparatorTakesTheSplittersColour_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }
    void dockSeparatorTakesTheSplittersColour()
    {
        QFETCH(QString, theme);
        // Each row installs its theme on the application before the window is built, so every
        // widget picks it up.
        ThemeManager::instance()->applyTheme(theme);
        QMainWindow window;
        auto *splitter = new QSplitter;
        splitter->addWidget(new QWidget);
        splitter->addWidget(new QWidget);
        window.setCentralWidget(splitter);
        auto *dock = new QDockWidget;
        dock->setWidget(new QWidget);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage image = window.grab().toImage();
        QSplitterHandle *handle = splitter->handle(1);
        // Handle 1 is the one between the two splitter children. Its centre pixel is the reference
        // colour.
        const QColor splitterColour = image.pixelColor(handle->mapTo(&window, handle->rect().center()));
        // Scans from the first column right of the splitter up to the dock's left edge at
        // mid-height. Every pixel of that gap must match the handle.
        const int from = splitter->geometry().right() + 1;
        // Makes sure the gap is at least one pixel wide, so the loop checks something.
        QVERIFY(from < dock->geometry().left());
        for (int x = from; x < dock->geometry().left(); ++x)
            QCOMPARE(image.pixelColor(x, window.height() / 2), splitterColour);
        // Restores light for anything that runs after this slot.
        ThemeManager::instance()->applyTheme(QStringLiteral("light"));
    }

private:
    // Created in initTestCase and deleted in cleanupTestCase, so it spans every slot.
    SessionTreeView *m_tree = nullptr;
};

VELMO_TEST_MAIN(ThemeManagerTest)
#include "tst_thememanager.moc"
