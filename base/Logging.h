#pragma once

#include <QLoggingCategory>
#include <QString>

// Program-wide diagnostics: five categories and one handler writing coloured lines to stderr.
const QLoggingCategory &appLog();
const QLoggingCategory &uiLog();
const QLoggingCategory &sshLog();
const QLoggingCategory &threadLog();
const QLoggingCategory &webLog();

void velmoShellMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Installs the filter rules and the handler; later calls do nothing.
void initLogging();
