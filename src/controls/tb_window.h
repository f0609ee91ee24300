#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class TBCanvas;

// The customise window of a toolbar: the items it can show, the items it shows,
// commands that add, remove and reorder them, and the display type. It edits the
// toolbar that TBCanvas::Reference names, at once and without undo; its closing
// empties that reference.
class TBWindow : public QDialog {
    Q_OBJECT

public:
    // The one instance, made (and opened on the toolbar being customised) when
    // there is none; a closed window is replaced by a new one on the next request.
    static TBWindow *Instance();

    // The replacement when it is not blank once trimmed (it is used untrimmed),
    // else the text in place.
    static QString LoadLanguage(const QString &inPlace, const QString &replacement);

    // The row of the available list that stands for a new separator.
    QString tbTextSeparator = QStringLiteral("- New TextSeparator -");

    // Rebuilds both lists from the toolbar: shown items in the current list,
    // hidden ones in the available list, each row tagged with its item's index.
    void RefreshListBox();
    // Move Up and Move Down follow the list's selected row.
    void ClickCell(QListWidget *list);
    // Swaps the current list's selected item with its visible neighbour above (-1)
    // or below (1).
    void MoveBtn(int step);
    void UpdateNow();

    bool AvailableListBox_CellClick(int row, int column, int x, int y);
    bool CurrentListBox_CellClick(int row, int column, int x, int y);
    void AddPushButton_Action();
    void RemovePushButton_Action();
    void MoveUpPushButton_Action() { MoveBtn(-1); }
    void MoveDownPushButton_Action() { MoveBtn(1); }
    void ResetPushButton_Action() {}
    void ViewPopupMenu_Change();
    void ClosePushButton_Action();

    // The selected row of a list, -1 for none.
    static int Selected_Row(const QListWidget *list);

    QPushButton *ResetPushButton = nullptr;
    QLabel *AvailableStaticText = nullptr;
    QListWidget *AvailableListBox = nullptr;
    QListWidget *CurrentListBox = nullptr;
    QPushButton *AddPushButton = nullptr;
    QPushButton *RemovePushButton = nullptr;
    QPushButton *MoveUpPushButton = nullptr;
    QPushButton *MoveDownPushButton = nullptr;
    QLabel *ViewStaticText = nullptr;
    QComboBox *ViewPopupMenu = nullptr;
    QPushButton *ClosePushButton = nullptr;
    QLabel *CurrentStaticText = nullptr;

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    explicit TBWindow(QWidget *parent);
    void Create_Controls();
    void AvailableListBox_Open();
    void CurrentListBox_Open();
    void ViewPopupMenu_Open();
    void Event_Open();
    void Event_Close();
    // The end of the window however it closes: no toolbar is being customised
    // any more, and the next request makes a new window.
    void Finish();
    void Add_Row(QListWidget *list, const QString &text, const QImage &picture, const QString &tag);
    // The index in a row's tag, or -1 when the row or its item is missing.
    int Tagged_Index(const QListWidget *list, int row) const;
    void Refresh_Toolbar();

    int rowHeight_ = 0;
    bool finished_ = false;
    static QPointer<TBWindow> instance_;
};
