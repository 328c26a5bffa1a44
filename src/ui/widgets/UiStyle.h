#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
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
// relative to its parent.
void place(QWidget *widget, const char *name, int left, int top, int width, int height);

QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
              int height);
QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width, int height, bool border,
                   bool centred);
// A command button in the graphical style: filled with its colour.
QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption, const QColor &colour,
                           int left, int top, int width, int height);

} // namespace mirubena::UiStyle
