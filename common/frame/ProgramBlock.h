#pragma once
// The program block of all four programs: application, start-up cursor,
// splash window, title, main window and message loop. Each program's main()
// is one call, handing on the version its build was given:
//   return RunProgram(argc, argv, ProgramProfile::gravelon(), TIDEMARK_VERSION, [] { return new TGravelonFrm; });
#include <functional>

class MainFrame;
struct ProgramProfile;

int RunProgram(int &argc, char **argv, const ProgramProfile &profile, const char *version,
               const std::function<MainFrame *()> &createMainWindow);
