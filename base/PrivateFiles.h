#pragma once

#include <QString>

// Sessions, keys, settings and logs are for their owner only: their folders 0700, their files
// 0600. QSettings and QSaveFile keep the mode of a file that already exists, so a file prepared
// here stays private whatever writes it next.
namespace PrivateFiles {

// Creates the folder (with missing parents) when needed and makes it, and every parent it made, 0700.
bool makeFolder(const QString &path);
// Makes the file 0600, creating it empty first when it does not exist; false (and nothing made)
// when its folder is missing.
bool prepareFile(const QString &path);
// The folder 0700 and everything below it 0700 (folders) or 0600 (files); symbolic links and
// what they point to are left alone.
void tighten(const QString &folder);

} // namespace PrivateFiles
