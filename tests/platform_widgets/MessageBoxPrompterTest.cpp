/*
 * Tests MessageBoxPrompter's modal boxes. Each test first queues an action with whenShown, then
 * makes the blocking prompter call. The action runs inside the open box's event loop: it finds the
 * box as the active modal widget, records what it shows, and closes it with a key or a button
 * click so the call can return. The tests check the window flags, the answers Escape and Enter
 * give for each button set, and how the title and text are shown.
 */
#include "platform/widgets/MessageBoxPrompter.h"

#include "platform/widgets/DialogFlags.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

class MessageBoxPrompterTest : public QObject {
    Q_OBJECT

private:
    // Acts on the box once it is open, then records what it showed.
    void whenShown(std::function<void(QMessageBox *)> act)
    {
        // A zero-delay timer fires only once an event loop runs, which here is the loop of the box
        // opened by the prompter call. The action must therefore be queued before that call.
        QTimer::singleShot(0, this, [act] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            act(box);
        });
    }

private slots:
    // A title and a close button: nothing to minimise or maximise.
    void boxesAskForATitleAndACloseButtonOnly()
    {
        Qt::WindowFlags flags;
        whenShown([&flags](QMessageBox *box) {
            flags = box->windowFlags();
            // Escape closes the error box so that error() returns and the captured flags can be
            // compared.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        MessageBoxPrompter prompter;
        prompter.error("x");
        QCOMPARE(flags, DialogWindowFlags());
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint) && flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint) && !flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void escapeAnswersCancelOrNo_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        // Escape gives Cancel when Cancel is offered, otherwise No, and gives Ok for a box with Ok
        // alone.
        QTest::newRow("yes-no-cancel") << int(MsgButtons::YesNoCancel) << int(MsgAnswer::Cancel);
        QTest::newRow("yes-no") << int(MsgButtons::YesNo) << int(MsgAnswer::No);
        QTest::newRow("ok") << int(MsgButtons::Ok) << int(MsgAnswer::Ok);
    }

    void escapeAnswersCancelOrNo()
    {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        whenShown([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
        MessageBoxPrompter prompter;
        QCOMPARE(int(prompter.ask(MsgType::Information, "x", MsgButtons(buttons))), answer);
    }

    void enterPressesTheChosenDefaultButton_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("chosen");
        // A chosen value of -1 calls ask() with no default, where Enter presses the first button,
        // Yes.
        QTest::newRow("first by default") << int(MsgButtons::YesNo) << -1;
        QTest::newRow("no chosen") << int(MsgButtons::YesNo) << int(MsgAnswer::No);
        QTest::newRow("ok chosen") << int(MsgButtons::OkCancel) << int(MsgAnswer::Ok);
    }

    void enterPressesTheChosenDefaultButton()
    {
        QFETCH(int, buttons);
        QFETCH(int, chosen);
        whenShown([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
        MessageBoxPrompter prompter;
        const MsgAnswer answer = chosen < 0
            ? prompter.ask(MsgType::Information, "x", MsgButtons(buttons))
            : prompter.askWithDefault(MsgType::Information, "x", MsgButtons(buttons), MsgAnswer(chosen));
        QCOMPARE(int(answer), chosen < 0 ? int(MsgAnswer::Yes) : chosen);
    }

    void showsTitleAndLineBreaks()
    {
        QString title, text;
        whenShown([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        MessageBoxPrompter prompter;
        // A carriage return in the text is shown as a line break, and a confirmation box takes the
        // title Confirm.
        QCOMPARE(prompter.ask(MsgType::Confirmation, "a.ew has changed.\rSave?", MsgButtons::YesNo), MsgAnswer::Yes);
        QCOMPARE(title, QString("Confirm"));
        QCOMPARE(text, QString("a.ew has changed.\nSave?"));
    }
};

QTEST_MAIN(MessageBoxPrompterTest)
#include "MessageBoxPrompterTest.moc"
