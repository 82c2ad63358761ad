#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// Resolves the language setting, installs the program's and Qt's translators and re-labels
// every registered widget text on a switch. Process-wide, GUI thread only; it watches the
// application object for system locale changes.
class TranslationManager : public QObject
{
    Q_OBJECT
public:
    using Setter = std::function<void(QObject *target, const QString &text)>;

    struct TranslationItem
    {
        QPointer<QObject> target;
        QString key;
        Setter setter;
        QString context;
    };

    struct LanguageInfo
    {
        QString name;
        QString code;
    };

    static TranslationManager *instance();

    const QList<LanguageInfo> &supportedLanguages() const;
    QString currentLanguage() const;
    QString resolveLanguage(const QString &code) const;
    bool loadLanguage(const QString &code);

    // For texts shown once, such as message boxes.
    static QString translate(const QString &context, const QString &key);

    // Each registration applies its text at once and again after every language switch.
    static void registerText(QObject *target, const QString &key, Setter setter,
                             const QString &context = QString());
    static void registerButton(QPushButton *button, const QString &key, const QString &context = QString());
    static void registerLabel(QLabel *label, const QString &key, const QString &context = QString());
    static void registerLabelFormat(QLabel *label, const QString &key, const QString &context,
                                    std::function<QString()> argument);
    static void registerWindow(QWidget *window, const QString &key, const QString &context = QString());
    static void registerTab(QTabWidget *tabs, int index, const QString &key, const QString &context = QString());
    static void registerCombo(QComboBox *combo, int index, const QString &key, const QString &context = QString());
    static void registerPlaceholder(QLineEdit *edit, const QString &key, const QString &context = QString());

    void retranslateAll();
    // Drops the items whose widget is gone.
    void cleanup();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TranslationManager();
    void addItem(QObject *target, const QString &key, Setter setter, const QString &context);
    static void apply(const TranslationItem &item);

    QList<TranslationItem> m_items;
    QTranslator m_appTranslator;
    QTranslator m_qtTranslator;
    QString m_language;
    QString m_resolvedLanguage;
};
