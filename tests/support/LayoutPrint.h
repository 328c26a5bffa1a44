#pragma once

#include "core/results/RunRecords.h"
#include "core/results/TableSheet.h"
#include "ui/mainwindow/Form1.h"
#include "ui/results/Form3.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"
#include "ui/widgets/ProgressStrip.h"
#include "ui/widgets/SurfaceView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <QPoint>
#include <QWidget>

#include <cstdio>

// Where the real-window scripts click: printed as shell assignments
// ("Command1_x=… Command1_y=…"), in the window's own coordinates.
namespace LayoutPrint {

inline void printCentre(const char *name, const QWidget *widget)
{
    const QPoint c = widget->mapTo(widget->window(), widget->rect().center());
    std::printf("%s_x=%d %s_y=%d\n", name, c.x(), name, c.y());
}

// The top-left pixel of a view's drawing surface, inside its border.
inline void printSurfaceOrigin(const char *name, const mirubena::SurfaceView *view)
{
    const QPoint o = view->mapTo(view->window(), view->surfaceRect().topLeft());
    std::printf("%s_x=%d %s_y=%d\n", name, o.x(), name, o.y());
}

// The main window's views, buttons, result box and strip as it opens, and the
// buttons of a results window made beside it.
inline void printWindows(mirubena::Environment &env)
{
    mirubena::Form1 main(env);
    printSurfaceOrigin("Image1", main.Image1);
    printSurfaceOrigin("Picture1", main.Picture1);
    for (const QWidget *w :
         {static_cast<const QWidget *>(main.Command7), static_cast<const QWidget *>(main.Command1),
          static_cast<const QWidget *>(main.Command8), static_cast<const QWidget *>(main.Command2),
          static_cast<const QWidget *>(main.Command4), static_cast<const QWidget *>(main.Command3),
          static_cast<const QWidget *>(main.Text3), static_cast<const QWidget *>(main.Label1),
          static_cast<const QWidget *>(main.Command6)})
        printCentre(qPrintable(w->objectName()), w);
    const QPoint strip = main.Picture3->mapTo(&main, QPoint(0, 0));
    std::printf("Picture3_x=%d Picture3_y=%d\n", strip.x(), strip.y());
    std::printf("Picture3_w=%d Picture3_h=%d\n", main.Picture3->width(), main.Picture3->height());
    std::printf("Picture1_w=%d Picture1_h=%d\n", main.Picture1->surfaceRect().width(),
                main.Picture1->surfaceRect().height());
    mirubena::RunRecords records;
    mirubena::Form3 results(
        env, records, [] { return mirubena::SheetRow{}; }, nullptr);
    printCentre("Form3_Command3", results.Command3);
    printCentre("Form3_Command2", results.Command2);
    printCentre("Form3_Command5", results.Command5);
    std::printf("Form3_List1_x=%d Form3_List1_y=%d Form3_List1_w=%d Form3_List1_h=%d\n", results.List1->x(),
                results.List1->y(), results.List1->width(), results.List1->height());
}

} // namespace LayoutPrint
