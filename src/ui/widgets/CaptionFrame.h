#pragma once

#include <QGroupBox>

namespace mirubena {

// A frame with a border and its caption in the border's top line, filled
// flat with its background colour (the style's group box sits its caption
// above a shaded frame instead).
class CaptionFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit CaptionFrame(const QString &caption, QWidget *parent = nullptr);

    // Pixel row of the border's top line, in this widget's coordinates: half
    // way down the caption, so the caption sits in the line.
    int borderTop() const;

    // The layout scale the frame is shown at: its border grows thicker and
    // its caption's indent wider with it (its font is scaled with the rest).
    void setScale(double scale);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_scale = 1.0;
};

} // namespace mirubena
