/*
 * Two auto-repeating arrow buttons are stacked in the widget, and their clicks are passed on as
 * upClicked and downClicked. The buttons take no focus, and resizeEvent splits the height between
 * them.
 */
#include "ui/widgets/UpDownControl.h"

#include <QToolButton>

namespace mirubena {

UpDownControl::UpDownControl(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QToolButton::clicked, this, &UpDownControl::upClicked);
    connect(m_down, &QToolButton::clicked, this, &UpDownControl::downClicked);
}

void UpDownControl::resizeEvent(QResizeEvent *)
{
    // An odd height gives the extra pixel to the down arrow: 15 splits into 7 and 8.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

} // namespace mirubena
