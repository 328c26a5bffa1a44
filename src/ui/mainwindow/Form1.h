#pragma once

#include "core/results/RunRecords.h"
#include "core/results/TableSheet.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace mirubena {

class Balloon;
class CanvasView;
class Environment;
class Form3;
class LoadView;
class ProgressStrip;
class UpDownControl;
class ViewZoom;
struct CalculatedArea;
struct CorrectedAreas;
struct CountMode;
struct PointCounts;
class Measurement;

// Form1, the main window: the load view, the analysis canvas, the plant
// column with its progress strips, and the procedure panel of six steps.
// Widgets and per-window variables carry their designer names; the handlers
// of each topic live in their own file (tracing, counting, calculation, the
// start-over commands).
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(Environment &environment, QWidget *parent = nullptr);
    ~Form1() override;

    // The results window, if one exists now (hidden or shown).
    Form3 *resultsWindow() const;
    const TableSheet &tableSheet() const { return m_records.tableSheet(); }
    // The records of this run, which the results window shows.
    const RunRecords &records() const { return m_records; }

    // Puts a chosen picture into the load view and its name into Text6.
    void setPicture(const QImage &picture, const QString &fileName);

    // The last balloon hint shown (a leaking fill, a small reference, colours
    // changed since the count, a result far from the corrected area, a wider
    // line); empty before the first.
    QString lastHint() const { return m_lastHint; }
    // The balloon that shows those hints, and the one that explains the result
    // when the pointer rests on Text3.
    Balloon *hintBalloon() const { return m_hintBalloon; }
    Balloon *resultBalloon() const { return m_resultBalloon; }

    // Banner
    QWidget *Frame1;
    QLabel *Label38, *Label39, *Label1, *Label12;
    // Views, plant column, clock
    QLabel *Label14, *Label20;
    LoadView *Image1;        // the loaded picture; strokes on it go to the canvas
    CanvasView *Picture1;    // the analysis canvas
    QLineEdit *Text7;        // clock
    QTimer *Timer1;          // clock tick, every second
    ProgressStrip *Picture3; // normal-count progress, left of the stem
    ProgressStrip *Picture2; // turbo-count progress, right of the stem
    QLabel *Image8;          // blossom, shown when a count ends
    QLabel *Image7, *Image6, *Image5, *Image4, *Image3, *Image2; // stem pieces
    QLabel *Image9;                                              // flower pot
    // Row under the views
    QLabel *Label3, *Label37, *Label36;
    QLineEdit *Text6; // file name of the loaded picture
    QLineEdit *Text1; // trace width
    UpDownControl *UpDown1;
    // Procedure panel
    QWidget *Frame4;
    QPushButton *Command7; // 読み込み: load a picture
    QPushButton *Command3; // やり直し: start the measurement over
    QPushButton *Command1; // 処理開始: normal count
    QPushButton *Command6; // ターボ: turbo count
    QPushButton *Command5; // 基準値入力: reference value
    QPushButton *Command8; // 計算を実施: calculate
    QPushButton *Command2; // はい: next specimen
    QPushButton *Command4; // いいえ: results window
    QLineEdit *Text8;      // mode mark of the last count
    QLineEdit *Text2;      // specimen (green) points
    QLineEdit *Text4;      // reference (red) points
    QLineEdit *Text5;      // reference value in cm²
    QGroupBox *Frame3;     // result box
    QLineEdit *Text3;      // result area
    QLabel *Label7, *Label31;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Maximised or full screen, the layout is fitted to the screen (Form1_Layout.cpp).
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildLayout();
    void buildBanner();
    void buildViews();
    void buildPlantColumn();
    void buildPanel();
    void fitLayout();
    void connectHandlers();
    void connectShortcuts();

    // Clock
    void updateClock();
    // Tracing and marking (Form1_Tracing.cpp)
    void loadViewPressed(QPointF position, Qt::MouseButton button);
    void loadViewMoved(QPointF position, Qt::MouseButtons buttons);
    void loadViewReleased(QPointF position, Qt::MouseButton button);
    void canvasPressed(QPointF position, Qt::KeyboardModifiers modifiers);
    void canvasMoved(QPointF position, Qt::MouseButtons buttons);
    void canvasReleased();
    void raiseTraceWidth();
    void lowerTraceWidth();
    void undoCanvas();
    void redoCanvas();
    // Zooming and panning both views (Form1_Tracing.cpp)
    void showCanvasThroughZoom();
    void zoomViews(int steps);
    void panViews(int across, int down);
    // Counting (Form1_Counting.cpp)
    void count(const CountMode &mode, ProgressStrip *strip);
    void dropCountPressesHeldBack();
    // Calculation (Form1_Calculation.cpp)
    void enterReferenceValue();
    void calculate();
    QString listedCorrectedArea(const CalculatedArea &area, const CorrectedAreas &corrected) const;
    Form3 *ensureResultsWindow();
    // Starting over and moving on (Form1_Cycle.cpp)
    void startOver();
    void nextSpecimen();
    void loadPicture();
    void openChooser();
    void showResults();
    bool mayLeave();
    void clearMeasurement();
    // How far to trust a result, the sample grid, balloon hints (Form1_Quality.cpp)
    void countFinished(const CountMode &mode, const PointCounts &counts);
    void explainResult(const CalculatedArea &area, const CorrectedAreas &corrected);
    void toggleSampleGrid();
    void buildBalloons();
    QList<QRect> keptClear(bool aboutCanvas) const;
    void showHint(QRect about, const QString &text);
    void showResultExplanation();
    void tellIfCountsAreOld(QRect restored);
    void tellAboutWideLine(int widthBefore, int widthAfter);
    void tellAboutLeak(QPointF pressed);
    void refuseOldCount();
    void emptyResult();
    double zoomForTracingSpread() const;

    Environment &m_env;
    QPointer<Form3> m_results;
    // Picture1's canvas with its undo history, the pen of both views and the
    // last count: made first, the size of the views' surface.
    std::unique_ptr<Measurement> m_measurement;
    RunRecords m_records; // the results list and the table sheet's rows, kept beside the windows
    // The zoom and part of the canvas both views show.
    ViewZoom *m_zoom = nullptr;
    QString m_lastHint;
    QSet<QString> m_foldersTold; // the chooser's notices of unshowable names, once per folder
    Balloon *m_hintBalloon = nullptr;
    Balloon *m_resultBalloon = nullptr;
    bool m_hintAboutCanvas = false; // the hint shown is about a place on the canvas
};

} // namespace mirubena
