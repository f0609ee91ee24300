#pragma once

#include <QtWidgets/QMainWindow>
#include <functional>

class QAction;
class QMenu;

// The main window. One instance, reached through Main_Form::Instance(), which
// creates it on first use.
class Main_Form : public QMainWindow {
    Q_OBJECT

public:
    static Main_Form *Instance();
    static bool Exists();
    // Destroys the instance (tests; the application closes it itself).
    static void Destroy();

    // Applies the saved position and size from the program settings.
    void Restore_Geometry();
    // The closing work: commissioner board, geometry and draft view, splitters,
    // then the player and settings databases.
    void Event_Close();

    // "Move to Screen 1": fits the window to the main screen's usable area.
    bool FileZoom();
    bool FileLeagues() { return true; }

    QMenu *File_Menu() const { return fileMenu_; }
    QMenu *Help_Menu() const { return helpMenu_; }
    QAction *Zoom_Action() const { return zoomAction_; }

    // Set by the commissioner board while it is open.
    std::function<void()> Close_Commissioner_Board;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit Main_Form(QWidget *parent = nullptr);
    void Build_Menus();

    QMenu *fileMenu_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    QAction *zoomAction_ = nullptr;
    bool closed_ = false;
    static Main_Form *instance_;
};
