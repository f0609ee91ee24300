#pragma once

#include "dialogs/layout_dialog.h"

#include <QtCore/QString>

class QLineEdit;

// The rename dialog: one field offering the league's current name, and the
// buttons Cancel (the default button) and Rename. It renames nothing: the name
// typed, trimmed, is left in New_League.League_Name on Rename, the empty text
// on Cancel, and the caller renames the league's file.
//
// One instance at a time, made on first use after the last one closed.
class Rename_League final : public Layout_Dialog {
    Q_OBJECT

public:
    // The dialog offering `name` (trimmed), the caret after its last character.
    static Rename_League &Instance(const QString &name);
    static bool Exists();
    // Shows the dialog modally; its answer is in New_League.League_Name.
    static void Show_Modal(const QString &name);
    ~Rename_League() override;

    bool txtLeagueName_KeyDown(const QString &key);
    void btnCancel_Action();
    void btnRename_Action();

protected:
    Layout::Handler Handler_For(const QString &method) override;
    void Take_Handles() override;
    void Event_Open() override;
    void Event_Close() override;
    void Event_Shown() override;

private:
    explicit Rename_League(const QString &name);

    QString offered_;
    QLineEdit *name_ = nullptr;
    bool renamed_ = false;
    static Rename_League *instance_;
};
