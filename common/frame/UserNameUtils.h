#pragma once
// The login name of the person running the program, printed on data
// printouts.
#include <QString>

// The login name of the effective user from the system's user database,
// empty when there is none. The environment is never consulted: any process
// can set it to anything.
QString GetWindowsUserName();
