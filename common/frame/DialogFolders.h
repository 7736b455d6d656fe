#pragma once
// Where the file and photograph dialogs start. A school installs the programs
// in a folder the pupils cannot write to, so the dialogs never start among
// the program's own files: River.ini's data folder when it names one that
// exists, else the folder used last (kept in the settings), else the user's
// documents folder, else the home folder.
#include <QString>

QString UsersDocumentsFolder();
QString DialogStartFolder(const QString &iniFolder, const QString &lastUsed);
