#pragma once
// "Set the default sieve values": the default sieve set in a grid of sizes
// and empty weights, where sizes are added and deleted and the weights typed,
// then applied to the current site or to all sites. The editor works on its
// own copy of the set.
#include "bedloadmodel/Qb_Objects.h"
#include "bedloadmodel/SieveSetRules.h"

#include <QDialog>

#include <functional>

class DataGrid;
class QPushButton;
class TAddSizeFrm;

class TSieveSizeFrm : public QDialog {
    Q_OBJECT
public:
    // The result of "Apply to all sites"; "Apply to current site" is Accepted.
    static constexpr int AllSites = 8;

    TSieveSizeFrm(QWidget *owner, int siteCount, const TDefSieveArray &set);

    DataGrid *Grid;
    QPushButton *AddBtn;      // "Add a new size"
    QPushButton *DeleteBtn;   // "delete a size      "
    QPushButton *ApplyBtn;    // "Apply to current site"
    QPushButton *ApplyAllBtn; // "Apply to all sites"
    QPushButton *CancelBtn;   // "Cancel changes"

    // Shows the add dialog and answers its result; tests answer it themselves.
    std::function<int(TAddSizeFrm &)> ShowAddSize;

    // The working set; after Accepted or AllSites the set to apply.
    const TDefSieveArray &Table() const { return table_; }

    void SpeedButton1Click();
    void DeleteBtnClick();
    void OKBtnClick(int result);
    void SpeedButton2Click();

private:
    void FillGrid();
    void ShowAllRows();
    std::vector<SieveSet::RowTexts> GridRows() const;
    void TakeTypedWeights();

    TDefSieveArray table_;
    std::vector<SieveSet::Row> shown_; // what FillGrid wrote
};
