#pragma once

#include <QColor>
#include <QFont>
#include <QLine>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Fonts, colours and placement shared by the program's windows.
namespace mirubena::UiStyle {

inline const QString Gothic = QStringLiteral("ＭＳ ゴシック");
inline const QString PGothic = QStringLiteral("ＭＳ Ｐゴシック");

// Maps the two window fonts onto the Japanese fonts installed here.
void installFontSubstitutions();

enum Style { Plain = 0, Bold = 1, Italic = 2 };
QFont uiFont(const QString &family, double points, int style);

void setBackground(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);
// The platform's own colours for a control that has none of its own, whatever
// its parent's colours.
void plainColours(QWidget *widget);

// A picture of the program's own artwork (a PNG resource), read by Qt's
// built-in PNG reader: letting Qt guess the format loads every image-format
// plugin at start-up.
QPixmap artwork(const QString &resource);

// Names the widget after its designer name and puts it at a twips rectangle
// relative to its parent, at its window's layout scale.
void place(QWidget *widget, const char *name, int left, int top, int width, int height);
// A black line of an outline drawn round a layout, from its start in twips up
// to its end; it lies beneath the controls.
QWidget *outlineLine(QWidget *parent, const char *name, QLine twips);

// The scale the window holding widget is laid out at: 1 unless the window
// has been fitted to its screen.
double layoutScale(const QWidget *widget);
// Where that scaled layout's top left lies in its window.
QPoint layoutOffset(const QWidget *widget);
// Lays window out again at scale with the layout's top left at offset: every
// control placed by place() or outlineLine() at its twips scaled, every font
// set on the window or a control in it scaled from the size it was set at,
// and the borders the program draws itself. Windows it holds (the chooser,
// the results window) keep their own layout; those placed by placeWindow()
// move to their place at the scale. Scale 1 is the layout as drawn.
void scaleLayout(QWidget *window, double scale, QPoint offset);
// Moves a window another one opens (the chooser, the results window) to its
// place on the screen in twips, at the opener's layout scale and beside its
// scaled layout; at scale 1 exactly the laid-out place. It moves again with
// the opener's layout while it exists.
void placeWindow(QWidget *window, int left, int top);

QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
              int height);
QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width, int height, bool border,
                   bool centred);
// A command button in the graphical style: filled with its colour.
QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption, const QColor &colour,
                           int left, int top, int width, int height);

} // namespace mirubena::UiStyle
