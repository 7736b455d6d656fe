/*
 * Builds the help window: a splitter with tabs on the left (the engine's contents widget, and an
 * index page with a keyword line above the engine's index widget) and the topic view on the right,
 * where every contents or index choice ends as a setSource on that view. The engine fills its
 * contents and index models on background threads, so showFirstTopic and showFirstIndexEntry
 * record in waiting_ what they could not yet do, and the contentsCreated and indexCreated handlers
 * finish it. showContentsTab and showIndexTab are the entry points; the filter line drives
 * filterIndex on every edit.
 */
#include "common/info/HelpWindow.h"

#include "common/frame/CentreOnOwner.h"
#include "common/info/HelpService.h"
#include "common/info/HelpTopicView.h"

#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Small enough to leave room for the window's frame on an 800 x 600 screen.
QSize HelpWindowSize(const QWidget &window)
{
    const QSize designed(760, 520);
    const QScreen *screen = window.screen();
    if (!screen)
        return designed;
    // The 40 x 60 margin leaves room for the frame: an available area of 800 x 560 gives room for
    // 760 x 500, so the window is 760 x 500.
    const QSize room = screen->availableGeometry().size() - QSize(40, 60);
    return designed.boundedTo(room);
}
} // namespace

HelpWindow::HelpWindow(QHelpEngine &engine, const QString &program, QWidget *parent)
    : QWidget(parent, Qt::Window), engine_(engine)
{
    setWindowTitle(program + QStringLiteral(" Help"));
    // The size is set before the splitter is built, because its starting sizes below are taken
    // from width().
    resize(HelpWindowSize(*this));
    auto *splitter = new QSplitter(this);
    tabs_ = new QTabWidget(splitter);
    QHelpContentWidget *contents = engine_.contentWidget();
    tabs_->addTab(contents, QStringLiteral("Contents"));

    auto *indexPage = new QWidget(tabs_);
    auto *indexLayout = new QVBoxLayout(indexPage);
    filter_ = new QLineEdit(indexPage);
    filter_->setPlaceholderText(QStringLiteral("Type a keyword"));
    indexLayout->addWidget(filter_);
    QHelpIndexWidget *index = engine_.indexWidget();
    indexLayout->addWidget(index, 1);
    tabs_->addTab(indexPage, QStringLiteral("Index"));

    topic_ = new HelpTopicView(engine_, splitter);
    splitter->addWidget(tabs_);
    splitter->addWidget(topic_);
    splitter->setStretchFactor(1, 1);
    // The tabs get a third and the topic the rest: a width of 760 splits into 253 and 507.
    splitter->setSizes({width() / 3, width() - width() / 3});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(contents, &QHelpContentWidget::linkActivated, topic_,
            [this](const QUrl &link) { topic_->setSource(link); });
    // linkActivated alone does not show a topic on a single click; clicked makes one click on an
    // entry show it.
    connect(contents, &QTreeView::clicked, this, &HelpWindow::showContentsEntry);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &document) { topic_->setSource(document.url); });
    // A keyword with several topics shows the first of them.
    connect(index, &QHelpIndexWidget::documentsActivated, this, [this](const QList<QHelpLink> &documents) {
        if (!documents.isEmpty())
            topic_->setSource(documents.constFirst().url);
    });
    // A click has made the entry current before it is reported.
    connect(index, &QListView::clicked, index, &QHelpIndexWidget::activateCurrentItem);
    connect(filter_, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    // Whichever way the index is reached, typing goes to its keyword line.
    connect(tabs_, &QTabWidget::currentChanged, filter_, [this](int tab) {
        // Index 1 is the index page, the second tab added above.
        if (tab == 1)
            filter_->setFocus();
    });
    connect(filter_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);

    connect(engine_.contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        contentsRead_ = true;
        if (waiting_ == Waiting::FirstTopic)
            showFirstTopic();
    });
    // Contents read before this window was made are known only by their rows;
    // without rows, they are read again to learn whether there are none.
    QHelpContentModel *model = engine_.contentModel();
    // Rows already present mean an earlier read finished, since a model being filled is known only
    // by its rows.
    contentsRead_ = model->rowCount() > 0;
    if (!contentsRead_ && !model->isCreatingContents())
        model->createContents(QString());
    connect(engine_.indexModel(), &QHelpIndexModel::indexCreated, this, [this] {
        if (waiting_ == Waiting::FirstIndexEntry)
            showFirstIndexEntry();
    });
}

void HelpWindow::showContentsTab()
{
    tabs_->setCurrentIndex(0);
    if (topic_->source().isEmpty())
        showFirstTopic();
}

void HelpWindow::showIndexTab()
{
    tabs_->setCurrentIndex(1);
    filter_->clear();
    filter_->setFocus();
    showFirstIndexEntry();
}

void HelpWindow::showFirstTopic()
{
    QHelpContentModel *model = engine_.contentModel();
    // The contentsCreated handler calls back here once the read ends, so the first topic still
    // appears.
    if (model->isCreatingContents() || !contentsRead_) {
        waiting_ = Waiting::FirstTopic;
        return;
    }
    waiting_ = Waiting::Nothing;
    // Contents read with no rows show the no-topics line rather than an empty page.
    if (model->rowCount() == 0) {
        topic_->setPlainText(NoHelpTopicsLine());
        return;
    }
    const QModelIndex first = model->index(0, 0);
    engine_.contentWidget()->expand(first);
    engine_.contentWidget()->setCurrentIndex(first);
    showContentsEntry(first);
}

void HelpWindow::showFirstIndexEntry()
{
    QHelpIndexModel *model = engine_.indexModel();
    // With no rows yet, the index is taken as still coming, and the indexCreated handler retries.
    if (model->isCreatingIndex() || model->rowCount() == 0) {
        waiting_ = Waiting::FirstIndexEntry;
        return;
    }
    waiting_ = Waiting::Nothing;
    filterIndex(filter_->text());
}

void HelpWindow::showContentsEntry(const QModelIndex &entry)
{
    if (const QHelpContentItem *item = engine_.contentModel()->contentItemAt(entry))
        topic_->setSource(item->url());
}

// The list narrows to the keywords that match, and the topic shown is the
// first match's.
void HelpWindow::filterIndex(const QString &text)
{
    QHelpIndexWidget *index = engine_.indexWidget();
    index->filterIndices(text);
    // With an empty filter, or when filtering dropped the current entry, the first remaining row
    // becomes current, so each keyword typed shows a topic.
    if ((text.isEmpty() || !index->currentIndex().isValid()) && index->model()->rowCount() > 0)
        index->setCurrentIndex(index->model()->index(0, 0));
    if (index->currentIndex().isValid())
        index->activateCurrentItem();
}

void HelpWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore; only the program's
    // own show centres the window on its owner.
    if (!event->spontaneous())
        CentreOnOwner(this, parentWidget());
}
