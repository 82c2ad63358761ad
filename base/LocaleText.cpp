/*
 * Formats sizes, speeds and error codes in the interface language that TranslationManager reports,
 * rather than the process locale. The locale is resolved lazily and cached until the language
 * setting changes. Translated texts come from the "LocaleText" context. Codes without a
 * translation fall back to the C library's own message.
 */
#include "LocaleText.h"

#include "TranslationManager.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <netdb.h>

namespace {

QString tx(const char *text)
{
    return QCoreApplication::translate("LocaleText", text);
}

} // namespace

QLocale LocaleText::locale()
{
    // Resolved once per language setting: resolving reads the system's languages and logs.
    static bool known = false;
    static QString setting;
    static QLocale resolved;
    const TranslationManager *translations = TranslationManager::instance();
    const QString now = translations->currentLanguage();
    // A later language switch is noticed here and triggers one fresh resolution.
    if (!known || now != setting) {
        known = true;
        setting = now;
        resolved = QLocale(translations->resolveLanguage(now));
    }
    return resolved;
}

QString LocaleText::dataSize(qint64 bytes)
{
    // The traditional format uses powers of 1024, with one decimal given by the precision
    // argument.
    return locale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString LocaleText::speed(double bytesPerSecond)
{
    // The negated test also catches zero, negative values and NaN, since every comparison with NaN
    // is false.
    if (!(bytesPerSecond > 0))
        return QStringLiteral("--");
    // Rounds to the nearest byte before formatting: 1536.4 becomes 1536, then is formatted by
    // dataSize.
    return tx(QT_TRANSLATE_NOOP("LocaleText", "%1/秒")).arg(dataSize(qint64(bytesPerSecond + 0.5)));
}

QString LocaleText::systemError(int errorNumber)
{
    switch (errorNumber) {
    case EADDRINUSE:
        return tx(QT_TRANSLATE_NOOP("LocaleText", "地址已被占用"));
    case EADDRNOTAVAIL:
        return tx(QT_TRANSLATE_NOOP("LocaleText", "无法使用该地址"));
    // Both codes get the same insufficient-permission text.
    case EACCES:
    case EPERM:
        return tx(QT_TRANSLATE_NOOP("LocaleText", "权限不足"));
    case ECONNREFUSED:
        return tx(QT_TRANSLATE_NOOP("LocaleText", "连接被拒绝"));
    case ECONNRESET:
        return tx(QT_TRANSLATE_NOOP("LocaleText", "连接被对方重置"));
    case ETIMEDOUT:
        return tx(QT_TRANSLATE_NOOP("LocaleText", "连接超时"));
    case ENETUNREACH:
        return tx(QT_TRANSLATE_NOOP("LocaleText", "网络不可达"));
    case EHOSTUNREACH:
        return tx(QT_TRANSLATE_NOOP("LocaleText", "主机不可达"));
    case ENOENT:
        return tx(QT_TRANSLATE_NOOP("LocaleText", "文件或目录不存在"));
    case EISDIR:
        return tx(QT_TRANSLATE_NOOP("LocaleText", "这是一个目录"));
    case ENOSPC:
        return tx(QT_TRANSLATE_NOOP("LocaleText", "磁盘空间不足"));
    case EMFILE:
    case ENFILE:
        return tx(QT_TRANSLATE_NOOP("LocaleText", "打开的文件过多"));
    default:
        // Codes without a translation use the system message, decoded from the local 8-bit
        // encoding.
        return QString::fromLocal8Bit(strerror(errorNumber));
    }
}

QString LocaleText::resolverError(int code)
{
    switch (code) {
    case EAI_NONAME:
#ifdef EAI_NODATA
    // Only some platforms define this code; where they do, it reads the same as a missing name.
    case EAI_NODATA:
#endif
        return tx(QT_TRANSLATE_NOOP("LocaleText", "找不到该主机名"));
    case EAI_AGAIN:
        return tx(QT_TRANSLATE_NOOP("LocaleText", "暂时无法解析主机名"));
    case EAI_SYSTEM:
        // For EAI_SYSTEM the real cause is in errno, so it must be read before any other call can
        // overwrite it.
        return systemError(errno);
    default:
        return QString::fromLocal8Bit(gai_strerror(code));
    }
}
