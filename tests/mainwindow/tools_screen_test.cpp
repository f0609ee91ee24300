// The tools screen: its toolbar and page switching, the Export page's layout,
// and a press of an export button with the page's format choice.
#include "main_form_fixture.h"

#include "app/setup_module.h"
#include "app/variables_module.h"
#include "controls/tb_button.h"
#include "controls/tb_canvas.h"
#include "data/db/database.h"
#include "layout/layout_controls.h"
#include "mainwindow/tools/tools_screen.h"
#include "support/loaded_league.h"

#include <QtCore/QDate>
#include <QtWidgets/QAbstractButton>
#include <gtest/gtest.h>

namespace {

// Drives the tools screen through a whole Main_Form and judges it by the page panel's value,
// button captions, widget widths and the files an export leaves on disk. A test starts with
// Opened(), which puts the screen's handlers in place before the form opens and then drops what
// the opening recorded, so that later checks see only what the test itself caused. Page() reads
// the page number back after each toolbar action.
class ToolsScreenTest : public MainFormFixture {
protected:
    Main_Form &Opened()
    {
        for (auto &[method, handler] : Tools_Screen::Handlers())
            screens.Handlers[method] = handler;
        Main_Form &form = Open();
        screens.Take();
        // The export test compares the whole list of message texts, so a text left from opening
        // the form would make it fail.
        Test_Support::Messages().Clear();
        return form;
    }
    static int Page(Main_Form &form)
    {
        return form.Need<Layout::PagePanel>(QStringLiteral("ToolsPagePanel")).Value();
    }
};

TEST_F(ToolsScreenTest, ToolbarKeysShowTheirPagesWithoutRegardToCase)
{
    Main_Form &form = Opened();
    auto &toolbar = form.Need<TBCanvas>(QStringLiteral("Tools_Toolbar"));
    ASSERT_EQ(toolbar.Count(), 4);
    QStringList captions;
    // Caption and name are joined so that one comparison covers the wording, the names and the
    // order of the buttons.
    for (const auto &b : toolbar.Button)
        captions << b->Caption + QLatin1Char('=') + b->Name();
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Export=ToolExport"), QStringLiteral("Misc=ToolMisc"),
                           QStringLiteral("Clear=ToolClear"), QStringLiteral("NBA Totals=toolNBATotals")}));
    EXPECT_EQ(TBCanvasProbe::Selected(toolbar), 0);
    EXPECT_EQ(Page(form), 0);

    // The presses run in order on one form, so a row can depend on the one before: ToolClear
    // leaves page 4, and the empty and the unknown key must both keep it. toolCopy reaches page 3
    // although the toolbar has no such button.
    const struct {
        const char *key;
        int page;
    } presses[] = {{"ToolMisc", 2}, {"ToolClear", 4},     {"", 4},          {"nothing", 4},
                   {"toolCopy", 3}, {"toolNBATotals", 5}, {"TOOLEXPORT", 0}};
    for (const auto &p : presses) {
        Tools_Screen::Tools_Toolbar_Action(QString::fromLatin1(p.key));
        EXPECT_EQ(Page(form), p.page) << p.key;
    }

    // The toolbar already holds its four buttons. With 4 as the second argument nothing is added;
    // with 1 four more come in, 4 + 4 = 8.
    Tools_Screen::Create_Toolbar_Tools(toolbar, 4);
    EXPECT_EQ(toolbar.Count(), 4);
    Tools_Screen::Create_Toolbar_Tools(toolbar, 1);
    EXPECT_EQ(toolbar.Count(), 8);
}

