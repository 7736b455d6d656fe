/*
 * Exercises the printing service and the name rule that printouts need, driving modal dialogs from
 * zero-delay timers that fire once the dialog's own event loop runs. Each print test points the
 * shared PrinterService instance at a PDF in a temporary folder, so the output can be checked with
 * PdfProbe. A ScriptedPrompter collects the messages the service shows instead of displaying them.
 * Because the service is one shared instance, each test sets the output file, page size or
 * orientation it relies on rather than trusting what an earlier test left.
 */
#include "common/frame/MainFrame.h"
#include "common/frame/UserInfo.h"
#include "common/frame/UserNameUtils.h"
#include "platform/Prompter.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/PrintSetupDialog.h"
#include "platform/widgets/PrinterService.h"
#include "tests/common_print/PdfProbe.h"
#include "tests/platform/FileSizeLimit.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// Makes MainFrame's protected TakeLoginName callable so the login-name test can use it directly;
// otherwise it is a plain MainFrame for the given profile.
class LoginFrame : public MainFrame {
public:
    explicit LoginFrame(const ProgramProfile &profile) : MainFrame(profile) {}
    using MainFrame::TakeLoginName;
};

// Runs act on the name dialog once it is open.
void whenNameDialogShown(QObject *context, std::function<void(TTitleFrm *)> act)
{
    // A zero-delay single shot runs only once control reaches an event loop, here the dialog's
    // modal loop, so the lambda finds the dialog as the active modal widget. QVERIFY inside a
    // lambda returns only from the lambda, so a missing dialog records a failure without stopping
    // the caller.
    QTimer::singleShot(0, context, [act] {
        auto *dialog = qobject_cast<TTitleFrm *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(dialog);
    });
}

} // namespace

class PrintServiceTest : public QObject {
    Q_OBJECT

private:
    // Holds every PDF the tests write and is removed together with the test object.
    QTemporaryDir folder_;
    // All tests share this one instance, so the output file and the chosen margins carry over from
    // one test to the next.
    PrinterService &service() { return PrinterService::instance(); }

private slots:
    void initTestCase()
    {
        // Qt's test mode sends QStandardPaths locations to test-only folders, keeping the run away
        // from the user's real files.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
    }

