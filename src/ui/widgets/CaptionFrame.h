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

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace mirubena
