// The message boxes the Qt seam builds: readable width, a Cancel that
// cancels, and the readable title; and its save dialog.
#include "ScriptedUi.h"
#include "TestMain.h"

#include "app/AppInfo.h"
#include "app/ui/MainWindow.h"
#include "panels/basic/ui/Container_Basic.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

enum { Save, DontSave, Cancel };

int linesOf(const QLabel *label)
{
    const QRect wrapped = label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 10000),
                                                           Qt::TextWordWrap, label->text());
    return wrapped.height() / label->fontMetrics().lineSpacing();
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { delete MainWindow::existing(); }

    void explanationTakesALineOrTwo_data()
    {
        QTest::addColumn<QString>("explanation");
        QTest::newRow("stale file") << "Place USB drive back into radio to update .CFG file while not in QMX "
                                       "Connect\u2122 App.";
        QTest::newRow("reversed calibration")
            << "Set Hi freq at or above Lo freq, or leave the Setup page to save without these Setup changes.";
        QTest::newRow("too many changes") << "Save some of them, let the radio apply them, then open its new .CFG "
                                             "file and save the rest.";
        QTest::newRow("reset") << "Note: Turn radio off before re-attaching the USB drive and then turn power "
                                  "back on to reset radio. ";
    }
    void explanationTakesALineOrTwo()
    {
        QFETCH(QString, explanation);
        Ui::Message message;
        message.text = QStringLiteral("Corrupt .CFG file size!");
        message.explanation = explanation;
        std::unique_ptr<QMessageBox> box(buildMessageBox(message, nullptr));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        QVERIFY(label);
        QVERIFY2(linesOf(label) <= 2, qPrintable(QString::number(linesOf(label))));
        QCOMPARE(box->windowTitle(), AppInfo::kDisplayName);
    }

    void closingPromptCancelCancels()
    {
        MainWindow &window = MainWindow::instance();
        window.findChild<QSlider *>(QStringLiteral("TrebleSlider"))->setValue(1);
        app().gFileOpenedFlag = true;
        Ui::Message prompt;
        {
            ScriptedUi scripted;
            scripted.buttonAnswers = {Cancel};
            QVERIFY(window.ClosingDialog());
            prompt = scripted.shown.last();
        }
        // Cleared again so the flag does not carry into later tests.
        app().gFileOpenedFlag = false;
        std::unique_ptr<QMessageBox> box(buildMessageBox(prompt, nullptr));
        QPushButton *cancel = nullptr;
        for (QAbstractButton *button : box->buttons())
            if (button->text() == QStringLiteral("Cancel"))
                cancel = static_cast<QPushButton *>(button);
        QVERIFY(cancel);
        QCOMPARE(box->buttonRole(cancel), QMessageBox::RejectRole);
        QCOMPARE(box->escapeButton(), cancel);
        // Closing the box is Cancel too.
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        box->close();
        QCOMPARE(box->clickedButton(), cancel);
    }

    // An existing radio.png and a default suffix of png: typing the bare name radio must select
    // radio.png, so pressing Return runs into Qt's replace question.
    void saveDialogAsksAboutTheNameWithItsSuffix()
    {
        QTemporaryDir dir;
        QFile existing(dir.filePath(QStringLiteral("radio.png")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        std::unique_ptr<QFileDialog> dialog(buildSaveDialog(QStringLiteral("Export"),
                                                            QStringLiteral("QMX Configuaration.png"),
                                                            QStringLiteral("PNG image (*.png)"), QStringLiteral("png"),
                                                            nullptr));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->setDirectory(dir.path());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("QMX Configuaration.png"));

        // A name typed without a suffix: the replace question names the file
        // that would be written. Answered "No", the dialog stays open.
        name->setText(QStringLiteral("radio"));
        QCOMPARE(dialog->selectedFiles(), QStringList({dir.filePath(QStringLiteral("radio.png"))}));
        QString question;
        // Return blocks inside the question's own modal loop, so a timer firing every 10 ms inside
        // that loop reads the question's text and answers No.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                question = box->text();
                box->button(QMessageBox::No)->click();
            }
        });
        answer.start(10);
        QTest::keyClick(name, Qt::Key_Return);
        answer.stop();
        QVERIFY2(question.contains(QStringLiteral("radio.png")), qPrintable(question));
        QVERIFY(dialog->isVisible());
        // Nothing was accepted, so the result stays Rejected.
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
};

QMX_TEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
