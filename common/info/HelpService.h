#pragma once
// A program's help: the compiled collection in the program folder's Help
// folder, shown in a help window of our own (contents, index and the topic),
// and the pop-up texts of controls that carry a help context number. Nothing
// outside the program is started.
//
// The collection is opened when help is first asked for (a help command, or
// a pop-up text by Shift+F1 or What's This), not at start-up: opening it
// costs the start several milliseconds, and the help engine's background
// threads must not be running while a window closes moments after it opened.
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>

#include "common/info/HelpWindow.h"
class QAction;
class QHelpEngine;
class QWidget;

// The largest help collection or documentation file the programs open.
constexpr int64_t HelpFileLimit = int64_t(64) << 20;
// The first line of the message for a collection that opens but has nothing
// to show.
QString NoHelpTopicsLine();

class HelpService : public QObject {
    Q_OBJECT

public:
    // baseName: "EddyworksHelp" gives Help/EddyworksHelp.qhc and .qch.
    HelpService(const QString &baseName, QWidget *window);
    ~HelpService() override;

    QString CollectionFile() const;
    QString ProgramName() const;
    // The collection and its documentation pass the content checks, open,
    // and hold topics.
    bool Available();
    // Why Available() is false, as the message says it.
    QString Problem() const { return problem_; }

    // Enables Contents and Search when the collection file is there, and
    // makes each control under the window that carries a "helpContext" number
    // show its pop-up text (Shift+F1). Should the collection not open when
    // first asked, both are disabled again.
    void SetupHelp(QAction *contents, QAction *search);
    // The help window on its contents, or on its index with an empty filter.
    // Without a usable collection: a message that names the file and says
    // what is wrong with it.
    void ShowContents();
    void ShowSearch();
    // F1 anywhere in the window opens the contents; the key goes on as usual.
    void OpenContentsOnF1();

    // The pop-up texts: "n<TAB>text" lines of CSHelp.txt in the collection.
    std::map<int, QString> PopupTopics();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ShowWindow(bool index);
    // Opens the collection once; on failure disables Contents and Search.
    bool SetUp();
    // Gives what is wrong with the collection, or nothing when it is usable.
    QString OpenCollection();
    // The same for one documentation file the collection names; raises
    // EFileFormat when the content checks refuse it.
    QString DocumentationProblem(const QString &space) const;
    void CloseEngine();
    void AssignPopupTexts();
    void WaitForBackgroundReading() const;
    bool AsksForPopupText(QObject *watched, QEvent *event) const;
    bool IsF1ForThisWindow(QObject *watched, QEvent *event) const;

    QString baseName_;
    QWidget *window_;
    std::unique_ptr<QHelpEngine> engine_;
    QString problem_;
    bool triedSetup_ = false;
    bool setupOk_ = false;
    bool popupsAssigned_ = false;
    bool f1OpensContents_ = false;
    QPointer<QAction> contents_;
    QPointer<QAction> search_;
    QPointer<HelpWindow> helpWindow_;
};

// A program's controls with their help context numbers, one table per
// program; SetupHelp gives each its pop-up text.
struct HelpContext {
    QWidget *control;
    int number;
};
void AssignHelpContexts(std::initializer_list<HelpContext> table);

// Reads "n<TAB>text" lines; lines without a number are skipped.
std::map<int, QString> ParsePopupTopics(const QByteArray &bytes);