    // Neither button is a default button, so what Return does comes from the dialog itself:
    // nothing while the name is empty, and acceptance once one letter is typed.
    void nameDialogAcceptsOnlyATypedName()
    {
        TTitleFrm dialog;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Name"));
        QVERIFY(!dialog.OKBtn->isEnabled());
        QVERIFY(!dialog.OKBtn->isDefault() && !dialog.CancelBtn->isDefault());
        QTest::keyClick(dialog.NameEdit, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QTest::keyClick(dialog.NameEdit, Qt::Key_A);
        QVERIFY(dialog.OKBtn->isEnabled());
        QTest::keyClick(dialog.NameEdit, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The three ways of leaving without OK: 0 clicks Cancel, 1 presses Escape and 2 closes the
    // window.
    void nameDialogRejects_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("cancel") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("close box") << 2;
    }

    void nameDialogRejects()
    {
        QFETCH(int, way);
        TTitleFrm dialog;
        dialog.show();
        // A name is typed first, so the check shows that rejection does not depend on an empty
        // field.
        QTest::keyClicks(dialog.NameEdit, QStringLiteral("Ann"));
        if (way == 0)
            dialog.CancelBtn->click();
        else if (way == 1)
            QTest::keyClick(dialog.NameEdit, Qt::Key_Escape);
        else
            dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // SetNameAsker replaces the prompt that EnsurePrintoutName uses with a lambda that counts
    // calls and returns answer; an empty optional stands for a cancelled prompt.
    void nameRule()
    {
        LoginFrame frame(ProgramProfile::gaugeline());
        int asked = 0;
        std::optional<QString> answer;
        SetNameAsker([&](const QWidget *) {
            ++asked;
            return answer;
        });
        // A name already present is kept and the asker is not called, so asked stays 0.
        frame.UserName = QStringLiteral("alice");
        QVERIFY(EnsurePrintoutName(frame));
        QCOMPARE(asked, 0);

        // With no name, a cancelled ask makes EnsurePrintoutName fail and keeps the name empty.
        // The next call asks again, which is why asked reaches 2, and the answer becomes the user
        // name.
        frame.UserName.clear();
        QVERIFY(!EnsurePrintoutName(frame));
        QVERIFY(frame.UserName.isEmpty());
        answer = QStringLiteral("Ann");
        QVERIFY(EnsurePrintoutName(frame));
        QCOMPARE(asked, 2);
        QCOMPARE(frame.UserName, QStringLiteral("Ann"));
        // Clears the replacement so later tests meet the real dialog again.
        SetNameAsker({});
    }

    // The new frame has no user name yet, so EnsurePrintoutName opens the real name dialog, which
    // the timer fills with Bo and accepts.
    void nameRuleThroughTheDialog()
    {
        LoginFrame frame(ProgramProfile::gaugeline());
        whenNameDialogShown(this, [](TTitleFrm *dialog) {
            QTest::keyClicks(dialog->NameEdit, QStringLiteral("Bo"));
            dialog->OKBtn->click();
        });
        QVERIFY(EnsurePrintoutName(frame));
        QCOMPARE(frame.UserName, QStringLiteral("Bo"));
    }

    void loginName()
    {
        QProcess id;
        id.start(QStringLiteral("id"), {QStringLiteral("-un")});
        QVERIFY(id.waitForFinished());
        // id -un prints the login name followed by a newline; chopped(1) drops it.
        // GetWindowsUserName and TakeLoginName on an Eddyworks frame must both give this name.
        const QString expected = QString::fromLocal8Bit(id.readAllStandardOutput()).chopped(1);
        QCOMPARE(GetWindowsUserName(), expected);

        LoginFrame eddyworks(ProgramProfile::eddyworks());
        eddyworks.TakeLoginName();
        QCOMPARE(eddyworks.UserName, expected);
    }

    // Pages {1, 2, 1} make the callback draw page 1, then 2, then 1 again, so the PDF has three
    // pages. During each sheet the callback starts a second job, which must be refused, so the
    // busy text appears three times. The printer is set to portrait first, so the last checks show
    // that the service restores the orientation after printing landscape sheets.
    void printsSheetsInOrderAndRestoresOrientation()
    {
        const QString pdf = folder_.filePath(QStringLiteral("sheets.pdf"));
        service().usePdfFile(pdf);
        service().printer().setPageOrientation(QPageLayout::Portrait);
        service().printer().setCopyCount(1);
        QList<int> drawn;
        bool busyInside = false;
        ScriptedPrompter prompter;
        const bool ok = service().printSheets(
            QPageLayout::Landscape, {1, 2, 1}, [&](QPainter &, WinCanvas &canvas, int page) {
                drawn << page;
                canvas.textOut(100, 100, QStringLiteral("Sheet of page %1").arg(page));
                // Stored here and checked after the job, once printSheets has returned.
                busyInside = service().busy();
                // A second job while this one runs is refused with the busy message.
                QVERIFY(!service().printSheets(QPageLayout::Portrait, {1}, [](QPainter &, WinCanvas &, int) {}));
            });
        QVERIFY(ok);
        QVERIFY(busyInside);
        QCOMPARE(drawn, QList<int>({1, 2, 1}));
        QCOMPARE(prompter.texts().count(PrinterBusyText()), 3);
        QCOMPARE(service().printer().pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(PdfProbe::pageCount(pdf), 3);
        QCOMPARE(PdfProbe::orientation(pdf, 1), QStringLiteral("landscape"));
        QVERIFY(PdfProbe::text(pdf, 2).contains(QStringLiteral("Sheet of page 2")));
    }

    // A PDF file that cannot be written is reported with its reason and
    // leaves nothing behind: no empty or cut file, no temporary one, and an
    // older file of the name as it was.
    void aFileThatCannotBeWrittenIsReported_data()
    {
        // The fullDisk rows make the folder and print under a 200-byte FileSizeLimit; the
        // folder-gone row never makes its folder, so opening the file fails. Names that start with
        // "older" get an earlier file that must survive unchanged. The reason column is the
        // system's text for the error each case causes.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder gone") << "gone/out.pdf" << false << "No such file or directory";
        QTest::newRow("full disk") << "full/out.pdf" << true << "File too large";
        QTest::newRow("full disk, older file") << "older/out.pdf" << true << "File too large";
    }

    void aFileThatCannotBeWrittenIsReported()
    {
        QFETCH(QString, name);
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        const QString pdf = folder_.filePath(name);
        const QDir folder = QFileInfo(pdf).absoluteDir();
        const bool older = name.startsWith(QLatin1String("older"));
        if (fullDisk)
            QVERIFY(folder.mkpath(QStringLiteral(".")));
        if (older) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF older");
        }
        service().usePdfFile(pdf);
        service().printer().setPageOrientation(QPageLayout::Portrait);
        ScriptedPrompter prompter({MsgAnswer::Ok});
        bool printed = true;
        {
            // The limit exists only inside this block, so it is lifted before the folder listing
            // and the file read below.
            std::optional<FileSizeLimit> limit;
            if (fullDisk)
                limit.emplace(200);
            printed = service().printSheets(QPageLayout::Landscape, {1, 2}, [](QPainter &, WinCanvas &canvas, int) {
                canvas.textOut(100, 100, QStringLiteral("A sheet that does not fit on the disk"));
            });
        }
        QVERIFY(!printed);
        // The single scripted Ok answers exactly one error message, which holds the path and then
        // the reason after a carriage return.
        QCOMPARE(prompter.asked().size(), size_t(1));
        QCOMPARE(prompter.asked()[0].type, MsgType::Error);
        QCOMPARE(prompter.asked()[0].text, QStringLiteral("Could not print to the file \"%1\".\r%2").arg(pdf, reason));
        // Hidden entries are listed too, so a leftover temporary file would also fail the
        // comparison.
        const QStringList left = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(left, older ? QStringList{QStringLiteral("out.pdf")} : QStringList{});
        if (older) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("%PDF older"));
        }
        // Even after a failed job, the orientation must be restored and the service must no longer
        // be busy.
        QCOMPARE(service().printer().pageLayout().orientation(), QPageLayout::Portrait);
        QVERIFY(!service().busy());
    }

    // A4 at 600 dpi is 210 / 25.4 × 600 ≈ 4960.6 by 297 / 25.4 × 600 ≈ 7015.7 pixels, so 4960 and
    // 7016 allow 3 pixels for rounding. An offset of 0 and a printable width equal to the paper
    // width show that the PDF printer keeps no margin of its own.
    void metricsOfThePdfPrinter()
    {
        service().usePdfFile(folder_.filePath(QStringLiteral("m.pdf")));
        service().printer().setPageSize(QPageSize(QPageSize::A4));
        service().printer().setPageOrientation(QPageLayout::Portrait);
        const PrinterMetrics m = service().metrics();
        QCOMPARE(m.PpiX, 600);
        QCOMPARE(m.PpiY, 600);
        QCOMPARE(m.OffX, 0);
        QCOMPARE(m.W, m.PaperWidth);
        QVERIFY2(qAbs(m.PaperWidth - 4960) <= 3,
                 qPrintable(QString::number(m.PaperWidth) + " x " + QString::number(m.PaperHeight) + " at "
                            + QString::number(m.PpiX)));
        QVERIFY(qAbs(m.PaperHeight - 7016) <= 3);
        QVERIFY(!m.Landscape);
    }

    // Print Setup's margins hold for every later printout until the next
    // Print Setup; Cancel keeps them; margins left as shown keep each
    // printout's own default. The printer itself stays at its minimum, so
    // every page starts at the same corner.
    void printSetupMarginsHoldForLaterPrintouts()
    {
        service().usePdfFile(folder_.filePath(QStringLiteral("m.pdf")));
        service().printer().setPageSize(QPageSize(QPageSize::A4));
        // Opens Print Setup through the service. From a timer it picks the last printer entry,
        // which must be the PDF entry, applies edit, and then clicks OK or rejects. setupDialog
        // blocks until the dialog closes, so the checks after each call see the result.
        const auto setUp = [&](std::function<void(PrintSetupDialog &)> edit, bool accept) {
            QTimer::singleShot(0, this, [=] {
                auto *dialog = qobject_cast<PrintSetupDialog *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Print Setup"));
                QCOMPARE(dialog->PrinterBox->itemText(dialog->PrinterBox->count() - 1), PrintSetupDialog::pdfEntry());
                dialog->PrinterBox->setCurrentIndex(dialog->PrinterBox->count() - 1);
                edit(*dialog);
                accept ? dialog->Buttons->button(QDialogButtonBox::Ok)->click() : dialog->reject();
            });
            service().setupDialog(nullptr);
        };
        // Accepting with the left margin at its shown value, DataMarginMm, records no chosen
        // margins.
        setUp([](PrintSetupDialog &d) { QCOMPARE(d.LeftMargin->value(), DataMarginMm); }, true);
        QVERIFY2(!service().metrics().ChosenMargins, "margins left as shown keep the defaults");

        setUp(
            [](PrintSetupDialog &d) {
                d.LeftMargin->setValue(40);
                d.TopMargin->setValue(30);
            },
            true);
        PrinterMetrics m = service().metrics();
        QCOMPARE(m.OffX, 0);
        QCOMPARE(m.W, m.PaperWidth);
        QVERIFY(m.ChosenMargins);
        QCOMPARE(*m.ChosenMargins, QMarginsF(40, 30, DataMarginMm, DataMarginMm));
        // Cancelling after an edit leaves the margins from the last accepted setup.
        setUp([](PrintSetupDialog &d) { d.LeftMargin->setValue(5); }, false);
        QCOMPARE(*service().metrics().ChosenMargins, QMarginsF(40, 30, DataMarginMm, DataMarginMm));

        // A left margin of 0 is accepted and stored like any other value, while the other three
        // sides stay as they were.
        setUp([](PrintSetupDialog &d) { d.LeftMargin->setValue(0); }, true);
        QCOMPARE(*service().metrics().ChosenMargins, QMarginsF(0, 30, DataMarginMm, DataMarginMm));
    }

    // A margin that would leave no usable page is refused with what is
    // accepted, the dialog stays open, and nothing changes.
    void printSetupRefusesMarginsBeyondTheLargest()
    {
        service().usePdfFile(folder_.filePath(QStringLiteral("m.pdf")));
        const QMarginsF before = service().marginsInMillimetres();
        ScriptedPrompter prompter;
        bool stayedOpen = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<PrintSetupDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->RightMargin->setValue(40);
            // 40.1 lies just above the 40 mm that the message gives as the largest bottom margin,
            // so OK must refuse it.
            dialog->BottomMargin->setValue(40.1);
            dialog->Buttons->button(QDialogButtonBox::Ok)->click();
            // Read right after the click and before the reject that ends the modal loop.
            stayedOpen = dialog->isVisible();
            dialog->reject();
        });
        service().setupDialog(nullptr);
        QVERIFY(stayedOpen);
        QCOMPARE(prompter.asked().size(), size_t(1));
        QCOMPARE(prompter.asked()[0].type, MsgType::Error);
        QVERIFY2(prompter.asked()[0].text.contains(QStringLiteral("bottom margin")),
                 qPrintable(prompter.asked()[0].text));
        QVERIFY(prompter.asked()[0].text.contains(QStringLiteral("from 0 to 40 mm")));
        QCOMPARE(service().marginsInMillimetres(), before);
        // Calling chooseMargins directly with an out-of-range value also reports a MarginProblem
        // that holds the refused margins, and it also stores nothing.
        QCOMPARE(service().chooseMargins(QMarginsF(41, 0, 0, 0)), MarginProblem(QMarginsF(41, 0, 0, 0)));
        QCOMPARE(service().marginsInMillimetres(), before);
    }
};

// Creates the QApplication that the widget tests need and runs the private slots in the order they
// are declared.
QTEST_MAIN(PrintServiceTest)
#include "PrintServiceTest.moc"
