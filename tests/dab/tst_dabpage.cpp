/*
 * Drives the DAB page of the main window: each test puts station tables into the global state as a
 * load would, has the page build its lists, and then works the widgets by code, mouse or keyboard
 * while checking the rows shown and the state written back. The scan list holds one bold row per
 * ensemble channel, whose station rows are built on expansion and removed on collapse, with each
 * channel's expansion kept in gDABExpandedRows. The active list shows the selected stations with a
 * dial column and, from format 5 on, can be reordered by dragging. Selecting writes bit 0x01 of
 * gDABFileBits and adjusts gDABActiveCnt, within a limit of 50 and a minimum of one.
 */
#include "Controls.h"
#include "TestMain.h"

#include "DabFixtures.h"
#include "DabRows.h"
#include "ScriptedUi.h"
#include "app/ui/MainWindow.h"
#include "dab/ActiveList.h"
#include "dab/ui/Container_DAB.h"
#include "dab/ui/DabListBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <cstdlib>

using dabtest::Station;

namespace {

// The page comes from the main window's instance, so all tests share the same widgets and global
// state and must leave them usable.
Container_DAB &page() { return *MainWindow::instance().Container_DAB_Panel(); }

// Puts `tables` into the state as a load would and fills the page.
void show(const dab::DabTables &tables, int version = 5, bool sorted = false)
{
    App &state = app();
    state.dab = tables;
    state.gCFGVersion = version;
    // The reorder table is rebuilt from the file bits and active count for this format before the
    // page reads it, as a load does.
    dab::updateOrderTable(version, state.dab.gDABFileBits, state.dab.gDABActiveCnt, state.dab.gDABReorderTbl);
    state.gDABnameAbort = false;
    // Each test thus starts with frequencies shown and every ensemble collapsed.
    state.gDABStationSort = sorted;
    state.gDABDialType = true;
    state.gDABExpandedRows.fill(false);
    page().showLoadedTables();
}

// The usual table: channel 0 (5A) with three stations, 2 (5C) with two,
// 40 (13F) with one.
dab::DabTables threeEnsembles()
{
    // Selected are delta, alpha and charlie, an active count of 3; Bravo is the secondary
    // component in slot 2 of channel 0, and Foxtrot, channel 40's only station, is unselected, yet
    // channel 40 still gets a row.
    return dabtest::tablesWith({
        {0, true, QStringLiteral("delta")},
        {0, false, QStringLiteral("Bravo"), true},
        {0, true, QStringLiteral("alpha")},
        {2, false, QStringLiteral("Echo")},
        {2, true, QStringLiteral("charlie")},
        {40, false, QStringLiteral("Foxtrot")},
    });
}

QTreeWidgetItem *ensembleRow(int channel)
{
    // Rows are matched by the channel stored under TagRole and not by their text, so renamed or
    // sorted ensembles are still found.
    return dabtest::ensembleRow(control<DabListBox>(page(), "DABScanListBox"), channel);
}
using dabtest::childTexts;
QStringList topTexts() { return dabtest::topTexts(control<DabListBox>(page(), "DABScanListBox")); }

QStringList activeRows()
{
    QStringList rows;
    QTreeWidget *list = control<DabListBox>(page(), "DABActiveListBox");
    // Each row is read as its dial column and name column joined by a space, for example "710kHz
    // delta".
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1);
    return rows;
}

// Looks only among the ensemble's current children, so the ensemble must be expanded first or null
// comes back.
QTreeWidgetItem *stationRow(int channel, const QString &name)
{
    QTreeWidgetItem *row = ensembleRow(channel);
    if (!row)
        return nullptr;
    for (int i = 0; i < row->childCount(); ++i)
        if (row->child(i)->text(0) == name)
            return row->child(i);
    return nullptr;
}

