/*
 * Declares the application's menu bar, whose menus and actions are public pointers that start
 * null. MainWindow reads these pointers to connect each action's triggered signal and to compare
 * the File actions' shortcuts, so every one of them must be set before the window uses them.
 */
#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

// The menu bar: File, Edit and Help. The window binds the actions.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget *parent = nullptr);

    QMenu *FileMenu = nullptr;
    QAction *OpenItem = nullptr;
    QAction *SaveItem = nullptr;
    // Separators are held as actions like the items, so each one keeps its own place in the menu
    // order.
    QAction *UntitledSeparator = nullptr;
    QAction *FileQuit = nullptr;
    QAction *UntitledSeparator1 = nullptr;
    QAction *FileExportItem = nullptr;
    QAction *UntitledSeparator2 = nullptr;
    QAction *FilePrintItem = nullptr;
    QAction *FilePageSetupItem = nullptr;

    QMenu *EditMenu = nullptr;
    QAction *EditUndo = nullptr;
    QAction *EditSeparator1 = nullptr;
    QAction *EditCut = nullptr;
    QAction *EditCopy = nullptr;
    QAction *EditPaste = nullptr;
    QAction *EditClear = nullptr;
    QAction *EditSeparator2 = nullptr;
    QAction *DefaultsItem = nullptr;
    QAction *UntitledSeparator0 = nullptr;
    QAction *EditSelectAll = nullptr;

    QMenu *HelpMenu = nullptr;
    QAction *About = nullptr;

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
};
