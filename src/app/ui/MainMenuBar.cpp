/*
 * Builds the menu bar shown inside the window. The constructor fills the File, Edit and Help
 * menus, in that order, through Untitled0, Untitled1 and Untitled2. Each of these stores its menu,
 * items and separators in the bar's fields. The two helpers give every action an object name equal
 * to its field's name. Nothing here connects an action to a handler; the items only carry text,
 * shortcut and role.
 */
#include "app/ui/MainMenuBar.h"

#include <QAction>
#include <QMenu>

namespace {

QAction *item(QMenu *menu, const char *name, const QString &text, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    // With the default empty key sequence the item gets no shortcut.
    action->setShortcut(shortcut);
    return action;
}

QAction *separator(QMenu *menu, const char *name)
{
    // Separators are actions too, and are named like the items so that each can be found by its
    // name.
    QAction *action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

MainMenuBar::MainMenuBar(QWidget *parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    // The menu bar sits inside the window.
    setNativeMenuBar(false);
    Untitled0();
    Untitled1();
    Untitled2();
}

void MainMenuBar::Untitled0()
{
    FileMenu = addMenu(QStringLiteral("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    OpenItem = item(FileMenu, "OpenItem", QStringLiteral("Open"), QKeySequence(QStringLiteral("Ctrl+O")));
    SaveItem = item(FileMenu, "SaveItem", QStringLiteral("Save"), QKeySequence(QStringLiteral("Ctrl+S")));
    UntitledSeparator = separator(FileMenu, "UntitledSeparator");
    FileQuit = item(FileMenu, "FileQuit", QStringLiteral("&Quit"), QKeySequence(QStringLiteral("Ctrl+Q")));
    // The role matters only to a platform menu bar that moves quit items elsewhere; this bar stays
    // in the window.
    FileQuit->setMenuRole(QAction::QuitRole);
    UntitledSeparator1 = separator(FileMenu, "UntitledSeparator1");
    // Export comes after Quit, behind its own separator, so Quit is not the last File item.
    FileExportItem = item(FileMenu, "FileExportItem", QStringLiteral("&Export"), QKeySequence(QStringLiteral("Ctrl+E")));
    UntitledSeparator2 = separator(FileMenu, "UntitledSeparator2");
    FilePrintItem = item(FileMenu, "FilePrintItem", QStringLiteral("&Print"), QKeySequence(QStringLiteral("Ctrl+P")));
    FilePageSetupItem = item(FileMenu, "FilePageSetupItem", QStringLiteral("&Print Setup"),
                             QKeySequence(QStringLiteral("Ctrl+Shift+P")));
}

void MainMenuBar::Untitled1()
{
    EditMenu = addMenu(QStringLiteral("&Edit"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    EditUndo = item(EditMenu, "EditUndo", QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")));
    EditSeparator1 = separator(EditMenu, "EditSeparator1");
    EditCut = item(EditMenu, "EditCut", QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")));
    EditCopy = item(EditMenu, "EditCopy", QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    EditPaste = item(EditMenu, "EditPaste", QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    // Delete is the one Edit item with text but no shortcut, besides Defaults.
    EditClear = item(EditMenu, "EditClear", QStringLiteral("&Delete"));
    EditSeparator2 = separator(EditMenu, "EditSeparator2");
    DefaultsItem = item(EditMenu, "DefaultsItem", QStringLiteral("Defaults"));
    UntitledSeparator0 = separator(EditMenu, "UntitledSeparator0");
    EditSelectAll = item(EditMenu, "EditSelectAll", QStringLiteral("Select &All"),
                         QKeySequence(QStringLiteral("Ctrl+A")));
}

void MainMenuBar::Untitled2()
{
    HelpMenu = addMenu(QStringLiteral("&Help"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    About = item(HelpMenu, "About", QStringLiteral("About"));
    // As with Quit, the role affects placement only in a platform menu bar.
    About->setMenuRole(QAction::AboutRole);
}
