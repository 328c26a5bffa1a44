#include "ui/widgets/UiStyle.h"

#include "core/Twips.h"
#include "ui/system/PlatformFonts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mirubena::UiStyle {

void installFontSubstitutions()
{
    QFont::insertSubstitutions(Gothic, {QStringLiteral("IPAGothic"), QStringLiteral("VL Gothic"),
                                        QStringLiteral("Noto Sans Mono CJK JP")});
    QFont::insertSubstitutions(PGothic, {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                                         QStringLiteral("Noto Sans CJK JP")});
    PlatformFonts::registerAliases({Gothic, PGothic});
}

QFont uiFont(const QString &family, double points, int style)
{
    static const bool substituted = (installFontSubstitutions(), true);
    Q_UNUSED(substituted);
    QFont f(family);
    f.setPointSizeF(points);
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
            palette.setBrush(g, r, standard.brush(g, r));
        }
    }
    widget->setPalette(palette);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QPixmap artwork(const QString &resource)
{
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

void place(QWidget *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(Twips::rect(left, top, width, height));
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
              int height)
{
    auto *l = new QLabel(text, parent);
    place(l, name, left, top, width, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width, int height, bool border,
                   bool centred)
{
    auto *box = new QLineEdit(parent);
    place(box, name, left, top, width, height);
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
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                         " border: 2px outset %2; padding: 0px; }"
                                         "QPushButton:pressed { border-style: inset; }"
                                         "QPushButton:focus { border-color: %3; }")
                              .arg(colour.name(), colour.darker(150).name(), colour.darker(220).name()));
    return button;
}

} // namespace mirubena::UiStyle
