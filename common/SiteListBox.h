#pragma once
// The site list of a main window: one line per site, in study order. It
// reports a site chosen by the user once per choice, whether by a click or by
// the keyboard, and the Delete key. Selections made by the program report
// nothing.
#include <QListWidget>

class SiteListBox : public QListWidget {
    Q_OBJECT
public:
    explicit SiteListBox(QWidget *parent = nullptr);

    int selectedIndex() const { return currentRow(); }
    // -1 selects nothing. Reports nothing.
    void selectIndex(int index);
    // The lines become names, in order; the selection is kept where it can be.
    void setNames(const QStringList &names);

signals:
    void siteClicked();
    void deletePressed();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
