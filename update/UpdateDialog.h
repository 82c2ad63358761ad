#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

// The window in which the user follows an update check, reads the release notes, starts the
// download and confirms the installation. It holds no update logic: the main window creates one
// for the whole run and wires it to the update manager. GUI thread only.
class UpdateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateDialog(QWidget *parent = nullptr);

signals:
    void startDownload();
    void installUpdate();

public slots:
    void appendLog(const QString &text);
    // Shows the running download as the log's last line, replacing an earlier progress line.
    void updateProgressLine(const QString &line);
    void setUpdateInfo(const QString &version, const QString &changelog, const QString &releaseTime);
    void setNoUpdate();
    // The check ended without an answer; the log holds why.
    void setCheckFailed();
    void setProgress(int percent, qint64 received, qint64 total);
    void onDownloadFinished(const QString &filePath);
    void resetUI();

private slots:
    void onUpdateClicked();

private:
    QLabel *m_statusLabel = nullptr;
    QTextEdit *m_logView = nullptr;
    QPushButton *m_updateButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
