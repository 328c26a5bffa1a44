/*
 * Creates controls at rectangles given in twips and keeps on each widget, as dynamic properties,
 * what it was laid out with: its twips rectangle or line, its font as first set, its button
 * colour, or a child window's twips position. The window holds the current layout scale and
 * offset, and place, outlineLine, commandButton and placeWindow read them on creation, so a
 * control made after a rescale starts at the right size. scaleLayout walks the window's own
 * widgets and rebuilds geometry, fonts, button style sheets and frame scales from those
 * properties, then moves the kept child windows. uiFont installs the font substitutions once,
 * before its first font.
 */
#include "ui/widgets/UiStyle.h"

#include "core/Twips.h"
#include "ui/system/PlatformFonts.h"
#include "ui/widgets/CaptionFrame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace mirubena::UiStyle {

namespace {

// What a control was laid out with, kept on it to lay it out at another scale.
constexpr char TwipsRect[] = "mirubena.twipsRect";
// Set by outlineLine; scaleLayout reads it only for a widget that has no TwipsRect.
constexpr char TwipsLine[] = "mirubena.twipsLine";
// Recorded on the first rescale so each later scale starts from the original size: scales 1.5 then
// 2 give twice the set size, not three times.
constexpr char LaidOutFont[] = "mirubena.laidOutFont";
// Kept by commandButton so a rescale can rebuild the style sheet with a thicker or thinner border.
constexpr char ButtonColour[] = "mirubena.buttonColour";
constexpr char TwipsPosition[] = "mirubena.twipsPosition"; // of a window another opens
// The scale and offset a window is laid out at.
constexpr char Scale[] = "mirubena.layoutScale";
// Neither is set until the first scaleLayout: a missing Scale reads as 1 and a missing Offset as
// (0, 0).
constexpr char Offset[] = "mirubena.layoutOffset";

// A command button's look, its raised border as thick as the scale makes it.
QString buttonStyle(const QColor &colour, double scale)
{
    // 2 px at scale 1, never under 1: scale 1.6 gives lround(3.2) = 3, and scale 0.2 gives
    // lround(0.4) = 0, which is raised to 1.
    const int border = std::max(1, int(std::lround(2 * scale)));
    // The first arg() fills %1 to %3 with the fill, a darker border and a darker still focus
    // border; %4, the lowest placeholder left, takes the width in the second call.
    return QStringLiteral("QPushButton { background-color: %1; color: black;"
                          " border: %4px outset %2; padding: 0px; }"
                          "QPushButton:pressed { border-style: inset; }"
                          "QPushButton:focus { border-color: %3; }")
        .arg(colour.name(), colour.darker(150).name(), colour.darker(220).name())
        .arg(border);
}

// The widgets laid out in window, itself first; not those of windows it holds.
void collectLaidOut(QWidget *widget, QList<QWidget *> &widgets)
{
    widgets.append(widget);
    // A child that is a window is skipped with all it holds, as it keeps its own layout.
    for (QObject *child : widget->children())
        if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow())
            collectLaidOut(w, widgets);
}

void scaleFont(QWidget *widget, double scale)
{
    QVariant laidOut = widget->property(LaidOutFont);
    if (!laidOut.isValid()) {
        // A widget with no font of its own is left alone; scaling it too would scale its inherited
        // font twice.
        if (!widget->testAttribute(Qt::WA_SetFont))
            return; // it takes its parent's font, scaled there
        laidOut = widget->font();
        widget->setProperty(LaidOutFont, laidOut);
    }
    QFont font = laidOut.value<QFont>();
    // A font sized in pixels is rounded and kept at least 1 pixel: 12 px at 0.5 gives 6, and 1 px
    // at 0.4 gives 1.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    widget->setFont(font);
}

} // namespace

void installFontSubstitutions()
{
    // Qt tries these families in order when the named family is not installed.
    QFont::insertSubstitutions(Gothic, {QStringLiteral("IPAGothic"), QStringLiteral("VL Gothic"),
                                        QStringLiteral("Noto Sans Mono CJK JP")});
    QFont::insertSubstitutions(PGothic, {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                                         QStringLiteral("Noto Sans CJK JP")});
    PlatformFonts::registerAliases({Gothic, PGothic});
}

QFont uiFont(const QString &family, double points, int style)
{
    // A function-local static runs its initializer once, on the first call, so the substitutions
    // are in place before any font is built.
    static const bool substituted = (installFontSubstitutions(), true);
    Q_UNUSED(substituted);
    QFont f(family);
    f.setPointSizeF(points);
    // style is a bit mask: Bold | Italic (3) gives both.
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    return f;
}

// Only the role the widget itself fills with: a palette passes its set roles
// on to the children, and a frame's colour must not become the field or
// button colour of the plain controls inside it.
void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    const bool field = qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractItemView *>(widget);
    const bool combo = qobject_cast<QComboBox *>(widget);
    if (field || combo)
        palette.setColor(QPalette::Base, colour);
    if (combo || qobject_cast<QAbstractButton *>(widget))
        palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    // Without auto-fill the Window colour is never painted, for instance on the plain QWidget that
    // an outline line is.
    widget->setAutoFillBackground(true);
}

