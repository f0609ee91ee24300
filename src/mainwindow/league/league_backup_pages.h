#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>

// The league screen's backup, service, account and archive pages: local
// backups with restore and delete, remote copies, the support bundle, the
// factory resets and league checks, the backup account and the archive copy.
// Each routine works on the main window's controls, found by name.
namespace League_Backup_Pages {

Screen_Handlers Handlers();

// ----- Backup page.
// Lists the season's archives, newest first.
void Fill_Backup_Grid();
void Save();
void Restore();
// The Delete button (fromKey false) or the grid's Delete key.
void Delete(bool fromKey);
void Send();
void Receive();

// Sends a file to `url` in the background (the backup account's login): the
// status line follows the upload and its end. For a support bundle
// (TechSupportUpload set) the bundle is deleted once it is on the server;
// otherwise the backup list is refilled. Nothing starts it from a button.
bool Cloud_Upload_File(const QString &url, const QString &file);

// ----- Service page.
void Send_Data();
// Acts only while the Control key is held.
void Get_Data(bool controlHeld);
void Reset_Player_Database();
void Reset_Settings();
void Reset_Sample_League();
void Check_Stacked();
void Fix_Duplication();

// ----- Account and archive pages.
void Email_Leave();
void Pin_Leave();
void Archive();

} // namespace League_Backup_Pages
