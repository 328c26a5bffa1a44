// Starting over: やり直し, next specimen, loading a picture, and the way to the
// results window.
#include "core/chooser/PictureLoading.h"
#include "core/measurement/AreaCalculation.h"
#include "core/measurement/Measurement.h"
#include "core/results/RunRecords.h"
#include "ui/chooser/Form2.h"
#include "ui/mainwindow/Form1.h"
#include "ui/results/Form3.h"
#include "ui/system/Environment.h"
#include "ui/widgets/Balloon.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"
#include "ui/widgets/ProgressStrip.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>

namespace mirubena {

// What starting over (やり直し) and the next specimen both reset. A new canvas starts a new history
// and has no count to show the grid of.
void Form1::clearMeasurement()
{
    m_measurement->startOver();
    Picture1->setSampleGrid(QImage());
    // Hints about the measurement that is gone go with it.
    m_hintBalloon->hide();
    m_resultBalloon->hide();
    Text3->setToolTip(QString());
    Text2->setText(QString());
    Text3->setText(QString());
    Text4->setText(QString());
    Text5->setText(defaultReferenceValue());
    Text8->setText(QString());
    Picture2->clear();
    Picture3->clear();
    Image8->hide();
}

void Form1::startOver()
{
    clearMeasurement();
}

void Form1::nextSpecimen()
{
    clearMeasurement();
    openChooser();
}

void Form1::loadPicture()
{
    Picture2->clear();
    Picture3->clear();
    Image8->hide();
    openChooser();
}

void Form1::openChooser()
{
    // A device with a picker of its own (a browser's) hands over the file's
    // bytes, which load as a double-click in the chooser loads a file.
    const auto chosen = [this](const QByteArray &content, const QString &name) {
        QBuffer file;
        file.setData(content);
        file.open(QIODevice::ReadOnly);
        const Outcome<QImage> loaded = mirubena::loadPicture(&file, name, Image1->surfaceRect().size());
        if (!loaded) {
            m_env.showMessage(this, loaded.message());
            return;
        }
        setPicture(loaded.value(), name);
    };
    if (m_env.pickPicture(this, chosen))
        return;
    QPointer<Form2> chooser = new Form2(
        m_env, [this](const QImage &picture, const QString &name) { setPicture(picture, name); }, this);
    chooser->setPictureSize(m_measurement->canvas().size());
    chooser->setFoldersTold(&m_foldersTold);
    m_env.runModal(chooser);
    delete chooser.data(); // whatever way it closed, nothing of it outlives the opening
}

void Form1::showResults()
{
    m_env.runModal(ensureResultsWindow());
}

// Before the program ends: with records not saved yet, the results window
// asks whether to save them first (it need not have been opened).
bool Form1::mayLeave()
{
    return m_records.list().unsavedCount() == 0 || ensureResultsWindow()->mayLeave();
}

} // namespace mirubena