void plainColours(QWidget *widget)
{
    // Every role set, so none is taken from the coloured parent.
    const QPalette standard = QApplication::palette(widget);
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = QPalette::ColorGroup(group);
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            // Setting each brush, even to the standard one, marks the role as set on this widget
            // so it no longer inherits it.
            palette.setBrush(g, r, standard.brush(g, r));
        }
    }
    widget->setPalette(palette);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Labels paint with WindowText, fields with Text and buttons with ButtonText, so all three are
    // set.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QPixmap artwork(const QString &resource)
{
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    // A missing or unreadable resource yields a null image and so a null pixmap.
    return QPixmap::fromImage(reader.read());
}

void place(QWidget *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    const QRect twips(left, top, width, height);
    // Recorded so scaleLayout can recompute the geometry from the twips at any later scale.
    widget->setProperty(TwipsRect, twips);
    const QWidget *parent = widget->parentWidget();
    // Only a window's direct children are shifted by the offset, as in scaleLayout; deeper
    // controls move with their parent. A widget with no parent is placed at scale 1.
    const QPoint offset = parent && parent->isWindow() ? layoutOffset(parent) : QPoint();
    widget->setGeometry(Twips::rect(twips, parent ? layoutScale(parent) : 1.0).translated(offset));
}

QWidget *outlineLine(QWidget *parent, const char *name, QLine twips)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setProperty(TwipsLine, twips);
    // parent must not be null, as its window's scale and offset are read here.
    line->setGeometry(Twips::line(twips, layoutScale(parent)).translated(layoutOffset(parent)));
    setBackground(line, Qt::black);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->lower(); // a line shape lies beneath the frames, views, fields and buttons
    return line;
}

double layoutScale(const QWidget *widget)
{
    // window() of a window is the window itself, so this works on the window and on any control in
    // it.
    const QVariant scale = widget->window()->property(Scale);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

QPoint layoutOffset(const QWidget *widget)
{
    return widget->window()->property(Offset).toPoint();
}

void scaleLayout(QWidget *window, double scale, QPoint offset)
{
    // Nothing changes when both match what the window was last laid out at.
    if (scale == layoutScale(window) && offset == layoutOffset(window))
        return;
    // Read before the property is overwritten; an offset-only change just moves controls and
    // leaves fonts, borders and frames as they are.
    const bool rescaled = scale != layoutScale(window);
    window->setProperty(Scale, scale);
    window->setProperty(Offset, offset);
    QList<QWidget *> widgets;
    collectLaidOut(window, widgets);
    for (QWidget *w : widgets) {
        const QPoint shift = w->parentWidget() == window ? offset : QPoint();
        // A widget with neither property keeps the geometry it has; a TwipsRect is used before a
        // TwipsLine.
        if (const QVariant twips = w->property(TwipsRect); twips.isValid())
            w->setGeometry(Twips::rect(twips.toRect(), scale).translated(shift));
        else if (const QVariant line = w->property(TwipsLine); line.isValid())
            w->setGeometry(Twips::line(line.toLine(), scale).translated(shift));
        if (!rescaled)
            continue;
        // The window itself is first in the list, so a font set on it is scaled too.
        scaleFont(w, scale);
        if (const QVariant colour = w->property(ButtonColour); colour.isValid())
            w->setStyleSheet(buttonStyle(colour.value<QColor>(), scale));
        if (auto *frame = qobject_cast<CaptionFrame *>(w))
            frame->setScale(scale);
    }
    // The windows it has opened and keeps (a hidden results window) move with it.
    for (QObject *child : window->children())
        if (auto *w = qobject_cast<QWidget *>(child); w && w->isWindow())
            if (const QVariant twips = w->property(TwipsPosition); twips.isValid())
                w->move(Twips::point(twips.toPoint().x(), twips.toPoint().y(), scale) + offset);
}

void placeWindow(QWidget *window, int left, int top)
{
    // Kept so scaleLayout on the opener moves this window again while it is the opener's child.
    window->setProperty(TwipsPosition, QPoint(left, top));
    const QWidget *opener = window->parentWidget();
    // With no opener the twips are placed at scale 1 with no offset.
    const double scale = opener ? layoutScale(opener) : 1.0;
    const QPoint offset = opener ? layoutOffset(opener) : QPoint();
    window->move(Twips::point(left, top, scale) + offset);
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
              int height)
{
    auto *l = new QLabel(text, parent);
    place(l, name, left, top, width, height);
    // Text wraps within the twips rectangle and starts at its top left.
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width, int height, bool border,
                   bool centred)
{
    auto *box = new QLineEdit(parent);
    place(box, name, left, top, width, height);
    // Without a frame the field draws no border.
    box->setFrame(border);
    if (centred)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption, const QColor &colour,
                           int left, int top, int width, int height)
{
    auto *button = new QPushButton(caption, parent);
    place(button, name, left, top, width, height);
    // Stored before the style is set so scaleLayout can rebuild it; parent must not be null, as
    // its window's scale is read.
    button->setProperty(ButtonColour, colour);
    button->setStyleSheet(buttonStyle(colour, layoutScale(parent)));
    return button;
}

} // namespace mirubena::UiStyle
