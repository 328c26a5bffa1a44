#pragma once

#include <QWidget>

class QToolButton;

namespace mirubena {

// UpDown1: an up and a down arrow with separate click signals and no buddy
// field; it keeps no value of its own.
class UpDownControl : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownControl(QWidget *parent = nullptr);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void upClicked();
    void downClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace mirubena
