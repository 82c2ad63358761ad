/*
 * Builds the find bar and turns its edit, case switch and buttons into signals for the owning
 * terminal widget, which searches and reports back through setResult(). The constructor lays the
 * widgets out left to right and leaves the bar hidden. open() shows it with the edit focused and
 * its text selected, so typing replaces the previous search. Enter and Escape in the edit are
 * caught by an event filter, so the edit never handles them itself.
 */
#include "TerminalSearchBar.h"

#include "TranslationManager.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString kContext = QStringLiteral("TerminalWidget");

// Creates a flat tool button that never takes focus, so clicking it leaves the keyboard in the
// search edit. Its tooltip is registered with TranslationManager under tipKey, so it is set
// through the callback given here when the language is applied.
QToolButton *toolButton(QWidget *parent, const QString &name, const QString &text, const QString &tipKey)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    TranslationManager::registerText(
        button, tipKey, [](QObject *target, const QString &tip) { static_cast<QToolButton *>(target)->setToolTip(tip); },
        kContext);
    return button;
}

} // namespace

TerminalSearchBar::TerminalSearchBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("TerminalSearchBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("searchEdit"));
    m_edit->setClearButtonEnabled(true);
    // The bar filters its own edit's key presses; see eventFilter().
    m_edit->installEventFilter(this);
    TranslationManager::registerPlaceholder(m_edit, QStringLiteral(QT_TRANSLATE_NOOP("TerminalWidget", "查找")),
                                            kContext);

    m_case = toolButton(this, QStringLiteral("searchCase"), QStringLiteral("Aa"),
                        QStringLiteral(QT_TRANSLATE_NOOP("TerminalWidget", "区分大小写")));
    m_case->setCheckable(true);
    QToolButton *previous = toolButton(this, QStringLiteral("searchPrevious"), QStringLiteral("↑"),
                                       QStringLiteral(QT_TRANSLATE_NOOP("TerminalWidget", "上一个")));
    QToolButton *next = toolButton(this, QStringLiteral("searchNext"), QStringLiteral("↓"),
                                   QStringLiteral(QT_TRANSLATE_NOOP("TerminalWidget", "下一个")));
    QToolButton *close = toolButton(this, QStringLiteral("searchClose"), QStringLiteral("✕"),
                                    QStringLiteral(QT_TRANSLATE_NOOP("TerminalWidget", "关闭")));
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("searchCount"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(m_edit);
    layout->addWidget(m_case);
    layout->addWidget(m_count);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(close);

    connect(m_edit, &QLineEdit::textChanged, this, &TerminalSearchBar::searchChanged);
    // Text and case switch share one signal. The receiver reads text() and caseSensitive() itself.
    connect(m_case, &QToolButton::toggled, this, &TerminalSearchBar::searchChanged);
    connect(previous, &QToolButton::clicked, this, &TerminalSearchBar::previousRequested);
    connect(next, &QToolButton::clicked, this, &TerminalSearchBar::nextRequested);
    // Hides before telling the terminal, in the same order as Escape does.
    connect(close, &QToolButton::clicked, this, [this] {
        hide();
        emit closed();
    });
    // Stays hidden until open() is called.
    hide();
}

void TerminalSearchBar::open()
{
    show();
    // raise() keeps the bar above the sibling widgets it is laid over.
    raise();
    m_edit->setFocus(Qt::ShortcutFocusReason);
    m_edit->selectAll();
}

QString TerminalSearchBar::text() const
{
    return m_edit->text();
}

bool TerminalSearchBar::caseSensitive() const
{
    return m_case->isChecked();
}

void TerminalSearchBar::setResult(int index, int total)
{
    // An empty search shows nothing rather than a no-match message. Index is zero-based, so index
    // 2 of 7 shows "3/7".
    if (m_edit->text().isEmpty())
        m_count->clear();
    else if (total == 0)
        m_count->setText(TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("TerminalWidget", "无匹配"))));
    else
        m_count->setText(QStringLiteral("%1/%2").arg(index + 1).arg(total));
}

// Enter goes up through the history as terminals search, Shift+Enter down; Escape closes.
bool TerminalSearchBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                emit nextRequested();
            else
                emit previousRequested();
            // Consumed, so the line edit never sees the Return.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            hide();
            emit closed();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
