#pragma once

#include <QLabel>

// A small notice over the top edge of a terminal while its server leaves keepalives
// unanswered: "no answer from the server for N s". Hidden again when the server answers or the
// connection ends. Follows its parent's size.
class SilenceNotice : public QLabel
{
    Q_OBJECT
public:
    explicit SilenceNotice(QWidget *terminal);

    // 0 hides the notice.
    void setSeconds(int seconds);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
};