TEST_F(ToolsScreenTest, ExportPageStandsAsOpened)
{
    Main_Form &form = Opened();
    EXPECT_EQ(form.Need<QWidget>(QStringLiteral("ToolsPagePanel")).width(), 972);
    EXPECT_EQ(form.Need<QWidget>(QStringLiteral("btnExportTrans")).width(), 107);
    EXPECT_EQ(form.Need<QWidget>(QStringLiteral("btnExportDraftLog")).width(), 107);
    EXPECT_EQ(form.Need<QWidget>(QStringLiteral("btnExportPlayers")).width(), 84);
    // isVisibleTo asks whether the button would show if the form did, so the answer does not
    // depend on the form being on screen.
    EXPECT_FALSE(form.Need<QWidget>(QStringLiteral("btnExportTrade")).isVisibleTo(&form));
    EXPECT_FALSE(form.Need<QWidget>(QStringLiteral("btnResetShipping")).isVisibleTo(&form));
    EXPECT_TRUE(form.Need<QAbstractButton>(QStringLiteral("optExcelType"), 1).isChecked());
    EXPECT_TRUE(form.Need<QAbstractButton>(QStringLiteral("optKeepers"), 0).isChecked());
}

TEST_F(ToolsScreenTest, AnExportButtonAsksForAFolderAndWritesTheChosenFormat)
{
    Main_Form &form = Opened();
    const QString players = QDir(data.Path()).filePath(QStringLiteral("players.rsd"));
    Test_Support::Write_Player_Database(players, Test_Support::Numbered_Players(3));
    auto db = std::make_unique<Db::Database>();
    ASSERT_TRUE(db->Open(players));
    // After the swap db holds the database that was there before, which the swap at the end of the
    // test gives back.
    std::swap(Variables_Module::BasketballDB, db);

    QTemporaryDir out;
    QString title, answer;
    int asked = 0;
    bool enabledWhileAsked = false;
    // The earlier chooser is kept to be put back, because the replacement refers to locals of this
    // test and must not outlive them.
    const Tools_Screen::Folder_Chooser dialog = Tools_Screen::Choose_Folder();
    Tools_Screen::Choose_Folder() = [&](const QString &t, const QString &) {
        ++asked;
        title = t;
        // The button's state while the folder is being chosen can only be seen from inside the
        // chooser. Each press overwrites it, so the check further down sees the last press.
        enabledWhileAsked = form.Need<QWidget>(QStringLiteral("btnExportTrans")).isEnabled();
        return answer;
    };
    const QString stem = QDir(out.path())
                             .filePath(QDate::currentDate().toString(QStringLiteral("MM-dd-yy")) +
                                       QStringLiteral(" Transactions"));

    // Cancelled: nothing written, nothing shown.
    form.Need<QAbstractButton>(QStringLiteral("btnExportTrans")).click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(title, QStringLiteral("Select a Folder"));
    EXPECT_TRUE(QDir(out.path()).isEmpty());

    answer = out.path();
    form.Need<QAbstractButton>(QStringLiteral("btnExportTrans")).click();
    EXPECT_TRUE(QFileInfo::exists(stem + QStringLiteral(".xls")));
    // Option 1 is the one checked on opening and gave .xls above; option 0 gives .xlsx under the
    // same stem.
    form.Need<QAbstractButton>(QStringLiteral("optExcelType"), 0).click();
    form.Need<QAbstractButton>(QStringLiteral("btnExportTrans")).click();
    EXPECT_TRUE(QFileInfo::exists(stem + QStringLiteral(".xlsx")));
    EXPECT_TRUE(enabledWhileAsked);
    EXPECT_TRUE(form.Need<QWidget>(QStringLiteral("btnExportTrans")).isEnabled());
    // Each export written says where it went; the cancelled one said nothing.
    const auto written = [](const QString &path) -> QString {
        return QStringLiteral("File written:\n") + QDir::toNativeSeparators(path);
    };
    EXPECT_EQ(Test_Support::Messages().Texts,
              (QStringList{written(stem + QStringLiteral(".xls")), written(stem + QStringLiteral(".xlsx"))}))
        << Test_Support::Messages().Texts.join('|').toStdString();

    std::swap(Variables_Module::BasketballDB, db);
    Tools_Screen::Choose_Folder() = dialog;
}

} // namespace
