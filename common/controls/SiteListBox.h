#pragma once
// The site list of a main window: one line per site, in study order. It
// reports a site chosen by the user once per choice, whether by a click or by
// the keyboard, and the Delete key. Selections made by the program report
// nothing.
//
// A line once chosen stays chosen while the list holds any: a click beside
// the lines or a Ctrl+click on the chosen line keeps it, so a command never
// acts on a site that is not highlighted.
#include <QListWidget>

class SiteListBox : public QListWidget {
    Q_OBJECT
public:
    explicit SiteListBox(QWidget *parent = nullptr);

    // The highlighted line, -1 when none is.
    int selectedIndex() const;
    // -1 selects nothing. Reports nothing.
    void selectIndex(int index);
    // The lines become names, in order; the selection is kept where it can
    // be, else it goes to the last line.
    void setNames(const QStringList &names);

signals:
    void siteClicked();
    void deletePressed();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
