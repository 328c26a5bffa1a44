#pragma once

#include <QLabel>
#include <QList>
#include <QRect>
#include <QTimer>

#include <functional>

namespace mirubena {

// A hint in a rounded box of its own inside a window: its lines break between
// phrases (breakBetweenPhrases) and it is as wide as its longest line. It sits
// whole inside the part of the window on the screen, beside what it is about,
// over no rectangle it is told to keep clear (instructions, controls a pupil
// needs next), and stays until its time is up or the next click or key on the
// widgets that dismiss it. Unlike a tooltip it survives the mouse button's
// release and the pointer leaving. Clicks pass through it to whatever lies
// below.
class Balloon : public QLabel
{
    Q_OBJECT

public:
    static constexpr int Lifetime = 6000; // ms: time to read two lines slowly
    static constexpr int Margin = 4;      // px kept from the window's edges

    Balloon(QWidget *window, const QString &objectName);

    // Rectangles to keep clear, in the window's coordinates, asked each time
    // the balloon is placed (the window may have been resized meanwhile).
    void setKeptClear(std::function<QList<QRect>()> keptClear) { m_keptClear = std::move(keptClear); }
    // A press or key on this widget puts the balloon away.
    void dismissOn(QWidget *widget);

    // Shows text beside anchor (window coordinates) for lifetime ms.
    void showBeside(const QString &text, QRect anchor, int lifetime = Lifetime);

    // Where a balloon of the given size goes inside area: the free place
    // nearest the anchor that covers neither the anchor nor any kept-clear
    // rectangle; without one, the place nearest the anchor inside area.
    static QRect place(QSize size, QRect area, QRect anchor, const QList<QRect> &keptClear);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect visibleArea() const;

    std::function<QList<QRect>()> m_keptClear;
    QTimer m_timer;
};

} // namespace mirubena
