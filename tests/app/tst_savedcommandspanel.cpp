// The saved commands panel shows a hint in place of an empty list, and the list once it holds
// a command: saved before the panel opened, added with its own button, removed again.
#include "ModalHelper.h"
#include "SavedCommands.h"
#include "SavedCommandsPanel.h"
#include "TestMain.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using Commands = QList<SavedCommands::Command>;

// Each slot starts with no saved-commands file and a reset modal helper, builds its own panel, and
// checks that exactly one of the empty hint and the command tree is visible.
class TestSavedCommandsPanel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Without this, commands saved by one slot would be read by the next slot's panel, and
        // "nothing saved" would no longer start empty.
        QFile::remove(SavedCommands::filePath());
        // Resets the helper before every slot, because hintGoesAndComesBack registers a modal
        // answer and then checks allAnswered.
        ModalHelper::reset();
    }

    // The rows differ only in the command's first field, empty or "checks". A command outside a
    // folder and one inside a folder must both hide the hint.
    void hintOnlyWhileEmpty_data()
    {
        QTest::addColumn<Commands>("saved");
        QTest::addColumn<bool>("hint");
        QTest::newRow("nothing saved") << Commands{} << true;
        QTest::newRow("one at the top") << Commands{{QString(), QStringLiteral("disk"), QStringLiteral("df -h")}} << false;
        QTest::newRow("one in a folder") << Commands{{QStringLiteral("checks"), QStringLiteral("load"), QStringLiteral("uptime")}}
                                         << false;
    }

    void hintOnlyWhileEmpty()
    {
        QFETCH(Commands, saved);
        QFETCH(bool, hint);
        // Saving happens before the panel is constructed, so the panel has to pick the list up
        // when it is built or shown, not only from its own buttons.
        QVERIFY(SavedCommands::save(saved));
        SavedCommandsPanel panel;
        panel.resize(260, 400);
        panel.show();
        // isVisible is only meaningful once the window is actually shown, so the checks wait for
        // exposure.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const auto *label = panel.findChild<QLabel *>(QStringLiteral("SavedCommandsEmptyHint"));
        QVERIFY(label);
        QCOMPARE(label->isVisible(), hint);
        // The tree is expected to be visible exactly when the hint is hidden, never both and never
        // neither.
        QCOMPARE(panel.findChild<QTreeWidget *>(QStringLiteral("SavedCommandsTree"))->isVisible(), !hint);
        // The hint keeps its text even in rows where it is hidden.
        QVERIFY(!label->text().isEmpty());
        // Read whole in a narrow panel.
        QVERIFY(label->wordWrap());
    }

    void hintGoesAndComesBack()
    {
        SavedCommandsPanel panel;
        panel.resize(260, 400);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const auto *label = panel.findChild<QLabel *>(QStringLiteral("SavedCommandsEmptyHint"));
        auto *tree = panel.findChild<QTreeWidget *>(QStringLiteral("SavedCommandsTree"));
        QVERIFY(label->isVisible());
        // The wording is compared exactly, so any change to the hint's text has to be made here as
        // well.
        QCOMPARE(label->text(), QStringLiteral("还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。"));

        // The user adds one with the button the hint names.
        ModalHelper::whenModalAppears([](QWidget *modal) {
            // Registered before the Add click below, because the dialog opens during that click.
            // The answer fills both fields and accepts.
            QVERIFY(modal);
            modal->findChild<QLineEdit *>(QStringLiteral("CommandName"))->setText(QStringLiteral("disk"));
            modal->findChild<QPlainTextEdit *>(QStringLiteral("CommandText"))->setPlainText(QStringLiteral("df -h"));
            modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        panel.findChild<QPushButton *>(QStringLiteral("AddCommandButton"))->click();
        QVERIFY(ModalHelper::allAnswered());
        // Accepting the dialog adds exactly one command to the panel.
        QCOMPARE(panel.commands().size(), 1);
        QVERIFY(!label->isVisible());
        QVERIFY(tree->isVisible());

        // Removing the last one brings the hint back.
        tree->setCurrentItem(tree->topLevelItem(0));
        // Remove acts on the tree's current item, so the single top-level item is made current
        // first.
        panel.findChild<QPushButton *>(QStringLiteral("RemoveCommandButton"))->click();
        // With the last command gone, the panel must switch back to the hint and hide the tree.
        QVERIFY(panel.commands().isEmpty());
        QVERIFY(label->isVisible());
        QVERIFY(!tree->isVisible());
    }
};

VELMO_TEST_MAIN(TestSavedCommandsPanel)
#include "tst_savedcommandspanel.moc"
