/*
 * Builds the help window around the engine's own contents and index widgets. A splitter holds the
 * tabs on the left and the topic view on the right, and the topic view takes any extra width.
 * Activating a contents entry or an index document sets the topic's source. The filter line
 * narrows the index as it is typed, and Return activates the current index item.
 */
#include "HelpWindow.h"

#include "HelpTopicView.h"

#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QHelpEngine &engine, const QString &title, QWidget *parent)
    : QWidget(parent, Qt::Window), engine_(engine)
{
    setWindowTitle(title + QStringLiteral(" Help"));
    resize(760, 520);
    auto *splitter = new QSplitter(this);
    tabs_ = new QTabWidget(splitter);
    // Tab order matters: showContentsTab selects index 0 and showIndexTab index 1.
    tabs_->addTab(engine_.contentWidget(), QStringLiteral("Contents"));

    auto *indexPage = new QWidget(tabs_);
    auto *indexLayout = new QVBoxLayout(indexPage);
    filter_ = new QLineEdit(indexPage);
    filter_->setPlaceholderText(QStringLiteral("Type a keyword"));
    indexLayout->addWidget(filter_);
    indexLayout->addWidget(engine_.indexWidget(), 1);
    tabs_->addTab(indexPage, QStringLiteral("Index"));

    topic_ = new HelpTopicView(engine_, splitter);
    splitter->addWidget(tabs_);
    splitter->addWidget(topic_);
    splitter->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(engine_.contentWidget(), &QHelpContentWidget::linkActivated, topic_, [this](const QUrl &link) { topic_->setSource(link); });
    connect(engine_.indexWidget(), &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &document) { topic_->setSource(document.url); });
    // When a keyword leads to several documents, the first one is shown without asking.
    connect(engine_.indexWidget(), &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink> &documents) {
                if (!documents.isEmpty())
                    topic_->setSource(documents.constFirst().url);
            });
    connect(filter_, &QLineEdit::textChanged, engine_.indexWidget(),
            [this](const QString &text) { engine_.indexWidget()->filterIndices(text); });
    connect(filter_, &QLineEdit::returnPressed, engine_.indexWidget(), &QHelpIndexWidget::activateCurrentItem);
}

void HelpWindow::showContentsTab()
{
    tabs_->setCurrentIndex(0);
    // Opens the top-level entries only.
    engine_.contentWidget()->expandToDepth(0);
}

void HelpWindow::showIndexTab()
{
    tabs_->setCurrentIndex(1);
    filter_->clear();
    // Clearing a line that is already empty emits no textChanged, so the index is refiltered here
    // directly.
    engine_.indexWidget()->filterIndices(QString());
    filter_->setFocus();
}
