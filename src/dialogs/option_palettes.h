#pragma once

#include "dialogs/layout_dialog.h"

#include <QtCore/QRect>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTableWidget;

// The screens' option palettes: small fixed windows, modal over the main
// window, whose every change is applied to the main window's grids and saved
// at once (there is no cancel). Values the window puts into its own controls
// while it opens never save anything. Closing, by Close or the close box,
// clears Program_Settings.isInitializing and leaves the window's rectangle in
// Variables_Module::EraseX .. EraseH for the opener to repaint.
class Option_Palette : public Layout_Dialog {
    Q_OBJECT

public:
    QPushButton &Close_Button() const { return *close_; }
    QSlider &Font_Slider() const { return *font_; }
    QSlider &Row_Slider() const { return *row_; }
    // Left of the palette over a reference control as wide as `referenceWidth`
    // beginning at the main window's left `mainLeft`: centred, truncated toward zero.
    static int Centred_Left(int mainLeft, int referenceWidth, int ownWidth, double share = 0.5);

protected:
    Option_Palette(const QString &title, QSize size, bool closeBox);

    // The slider pair of the palette: the field and key of each, and what a
    // stored value does to the main window.
    struct Slider_Setting {
        int64_t *Field = nullptr;
        QString Key;
        std::function<void(int64_t)> Apply;
    };
    // The palette's controls are declared at their places, in creation order,
    // and made together by Finish.
    void Make_Sliders(QRect font, QRect row, Slider_Setting fontSetting, Slider_Setting rowSetting);
    void Make_Close(QRect where);
    // A check box of one on/off league option: shown from its field, saved and
    // set when the user changes it; a refused write puts the box back.
    void Make_Switch(const char *name, const QString &text, QRect where, bool &field, const QString &column,
                     std::function<void()> after = {});
    // A bold caption, widened where the system font needs more room.
    void Make_Caption(const QString &text, QRect where);
    // A control the palette makes itself, at its place.
    void Own(const char *name, int index, QRect where, std::function<QWidget *(QWidget *)> make);
    void Finish();

    Layout::Handler Handler_For(const QString &) override { return {}; }
    QWidget *Make_Own(const Layout::Record &record, QWidget *parent) override;
    void Take_Handles() override;
    void Place(int left, int top);

    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QCheckBox *Switch_Box(QWidget *parent, const QString &text, bool &field, const QString &column,
                          std::function<void()> after);
    void Slider_Changed(QSlider &slider, const Slider_Setting &setting, int value);
    void Record_Closing();

    QPushButton *close_ = nullptr;
    QSlider *font_ = nullptr;
    QSlider *row_ = nullptr;
    bool recorded_ = false;
    std::vector<Layout::Record> records_;
    std::vector<std::function<QWidget *(QWidget *)>> makers_;
    std::vector<QLabel *> captions_;
};

// The palettes of nothing but the slider pair, over one or more grids of a
// screen: the picks, trade and totals screens'.
class Grid_Palette final : public Option_Palette {
    Q_OBJECT
public:
    enum class Screen { Picks, Trade, Totals };
    explicit Grid_Palette(Screen screen);
};

// The draft screen's palette: nine display switches, the cheat sheet's
// separator interval and the draft grids' text size and row height.
class Options_Draft final : public Option_Palette {
    Q_OBJECT
public:
    Options_Draft();
    QCheckBox &Switch(const QString &name) const;
    QLineEdit &Increment_Line() const { return *increment_; }
    void Commit_Increment_Line();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *increment_ = nullptr;
};

// The rosters screen's palette: the league-wide roster clears and status
// changes, four display switches and the roster grid's text size and row
// height. A clear or status change asks first; only OK changes the league,
// and the rosters screen, the money figures, the status bar and an open
// commissioner board then follow.
class Options_Roster final : public Option_Palette {
    Q_OBJECT
public:
    Options_Roster();
    QCheckBox &Switch(const QString &name) const;
    QPushButton &Clear_Button(int index) const { return *clear_[index]; }
    QPushButton &Status_Button(int index) const { return *status_[index]; }

private:
    void Clear_Rosters(int index);
    void Change_Status(int index);
    void Refresh_After_Change();
    QPushButton *clear_[6] = {};
    QPushButton *status_[4] = {};
};

// The player editor's palette (statistics view): the widths of the view's 38
// columns, stored as each edit ends, the editor grid's text size and row
// height, and the move to the right after a statistic is edited.
class Options_Editor final : public Option_Palette {
    Q_OBJECT
public:
    Options_Editor();
    QTableWidget &Width_Grid() const { return *grid_; }
    QCheckBox &Return_Advance() const { return *advance_; }

private:
    QTableWidget *Make_Width_Grid(QWidget *parent);
    void Width_Edited(int row, int column);
    QTableWidget *grid_ = nullptr;
    QCheckBox *advance_ = nullptr;
    bool filling_ = false;
};

namespace Option_Palettes {
// Each shows its palette modally and returns when it has closed.
void Show_Picks();
void Show_Trade();
void Show_Totals();
void Show_Draft();
void Show_Roster();
void Show_Editor();
} // namespace Option_Palettes
