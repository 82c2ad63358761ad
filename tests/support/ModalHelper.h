#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

// Answers modal dialogs from tests: the handler runs once the next modal widget shows up
// (or once the timeout passes, with nullptr), while the code under test sits in exec().
namespace ModalHelper {

void whenModalAppears(std::function<void(QWidget *modal)> handler, int timeoutMs = 10000);

// Presses the button whose text, mnemonics removed, equals text. False when there is none.
bool pressButton(QWidget *dialog, const QString &text);

// Presses a standard button of a QMessageBox, or the button with the given text.
void answerNextMessageBox(QMessageBox::StandardButton button, int timeoutMs = 10000);
void answerNextModal(const QString &buttonText, int timeoutMs = 10000);

// Closes a file dialog as accepted with an absolute path typed in and nothing selected in its
// views. Its file model fills in on a thread, so selectFile() and accept() may act on files
// of an earlier directory or miss one written a moment ago.
void acceptFileDialog(QFileDialog *dialog, const QString &path);

// Whether every scheduled answer found its dialog and its button so far.
bool allAnswered();
void reset();

} // namespace ModalHelper
