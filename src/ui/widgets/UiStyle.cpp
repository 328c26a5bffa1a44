#include "ui/widgets/UiStyle.h"

#include "core/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace UiStyle {

void installFontSubstitutions()
{
    QFont::insertSubstitutions(Gothic, {QStringLiteral("IPAGothic"), QStringLiteral("VL Gothic"),
                                        QStringLiteral("Noto Sans Mono CJK JP")});
    QFont::insertSubstitutions(PGothic, {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                                         QStringLiteral("Noto Sans CJK JP")});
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

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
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

} // namespace UiStyle