// What a user's click on a station's check box does to the list.
void userToggles(QTreeWidgetItem *station)
{
    // Setting the check state on the item is what the page reacts to, so its selection checks run
    // as they do for a click; the tests then read back whether the page kept or reverted the
    // state.
    station->setCheckState(0, station->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace

class TestDabPage : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each one starts on the DAB page.
    void init() { MainWindow::instance().SetPagePanel(MainWindow::PageDAB); }

    void pageHasItsControls()
    {
        Container_DAB &dab = page();
        struct Expected {
            QWidget *control;
            const char *name;
            QRect geometry;
            QString tooltip;
        };
        const QList<Expected> controls = {
            {control<QPushButton>(dab, "BasicButton"),
             "BasicButton",
             {231, 10, 104, 20},
             "Return to Basic Settings Panel"},
            {control<QLabel>(dab, "DABActiveCntLabel"),
             "DABActiveCntLabel",
             {289, 35, 271, 20},
             "Current number of active DAB/DAB+ stations selected"},
            {control<QLabel>(dab, "DABScanCntLabel"),
             "DABScanCntLabel",
             {6, 35, 271, 20},
             "Total number of DAB/DAB+ stations found during scan"},
            {control<QFrame>(dab, "Separator1"), "Separator1", {282, 62, 2, 965}, ""},
            {control<QCheckBox>(dab, "DABScanCheckBox"),
             "DABScanCheckBox",
             {45, 10, 130, 20},
             "Rescan for DAB/DAB+ stations"},
            {control<QCheckBox>(dab, "DABClearCheckBox"),
             "DABClearCheckBox",
             {393, 10, 130, 20},
             "Clear all DAB/DAB+ stations from radio"},
        };
        // Compares each control's object name, its geometry in page coordinates and its tooltip;
        // the separator is expected to have no tooltip.
        for (const Expected &c : controls) {
            QCOMPARE(c.control->objectName(), QString::fromLatin1(c.name));
            QCOMPARE(c.control->geometry(), c.geometry);
            QCOMPARE(c.control->toolTip(), c.tooltip);
        }
        QCOMPARE(control<QPushButton>(dab, "BasicButton")->text(), QStringLiteral("Basic Settings"));
        QCOMPARE(control<QCheckBox>(dab, "DABScanCheckBox")->text(), QStringLiteral("Rescan Stations"));
        QCOMPARE(control<QCheckBox>(dab, "DABClearCheckBox")->text(), QStringLiteral("Clear All Stations"));
        QCOMPARE(control<DabListBox>(dab, "DABScanListBox")->objectName(), QStringLiteral("DABScanListBox"));
        QCOMPARE(control<DabListBox>(dab, "DABActiveListBox")->objectName(), QStringLiteral("DABActiveListBox"));
        QCOMPARE(control<DabListBox>(dab, "DABScanListBox")->x(), 0);
        QCOMPARE(control<DabListBox>(dab, "DABActiveListBox")->x(), 282);
        // The active list's two columns, 120 and 163, add up to the 283 that the scan list is
        // wide.
        QCOMPARE(control<DabListBox>(dab, "DABScanListBox")->width(), 283);
        QCOMPARE(control<DabListBox>(dab, "DABActiveListBox")->columnWidth(0), 120);
        QCOMPARE(control<DabListBox>(dab, "DABActiveListBox")->columnWidth(1), 163);
        QVERIFY(control<DabListBox>(dab, "DABScanListBox")->isHeaderHidden());
        // Before any tables are shown, the active list does not reorder rows.
        QVERIFY(!control<DabListBox>(dab, "DABActiveListBox")->rowReordering());
        QCOMPARE(control<DabListBox>(dab, "DABActiveListBox")->toolTip(),
                 QStringLiteral("Double click on any object on this side to toggle between wavelength and frequency "
                                "display"));
        QCOMPARE(control<DabListBox>(dab, "DABScanListBox")->toolTip(),
                 QStringLiteral("Double click on any object on this side to toggle sort order between alphabetical "
                                "and as scanned"));
    }

    void listsGrowWithThePage()
    {
        // At a window size of 800 the page is 800 tall, and each list grows by what exceeds the
        // base 510: 445 + (800 − 510) = 735; the separator keeps 965 either way.
        app().gDABWindowSize = 800;
        MainWindow::instance().SetPagePanel(MainWindow::PageDAB);
        QCOMPARE(page().height(), 800);
        QCOMPARE(control<DabListBox>(page(), "DABScanListBox")->height(), 445 + 290);
        QCOMPARE(control<DabListBox>(page(), "DABActiveListBox")->height(), 445 + 290);
        QCOMPARE(control<QFrame>(page(), "Separator1")->height(), 965);
        // Back at 510 the lists return to 445, so the size is applied again on each SetPagePanel
        // call.
        app().gDABWindowSize = 510;
        MainWindow::instance().SetPagePanel(MainWindow::PageDAB);
        QCOMPARE(control<DabListBox>(page(), "DABScanListBox")->height(), 445);
    }

    void returnPressesBasicButton()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Return on the active window presses the page's Basic Settings button, which switches to
        // the basic page and sets its page area of 510.
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(window.PagePanel1()->currentIndex(), int(MainWindow::PageBasic));
        QCOMPARE(window.pageAreaHeight(), 510);
    }

    void ensembleRowsPerChannel()
    {
        show(threeEnsembles());
        // Ensemble rows come in scan order, and the scanned count covers all six stations,
        // selected or not.
        QCOMPARE(topTexts(), (QStringList{"Ens 5A", "Ens 5C", "Ens 13F"}));
        QCOMPARE(control<QLabel>(page(), "DABScanCntLabel")->text(), QStringLiteral("Scanned DAB/DAB+ Stations: 6"));
        QTreeWidgetItem *first = ensembleRow(0);
        QVERIFY(first->font(0).bold());
        // Station rows are not built until the ensemble is expanded, and showing the tables sets
        // no expansion flag.
        QCOMPARE(first->childCount(), 0);
        QVERIFY(!first->isExpanded());
        QCOMPARE(ensembleRow(40)->data(0, Container_DAB::TagRole).toInt(), 40);
        QVERIFY(!app().gDABExpandedRows[0]);
    }

    void stationRowsOfAnExpandedEnsemble()
    {
        dab::DabTables tables = threeEnsembles();
        tables.gDABFileBits[0][5] = 0x41;   // past the first empty slot: never shown
        show(tables);
        QTreeWidgetItem *row = ensembleRow(0);
        // Expanding through the item both builds the station rows and records the expansion for
        // channel 0.
        row->setExpanded(true);
        QVERIFY(app().gDABExpandedRows[0]);
        QCOMPARE(childTexts(row), (QStringList{"delta", "Bravo", "alpha"}));
        QTreeWidgetItem *bravo = row->child(1);
        // Tags hold the slot number, so Bravo is slot 2; its indent is one step deeper (3) than
        // the primary delta's (2).
        QCOMPARE(bravo->data(0, Container_DAB::TagRole).toInt(), 2);
        QCOMPARE(bravo->data(0, DabIndentDelegate::IndentRole).toInt(), 3);
        QCOMPARE(bravo->checkState(0), Qt::Unchecked);
        QCOMPARE(row->child(0)->data(0, DabIndentDelegate::IndentRole).toInt(), 2);
        QCOMPARE(row->child(0)->checkState(0), Qt::Checked);
        QCOMPARE(row->child(2)->data(0, Container_DAB::TagRole).toInt(), 3);

        // Collapse and expand again: each station once, check states as the flags are now.
        row->setExpanded(false);
        QVERIFY(!app().gDABExpandedRows[0]);
        // Selecting slot 2 straight in the bits while collapsed: the rows built on the next
        // expansion read the flags afresh, so Bravo comes back checked.
        app().dab.gDABFileBits[0][2] |= 0x01;
        row->setExpanded(true);
        QCOMPARE(childTexts(row), (QStringList{"delta", "Bravo", "alpha"}));
        QCOMPARE(row->child(1)->checkState(0), Qt::Checked);
        QCOMPARE(app().dab.gDABActiveCnt, 3);   // building rows is no selection
    }

    void fullChannelShowsSlotsUpTo160()
    {
        dab::DabTables tables;
        tables.clearForLoad();
        tables.addEnsemble(3, true);
        tables.setEnsembleText(QStringLiteral("Full"));
        // Slots 2 to kMaxStationSlot follow the ensemble's own slot 1; even with the next slot
        // marked used, the list stops at 160 rows, the last tagged 160, so the comparisons assume
        // kMaxStationSlot is 160.
        for (int slot = 2; slot <= kMaxStationSlot; ++slot)
            tables.addStation(false, false);
        tables.gDABFileBits[3][kMaxStationSlot + 1] = 0x41;   // the declared, unused slot
        tables.setDefaultOrder();
        show(tables);
        ensembleRow(3)->setExpanded(true);
        QCOMPARE(ensembleRow(3)->childCount(), 160);
        QCOMPARE(ensembleRow(3)->child(159)->data(0, Container_DAB::TagRole).toInt(), 160);
    }

    void expanderClicksAddAndRemoveStations()
    {
        show(threeEnsembles());
        DabListBox *list = control<DabListBox>(page(), "DABScanListBox");
        const QRect first = list->visualItemRect(ensembleRow(0));
        // Half the indentation from the left edge, at the row's vertical centre, lands on the
        // expander arrow, so each click toggles the expansion as a user's would.
        const QPoint arrow(list->indentation() / 2, first.center().y());
        // Two rounds show that collapsing removes the station rows and that expanding again builds
        // exactly three, not six.
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, arrow);
            QVERIFY(ensembleRow(0)->isExpanded());
            QCOMPARE(ensembleRow(0)->childCount(), 3);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, arrow);
            QVERIFY(!ensembleRow(0)->isExpanded());
            QCOMPARE(ensembleRow(0)->childCount(), 0);
            QVERIFY(!app().gDABExpandedRows[0]);
        }
        // Expanding and collapsing never add or remove ensemble rows.
        QCOMPARE(list->topLevelItemCount(), 3);
    }

    void ensemblesComeBackExpanded()
    {
        // The tables are set up without show, which would clear the expansion flags set here.
        dab::DabTables tables = threeEnsembles();
        app().dab = tables;
        app().gCFGVersion = 5;
        app().gDABnameAbort = false;
        app().gDABStationSort = false;
        app().gDABExpandedRows.fill(false);
        app().gDABExpandedRows[2] = true;
        app().gDABExpandedRows[7] = true;   // a channel without stations forgets it
        page().showLoadedTables();
        // Channel 2's flag brings it back expanded with its stations built; channel 7 has no
        // ensemble row, so its flag is cleared while the list is built.
        QVERIFY(ensembleRow(2)->isExpanded());
        QCOMPARE(childTexts(ensembleRow(2)), (QStringList{"Echo", "charlie"}));
        QVERIFY(!app().gDABExpandedRows[7]);
    }

    void noSelectedStationKeepsTheExpansionFlags()
    {
        dab::DabTables tables = dabtest::tablesWith({{2, false, QStringLiteral("Echo")}});
        app().dab = tables;
        app().gCFGVersion = 5;
        app().gDABExpandedRows.fill(false);
        app().gDABExpandedRows[7] = true;
        // With no selected station the list is not built at all, so unlike the test above, channel
        // 7's stale flag survives.
        page().showLoadedTables();
        QCOMPARE(control<DabListBox>(page(), "DABScanListBox")->topLevelItemCount(), 0);
        QCOMPARE(control<QLabel>(page(), "DABScanCntLabel")->text(), QStringLiteral("No stations found!"));
        QVERIFY(app().gDABExpandedRows[7]);
    }

    void sortOrderAndDoubleClickRebuild()
    {
        dab::DabTables tables = threeEnsembles();
        // Entry 0 of a channel's names is its ensemble row text, so renaming channel 40 to
        // "Alpine" moves it to the top once sorting is on.
        tables.gDABFileNames[40][0] = QStringLiteral("Alpine");   // sorts first
        show(tables, 5, true);
        QCOMPARE(topTexts(), (QStringList{"Alpine", "Ens 5A", "Ens 5C"}));

        ensembleRow(0)->setExpanded(true);
        // Station names sort without regard to case: alpha, Bravo, delta.
        QCOMPARE(childTexts(ensembleRow(0)), (QStringList{"alpha", "Bravo", "delta"}));

        // Double click: as scanned, rebuilt, expanded ensembles again expanded.
        QTest::mouseDClick(control<DabListBox>(page(), "DABScanListBox")->viewport(), Qt::LeftButton, {},
                           QPoint(5, 300));
        // A double click anywhere on the scan list switches to scan order and rebuilds the list
        // with channel 0 expanded again.
        QVERIFY(!app().gDABStationSort);
        QCOMPARE(topTexts(), (QStringList{"Ens 5A", "Ens 5C", "Alpine"}));
        QCOMPARE(childTexts(ensembleRow(0)), (QStringList{"delta", "Bravo", "alpha"}));

        // And back: the rebuild sorts only through the ensembles it expands
        // again, here the first, before the later rows are added.
        page().DABScanListBox_DoublePressed();
        QVERIFY(app().gDABStationSort);
        QCOMPARE(topTexts(), (QStringList{"Ens 5A", "Ens 5C", "Alpine"}));
        QCOMPARE(childTexts(ensembleRow(0)), (QStringList{"alpha", "Bravo", "delta"}));
        // The next expansion sorts the whole list.
        ensembleRow(40)->setExpanded(true);
        // Expanding another ensemble sorts the whole top level and moves "Alpine" first.
        QCOMPARE(topTexts(), (QStringList{"Alpine", "Ens 5A", "Ens 5C"}));

        // Placeholder names: the double click does nothing.
        app().gDABnameAbort = true;
        page().DABScanListBox_DoublePressed();
        QVERIFY(app().gDABStationSort);
        QCOMPARE(topTexts(), (QStringList{"Alpine", "Ens 5A", "Ens 5C"}));
        // The flag is global state, so it is cleared here for later tests.
        app().gDABnameAbort = false;
    }

    void noSelectedStationLeavesTheListEmpty()
    {
        dab::DabTables tables = dabtest::tablesWith({{3, false, "One"}, {3, false, "Two"}});
        show(tables);
        QCOMPARE(control<DabListBox>(page(), "DABScanListBox")->topLevelItemCount(), 0);
        QCOMPARE(control<QLabel>(page(), "DABScanCntLabel")->text(), QStringLiteral("No stations found!"));
        QCOMPARE(control<QLabel>(page(), "DABActiveCntLabel")->text(), QStringLiteral("No stations found!"));
        // The double-click rebuild still lists the channel.
        page().DABScanListBox_DoublePressed();
        // The double-click rebuild lists channel 3 even with no station selected, which
        // showLoadedTables does not do.
        QCOMPARE(topTexts(), QStringList{"Ens 5D"});
    }

    void selectingAndDeselecting()
    {
        show(threeEnsembles(), 5);
        // The three stations selected at load fill the active list, each with its dial column.
        QCOMPARE(activeRows(), (QStringList{"710kHz delta", "1067kHz alpha", "1424kHz charlie"}));
        ensembleRow(0)->setExpanded(true);
        // Selecting Bravo appends it as the fourth active row and turns its bits from 0xC0 to
        // 0xC1; deselecting removes it and clears only bit 0x01.
        userToggles(stationRow(0, "Bravo"));
        QCOMPARE(app().dab.gDABActiveCnt, 4);
        QCOMPARE(int(app().dab.gDABFileBits[0][2]), 0xC1);
        QCOMPARE(activeRows().last(), QStringLiteral("1468kHz Bravo"));
        QCOMPARE(control<QLabel>(page(), "DABActiveCntLabel")->text(), QStringLiteral("Active DAB/DAB+ Stations: 4"));
        userToggles(stationRow(0, "Bravo"));
        QCOMPARE(app().dab.gDABActiveCnt, 3);
        QCOMPARE(int(app().dab.gDABFileBits[0][2]), 0xC0);
        QCOMPARE(activeRows(), (QStringList{"710kHz delta", "1067kHz alpha", "1424kHz charlie"}));
    }

    void namesSortAsTheLanguageOrdersWords_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << "de_DE";
        QTest::newRow("English") << "en_GB";
    }
    void namesSortAsTheLanguageOrdersWords()
    {
        QFETCH(QString, locale);
        // The default locale is saved first and restored at the end, since QLocale::setDefault
        // affects the whole process and later tests compare text.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        show(dabtest::tablesWith({
                 {3, true, QStringLiteral("Radio Eins")},
                 {3, false, QStringLiteral("zebra FM")},
                 {3, false, QStringLiteral("Alpha")},
                 {3, false, QStringLiteral("\u00C4rger Radio")},
                 {3, false, QStringLiteral("alpha")},
             }),
             5, true);
        // In both locales "Alpha" comes before "alpha", and "Ärger Radio" comes after them and
        // ahead of "Radio Eins".
        ensembleRow(3)->setExpanded(true);
        // Accented names among their letter; equal words in a fixed order.
        QCOMPARE(childTexts(ensembleRow(3)),
                 (QStringList{"Alpha", "alpha", QStringLiteral("\u00C4rger Radio"), "Radio Eins", "zebra FM"}));
        QLocale::setDefault(before);
    }

    void toggleInSortedListHitsItsStation()
    {
        // Format 4 with sorting on: the order on screen no longer matches the slots, so the toggle
        // must reach the bits through the row's tag.
        show(threeEnsembles(), 4, true);
        ensembleRow(2)->setExpanded(true);
        ensembleRow(0)->setExpanded(true);
        QCOMPARE(childTexts(ensembleRow(2)), (QStringList{"charlie", "Echo"}));
        userToggles(stationRow(2, "Echo"));   // slot 1 of channel 2, shown second
        // Slot 1 becomes 0x41, charlie's slot 2 keeps the 0x41 it had, and channel 0's Bravo stays
        // 0xC0.
        QCOMPARE(int(app().dab.gDABFileBits[2][1]), 0x41);
        QCOMPARE(int(app().dab.gDABFileBits[2][2]), 0x41);
        QCOMPARE(int(app().dab.gDABFileBits[0][2]), 0xC0);
        // Below format 5 the active list is in scan order.
        QCOMPARE(activeRows(), (QStringList{"665kHz delta", "933kHz alpha", "1200kHz Echo", "1468kHz charlie"}));
    }

    void fiftyStationLimit()
    {
        ScriptedUi scripted;
        // Sixty stations at ten per channel with the first 50 selected fill channels 0 to 4 and
        // leave channel 5's ten unselected, so ticking its first station would be a fifty-first
        // selection.
        show(dabtest::manyStations(60, 50), 5);
        QTreeWidgetItem *row = ensembleRow(5);
        row->setExpanded(true);
        // A copy of the bits taken before the toggle shows that the refused selection wrote
        // nothing.
        const DabFileBits before = app().dab.gDABFileBits;
        QTreeWidgetItem *station = row->child(0);
        QCOMPARE(station->checkState(0), Qt::Unchecked);
        userToggles(station);
        QCOMPARE(scripted.texts(), QStringList{"Maximum of 50 DAB/DAB+ stations may be selected!"});
        QCOMPARE(scripted.beeps, 1);
        QCOMPARE(scripted.shown.first().explanation, QString());
        // The box is put back unchecked, the count stays at 50 and the active list keeps its 50
        // rows.
        QCOMPARE(station->checkState(0), Qt::Unchecked);
        QCOMPARE(app().dab.gDABActiveCnt, 50);
        QVERIFY(app().dab.gDABFileBits == before);
        QCOMPARE(control<DabListBox>(page(), "DABActiveListBox")->topLevelItemCount(), 50);
        QCOMPARE(scripted.shown.size(), 1);   // putting the box back asked nothing
    }

    void lastStationStaysSelected()
    {
        ScriptedUi scripted;
        // Format 6 with one selected station: unchecking it is refused with a message, and the
        // box, the 0x41 bits and the single active row all stay as they were.
        show(dabtest::tablesWith({{1, true, "Only"}, {1, false, "Other"}}), 6);
        ensembleRow(1)->setExpanded(true);
        QTreeWidgetItem *only = stationRow(1, "Only");
        userToggles(only);
        QCOMPARE(scripted.texts(), QStringList{"At least one DAB/DAB+ stations must be selected!"});
        QCOMPARE(only->checkState(0), Qt::Checked);
        QCOMPARE(app().dab.gDABActiveCnt, 1);
        QCOMPARE(int(app().dab.gDABFileBits[1][1]), 0x41);
        QCOMPARE(activeRows(), QStringList{"1067kHz Only"});
    }

    void clickOnTheCheckBoxSelects()
    {
        show(threeEnsembles(), 5);
        ensembleRow(0)->setExpanded(true);
        ensembleRow(2)->setExpanded(true);
        DabListBox *list = control<DabListBox>(page(), "DABScanListBox");
        // Asks the style where it draws the check indicator for the row and clicks its centre;
        // shift moves the row's left edge to match a deeper indent.
        const auto clickBox = [list](QTreeWidgetItem *station, int shift) {
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.rect = list->visualItemRect(station).adjusted(shift, 0, 0, 0);
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
            const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        };
        QTreeWidgetItem *echo = stationRow(2, "Echo");
        clickBox(echo, 0);
        QCOMPARE(echo->checkState(0), Qt::Checked);
        QCOMPARE(app().dab.gDABActiveCnt, 4);
        QCOMPARE(int(app().dab.gDABFileBits[2][1]), 0x41);
        // A secondary component's box sits one step further in.
        QTreeWidgetItem *bravo = stationRow(0, "Bravo");
        // Bravo's indent is one indentation step deeper, so its row rect is shifted by that much
        // before the indicator position is taken.
        clickBox(bravo, list->indentation());
        QCOMPARE(bravo->checkState(0), Qt::Checked);
        QCOMPARE(int(app().dab.gDABFileBits[0][2]), 0xC1);
        QCOMPARE(app().dab.gDABActiveCnt, 5);
        // A click on an ensemble row changes nothing.
        page().DABScanListBox_CellAction(ensembleRow(2), 0);
        QCOMPARE(app().dab.gDABActiveCnt, 5);
    }

    void stationBoxesShowInAnyPalette_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("window");
        QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black) << QColor(0xEF, 0xEF, 0xEF);
        QTest::newRow("dark") << QColor(0x23, 0x23, 0x23) << QColor(Qt::white) << QColor(0x35, 0x35, 0x35);
    }
    void stationBoxesShowInAnyPalette()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QFETCH(QColor, window);
        show(threeEnsembles(), 5);
        ensembleRow(2)->setExpanded(true);
        DabListBox *list = control<DabListBox>(page(), "DABScanListBox");
        // The palette is set on the list only for the grab, then reset with WA_SetPalette cleared,
        // so that later tests inherit the application palette again.
        QPalette colours = list->palette();
        colours.setColor(QPalette::Base, base);
        colours.setColor(QPalette::Text, text);
        colours.setColor(QPalette::Window, window);
        colours.setColor(QPalette::WindowText, text);
        list->setPalette(colours);
        const QImage shot = list->viewport()->grab().toImage();
        list->setPalette(QPalette());
        list->setAttribute(Qt::WA_SetPalette, false);

        // The unchecked box of "Echo" stands out from the list's background.
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualItemRect(stationRow(2, "Echo"));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        // The grab is in device pixels, so the logical box is scaled by the pixel ratio; contrast
        // is the largest grey difference from the base colour, so a black pixel on a white base
        // gives 255.
        const double ratio = shot.devicePixelRatio();
        int contrast = 0;
        for (int y = int(box.top() * ratio); y <= int(box.bottom() * ratio); ++y)
            for (int x = int(box.left() * ratio); x <= int(box.right() * ratio); ++x)
                contrast = std::max(contrast, std::abs(qGray(shot.pixel(x, y)) - qGray(base.rgb())));
        // The measured contrast is printed if it falls below 60.
        QVERIFY2(contrast >= 60, qPrintable(QString::number(contrast)));
    }

    void dialTypeToggle()
    {
        // show sets the dial type to frequencies, so the double click below switches to
        // wavelengths, centred in the column.
        show(threeEnsembles(), 5);
        QTest::mouseDClick(control<DabListBox>(page(), "DABActiveListBox")->viewport(), Qt::LeftButton, {},
                           QPoint(50, 300));
        QVERIFY(!app().gDABDialType);
        QCOMPARE(activeRows(), (QStringList{"501.2m delta", "375.5m alpha", "249.8m charlie"}));
        QCOMPARE(control<DabListBox>(page(), "DABActiveListBox")->topLevelItem(0)->textAlignment(0),
                 int(Qt::AlignCenter));
        const ReorderTable order = app().dab.gDABReorderTbl;
        // Toggling back restores frequencies and leaves the reorder table as it was: the display
        // type does not change the order.
        page().DABActiveListBox_DoublePressed();
        QVERIFY(app().gDABDialType);
        QVERIFY(app().dab.gDABReorderTbl == order);

        // Also on an empty list.
        show(dabtest::tablesWith({{3, false, "One"}}));
        // On an empty active list the double click still flips the dial type.
        page().DABActiveListBox_DoublePressed();
        QVERIFY(!app().gDABDialType);
        QCOMPARE(control<DabListBox>(page(), "DABActiveListBox")->topLevelItemCount(), 0);
    }

    void dragMovesTheOrderEntry_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("first to last") << 0 << 4 << QStringList{"b", "c", "d", "e", "a"};
        QTest::newRow("last to first") << 4 << 0 << QStringList{"e", "a", "b", "c", "d"};
        QTest::newRow("onto itself") << 2 << 2 << QStringList{"a", "b", "c", "d", "e"};
        QTest::newRow("below the last row") << 1 << 5 << QStringList{"a", "c", "d", "e", "b"};
        QTest::newRow("far below") << 1 << 49 << QStringList{"a", "c", "d", "e", "b"};
    }

    void dragMovesTheOrderEntry()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, names);
        // Entry 5 of the reorder table, just past the five rows shown, gets 77 so that the test
        // can see a move leave later entries alone.
        show(fiveSelected(), 5);
        app().dab.gDABReorderTbl[5] = 77;
        QVERIFY(control<DabListBox>(page(), "DABActiveListBox")->rowReordering());
        // DragRow records the start row and DragReorderRows moves it; targets past the last row, 5
        // or 49, both move the entry to the end.
        QVERIFY(!page().DABActiveListBox_DragRow(from));
        QVERIFY(page().DABActiveListBox_DragReorderRows(to));
        QCOMPARE(shownNames(), names);
        QCOMPARE(int(app().dab.gDABReorderTbl[5]), 77);   // entries past the shown rows stay
        // The first row keeps its 638kHz dial column whichever station lands there.
        QCOMPARE(activeRows().first().section(' ', 0, 0), QStringLiteral("638kHz"));
        // The start is cleared: a second drop without a drag moves nothing.
        QVERIFY(!page().DABActiveListBox_DragReorderRows(0));
        QCOMPARE(shownNames(), names);
    }

    void dropThroughTheView_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("insertion");   // as the view counts it, before the row is taken out
        QTest::addColumn<QStringList>("names");
        // Insertion points count rows before the dragged one is taken out: row 0 to 5 ends last,
        // row 2 to 3 stays put, and row 1 to 3 ends at index 2.
        QTest::newRow("first to last") << 0 << 5 << QStringList{"b", "c", "d", "e", "a"};
        QTest::newRow("last to first") << 4 << 0 << QStringList{"e", "a", "b", "c", "d"};
        QTest::newRow("onto itself") << 2 << 2 << QStringList{"a", "b", "c", "d", "e"};
        QTest::newRow("just below itself") << 2 << 3 << QStringList{"a", "b", "c", "d", "e"};
        QTest::newRow("second before fourth") << 1 << 3 << QStringList{"a", "c", "b", "d", "e"};
        QTest::newRow("second below the last row") << 1 << 5 << QStringList{"a", "c", "d", "e", "b"};
    }

    void dropThroughTheView()
    {
        QFETCH(int, from);
        QFETCH(int, insertion);
        QFETCH(QStringList, names);
        show(fiveSelected(), 5);
        DabListBox *list = control<DabListBox>(page(), "DABActiveListBox");
        // Emitting the view's own signals runs the page's drag handling without a mouse: the start
        // is stored in gDragRowIndex and consumed by the drop, which resets it to -1.
        emit list->dragRowStarted(from);
        QCOMPARE(app().gDragRowIndex, from);
        emit list->rowDropped(insertion);
        QCOMPARE(shownNames(), names);
        QCOMPARE(app().gDragRowIndex, -1);
    }

    void insertionPointOfADrop()
    {
        show(fiveSelected(), 5);
        DabListBox *list = control<DabListBox>(page(), "DABActiveListBox");
        // Two pixels above the third row's centre inserts before it (2), two below inserts after
        // it (3), and a point below all rows gives the row count 5.
        const QRect third = list->visualItemRect(list->topLevelItem(2));
        QCOMPARE(list->insertionRowAt(third.center() - QPoint(0, 2)), 2);
        QCOMPARE(list->insertionRowAt(third.center() + QPoint(0, 2)), 3);
        QCOMPARE(list->insertionRowAt(QPoint(10, list->viewport()->height() - 2)), 5);
    }

    void noReorderingBeforeFormat5()
    {
        // Format 4 turns off reordering and drag and drop; format 5 adds the drag hint in front of
        // the double-click tooltip.
        show(fiveSelected(), 4);
        QVERIFY(!control<DabListBox>(page(), "DABActiveListBox")->rowReordering());
        QCOMPARE(control<DabListBox>(page(), "DABActiveListBox")->dragDropMode(), QAbstractItemView::NoDragDrop);
        show(fiveSelected(), 5);
        QCOMPARE(control<DabListBox>(page(), "DABActiveListBox")->toolTip(),
                 QStringLiteral("Drag stations to desired order\n\nDouble click on any object on this side to toggle "
                                "between wavelength and frequency display"));
    }

    void requestConfirmations_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("checked");
        // With no scripted answer the rescan box stays unchecked, as Cancel (answer 1) leaves the
        // clear box; answer 0, OK, keeps a box checked.
        QTest::newRow("rescan, Cancel") << false << QList<int>{} << false;
        QTest::newRow("rescan, OK") << false << QList<int>{0} << true;
        QTest::newRow("clear, Cancel") << true << QList<int>{1} << false;
        QTest::newRow("clear, OK") << true << QList<int>{0} << true;
    }

    void requestConfirmations()
    {
        QFETCH(bool, clear);
        QFETCH(QList<int>, answers);
        QFETCH(bool, checked);
        ScriptedUi scripted;
        scripted.buttonAnswers = answers;
        // Starts from unchecked, enabled boxes; the reset with false at the end leaves them
        // unchecked and disabled, and the last call enables them again for later tests.
        page().resetRequests(true);
        QCheckBox *box = clear ? control<QCheckBox>(page(), "DABClearCheckBox")
                               : control<QCheckBox>(page(), "DABScanCheckBox");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(scripted.shown.size(), 1);
        const Ui::Message &asked = scripted.shown.first();
        QCOMPARE(asked.text, clear ? QStringLiteral("CAUTION! This will clear all DAB/DAB+ stations from radio!")
                                   : QStringLiteral("CAUTION! This will start a Rescan for DAB/DAB+ stations."));
        QCOMPARE(asked.explanation, clear ? QStringLiteral("A Rescan will be required.") : QString());
        QCOMPARE(asked.icon, Ui::Icon::Caution);
        QCOMPARE(asked.buttons, (QStringList{"OK", "Cancel"}));
        // Cancel, the second button, is the default.
        QCOMPARE(asked.defaultButton, 1);
        QCOMPARE(scripted.beeps, 0);
        QCOMPARE(box->isChecked(), checked);

        // Unchecking, and any change by code, asks nothing.
        if (checked)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 10));
        // A change made by code shows no dialog, so only the one message is recorded.
        box->setChecked(true);
        page().resetRequests(false);
        QCOMPARE(scripted.shown.size(), 1);
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
        page().resetRequests(true);
    }

    void renderPage()
    {
        dab::DabTables tables = dabtest::tablesWith({
            {0, true, QStringLiteral("Radio Alpha")},
            {0, false, QStringLiteral("Alpha Extra"), true},
            {0, true, QStringLiteral("Beta FM")},
            {9, true, QStringLiteral("Gamma Classic")},
            {9, false, QStringLiteral("Delta News")},
            {17, true, QStringLiteral("Epsilon Rock")},
            {30, false, QStringLiteral("Zeta Jazz")},
        });
        show(tables, 7, true);
        ensembleRow(0)->setExpanded(true);
        ensembleRow(9)->setExpanded(true);
        // The page is saved only when QMX_DAB_PNG names a path; otherwise the test just checks
        // four ensemble rows, for channels 0, 9, 17 and 30, the last with no station selected.
        const QString path = qEnvironmentVariable("QMX_DAB_PNG");
        if (!path.isEmpty())
            QVERIFY(page().grab().save(path));
        QCOMPARE(control<DabListBox>(page(), "DABScanListBox")->topLevelItemCount(), 4);
    }

private:
    // Channel 0 holds a, b and c and channel 1 holds d and e, all selected, plus the unselected f,
    // so the active list has exactly the five rows a to e.
    static dab::DabTables fiveSelected()
    {
        return dabtest::tablesWith(
            {{0, true, "a"}, {0, true, "b"}, {0, true, "c"}, {1, true, "d"}, {1, true, "e"}, {1, false, "f"}});
    }

    // Reads only the name column, since the dial column stays with the row position and not the
    // station.
    static QStringList shownNames()
    {
        QStringList names;
        for (int i = 0; i < control<DabListBox>(page(), "DABActiveListBox")->topLevelItemCount(); ++i)
            names << control<DabListBox>(page(), "DABActiveListBox")->topLevelItem(i)->text(1);
        return names;
    }
};

QMX_TEST_MAIN(TestDabPage)
#include "tst_dabpage.moc"
