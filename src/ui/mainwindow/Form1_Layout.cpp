// The main window's layout: every control at its place in twips, with its
// caption, colours and font, as the designer laid the window out, and the
// scale it is shown at when the window is maximised.
#include "ui/mainwindow/Form1.h"

#include "core/LayoutFit.h"
#include "core/Twips.h"
#include "core/measurement/AreaCalculation.h"
#include "core/measurement/Measurement.h"
#include "ui/widgets/Balloon.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/CaptionFrame.h"
#include "ui/widgets/LoadView.h"
#include "ui/widgets/ProgressStrip.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/UpDownControl.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace mirubena {

using namespace UiStyle;

namespace {

// A decorative picture of the plant column, stretched into its frame.
QLabel *plantPicture(QWidget *parent, const char *name, const QPixmap &picture, int left, int top, int width,
                     int height)
{
    // Builds a borderless picture label for the plant column: the artwork is stretched to the
    // given twip rectangle, whatever the pixmap's own size.
    auto *image = new QLabel(parent);
    place(image, name, left, top, width, height);
    image->setPixmap(picture);
    image->setScaledContents(true);
    // Mouse presses on the picture pass through to whatever lies beneath it, so the column never
    // takes a click.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    return image;
}

} // namespace

// Each part is built into fixed twip positions. The window is then fitted by fitLayout, which
// scales everything together rather than laying controls out one by one.
void Form1::buildLayout()
{
    // CanvasView in buildViews wraps m_measurement->canvas(), so m_measurement must exist before
    // this runs.
    buildBanner();
    buildViews();
    buildPlantColumn();
    buildPanel();

    // Eight segments trace a rectangle from (120, 0) to (15120, 10800) in twips. Each side is
    // split at its midpoint, 7620 across and 5400 down, giving two segments per side.
    outlineLine(this, "Line1", QLine(120, 0, 7620, 0));
    outlineLine(this, "Line2", QLine(7620, 0, 15120, 0));
    outlineLine(this, "Line3", QLine(15120, 0, 15120, 5400));
    outlineLine(this, "Line4", QLine(15120, 5400, 15120, 10800));
    outlineLine(this, "Line12", QLine(15120, 10800, 7620, 10800));
    outlineLine(this, "Line13", QLine(7620, 10800, 120, 10800));
    outlineLine(this, "Line15", QLine(120, 10800, 120, 5400));
    outlineLine(this, "Line16", QLine(120, 5400, 120, 0));
}

// Maximised or full screen, the whole layout is scaled to fit the client
// area; in the normal state it is as drawn, whatever the window's size.
void Form1::fitLayout()
{
    // The outline with as much white beyond its right and bottom edges as
    // lies left of it.
    static const QSize laidOut = Twips::rect(0, 0, 15240, 10920).size();
    // laidOut is the outline's far corner plus the 120-twip left margin: 15120 + 120 = 15240
    // across and 10800 + 120 = 10920 down. The fit sees the same white on both sides.
    const LayoutFit::Fit fit = LayoutFit::fit(laidOut, size(), windowState());
    // m_hintBalloon is null until buildBalloons runs, so a resize during construction skips the
    // hiding. buildBalloons creates both balloons, so checking one is enough for the other.
    if (fit.scale != layoutScale(this) && m_hintBalloon) {
        // What the balloons point at has moved and changed size.
        m_hintBalloon->hide();
        m_resultBalloon->hide();
    }
    // Applied on every call, even when the scale is unchanged, because the offset may differ.
    scaleLayout(this, fit.scale, fit.offset);
}

void Form1::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first, so size() already holds the new size when fitLayout reads it.
    QWidget::resizeEvent(event);
    fitLayout();
}

void Form1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The fit depends on windowState() as well as size(), so a state change that brings no resize
    // event still needs a refit.
    if (event->type() == QEvent::WindowStateChange)
        fitLayout();
}

void Form1::buildBanner()
{
    // The green banner across the top; its labels are its children, so their twip positions are
    // relative to Frame1, not the window.
    Frame1 = new QWidget(this);
    place(Frame1, "Frame1", 240, 0, 14775, 855);
    setBackground(Frame1, QColor(0x00FF00));

    Label38 = label(Frame1, "Label38", QStringLiteral("クレモア"), 120, 120, 2895, 255);
    Label38->setFont(uiFont(Gothic, 14.25, Bold | Italic));
    setTextColour(Label38, QColor(0xFF0000));
    Label39 = label(Frame1, "Label39", QStringLiteral("ミルベナ"), 840, 480, 1935, 375);
    Label39->setFont(uiFont(Gothic, 18, Bold | Italic));
    Label1 = label(Frame1, "Label1", QStringLiteral("葉の周囲をなぞって ソパリを求めよう！！"), 3120, 120,
                   10215, 495);
    Label1->setFont(uiFont(PGothic, 26.25, Bold | Italic));
    setTextColour(Label1, QColor(0x0000FF));
    Label12 = label(Frame1, "Label12", QStringLiteral("葉の面積"), 12960, 480, 1695, 375);
    Label12->setFont(uiFont(Gothic, 15.75, Italic));
    // With wrapping off and the banner's own green behind them, these labels show as one strip of
    // text on the frame.
    for (QLabel *l : {Label38, Label39, Label1, Label12}) {
        l->setWordWrap(false);
        setBackground(l, QColor(0x00FF00));
    }
}

void Form1::buildViews()
{
    Label14 = label(this, "Label14", QStringLiteral("読込画面　A"), 240, 960, 1935, 375);
    setBackground(Label14, QColor(0x00FF00));
    Label20 = label(this, "Label20", QStringLiteral(" 解析画面　B"), 8160, 960, 1935, 375);
    setBackground(Label20, QColor(0xFF0000));
    for (QLabel *l : {Label14, Label20})
        l->setFont(uiFont(PGothic, 15.75, Bold | Italic));

    Image1 = new LoadView(this);
    place(Image1, "Image1", 240, 1320, 6855, 6015);
    setBackground(Image1, Qt::white);

    // The analysis view draws the measurement's canvas itself, so anything drawn on that canvas
    // shows here without the window copying it.
    Picture1 = new CanvasView(m_measurement->canvas(), this);
    place(Picture1, "Picture1", 8160, 1320, 6855, 6015);
    Picture1->setFont(uiFont(PGothic, 9, Plain));

    Text7 = textBox(this, "Text7", 12360, 960, 2655, 360, false, false);
    setBackground(Text7, Qt::white);
    // Timer1 is set to a 1000 ms interval here but not started.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
}

void Form1::buildPlantColumn()
{
    // Two narrow strips flank the stem column: one at 7200 to 7335, the other at 7920 to 8055,
    // both covering 1920 to 7335 down.
    Picture3 = new ProgressStrip(this);
    place(Picture3, "Picture3", 7200, 1920, 135, 5415);
    Picture2 = new ProgressStrip(this);
    place(Picture2, "Picture2", 7920, 1920, 135, 5415);

    // One stem pixmap is loaded and shared by the six stem pieces below.
    const QPixmap stem = artwork(QStringLiteral(":/mirubena/stem.png"));
    // Each stem piece overlaps the next by 15 twips, so no gap shows when scaled. For example,
    // Image7 ends at 1800 + 495 = 2295 and Image6 starts at 2280, and Image2 ends at 7335, just
    // over the pot at 7320.
    Image7 = plantPicture(this, "Image7", stem, 7320, 1800, 615, 495);
    Image6 = plantPicture(this, "Image6", stem, 7320, 2280, 615, 855);
    Image5 = plantPicture(this, "Image5", stem, 7320, 3120, 615, 975);
    Image4 = plantPicture(this, "Image4", stem, 7320, 4080, 615, 975);
    Image3 = plantPicture(this, "Image3", stem, 7320, 5040, 615, 975);
    Image2 = plantPicture(this, "Image2", stem, 7320, 6000, 615, 1335);
    Image9 =
        plantPicture(this, "Image9", artwork(QStringLiteral(":/mirubena/pot.png")), 7080, 7320, 1095, 375);
    // The blossom sits at 1320 to 1815 above the top stem piece and starts hidden.
    Image8 =
        plantPicture(this, "Image8", artwork(QStringLiteral(":/mirubena/blossom.png")), 7320, 1320, 615, 495);
    Image8->hide();
}

void Form1::buildPanel()
{
    Label3 = label(this, "Label3", QStringLiteral("測定手順"), 240, 7320, 1455, 375);
    Label3->setFont(uiFont(PGothic, 15.75, Bold | Italic));
    setBackground(Label3, QColor(0xFFFF80));
    setTextColour(Label3, QColor(0xFF0000));
    Label37 = label(this, "Label37", QStringLiteral("ファイル名："), 1680, 7440, 1335, 255);
    Label36 = label(this, "Label36", QStringLiteral("なぞる線の太さ"), 4560, 7440, 1575, 255);
    for (QLabel *l : {Label37, Label36}) {
        l->setFont(uiFont(Gothic, 9.75, Bold));
        l->setWordWrap(false);
        setBackground(l, Qt::white);
    }
    // Text6 sits in the row of the file name, between its label ending at 3015 and the trace-width
    // label at 4560.
    Text6 = textBox(this, "Text6", 3000, 7440, 1575, 240, false, false);
    Text6->setFont(uiFont(PGothic, 11.25, Bold));
    setBackground(Text6, Qt::white);
    setTextColour(Text6, QColor(0x0000FF));
    // Text1 holds the trace width as text, starting at "1". raiseTraceWidth and lowerTraceWidth
    // read this text to step the width, so it must stay in a form they accept.
    Text1 = textBox(this, "Text1", 6120, 7320, 735, 315, true, true);
    Text1->setText(QStringLiteral("1"));
    Text1->setFont(uiFont(PGothic, 11.25, Bold));
    setBackground(Text1, QColor(0xFFC0FF));
    // The up-down control starts at 6840, overlapping the end of Text1 (6120 + 735 = 6855) by 15
    // twips.
    UpDown1 = new UpDownControl(this);
    place(UpDown1, "UpDown1", 6840, 7320, 240, 375);
    plainColours(UpDown1);

    // The yellow panel; every button, box and instruction below it is its child, with twips
    // relative to Frame4. keptClear reads its direct children as the areas a balloon must not
    // cover.
    Frame4 = new QWidget(this);
    place(Frame4, "Frame4", 240, 7680, 14775, 3015);
    setBackground(Frame4, QColor(0xFFFF80));

    // The working buttons: member, name, caption, colour, position and size, font size.
    struct Button
    {
        // A pointer to the Form1 member lets the table say where each created button is stored, so
        // the loop below can fill eight different fields.
        QPushButton *Form1::*member;
        const char *name;
        const char16_t *caption;
        QRgb colour;
        int left, top, width, height;
        double points;
    };
    static const Button buttons[] = {
        {&Form1::Command7, "Command7", u"読み込み", 0xC0C0FF, 5640, 360, 1575, 375, 11.25},
        {&Form1::Command3, "Command3", u"やり直し", 0xFF80FF, 3960, 2280, 1575, 375, 11.25},
        {&Form1::Command1, "Command1", u"処理開始", 0xC0C0FF, 5640, 2280, 1575, 375, 11.25},
        {&Form1::Command6, "Command6", u"ターボ", 0xFF8000, 6480, 2640, 735, 255, 6.75},
        {&Form1::Command5, "Command5", u"基準値入力", 0xC0C0FF, 12960, 240, 1695, 375, 11.25},
        {&Form1::Command8, "Command8", u"計算を実施", 0xC0C0FF, 12960, 1200, 1695, 375, 11.25},
        {&Form1::Command2, "Command2", u"はい", 0xC0C0FF, 11160, 2520, 1695, 375, 9.75},
        {&Form1::Command4, "Command4", u"いいえ", 0xFF80FF, 12960, 2520, 1695, 375, 9.75},
    };
    for (const Button &b : buttons) {
        QPushButton *button = commandButton(Frame4, b.name, QString::fromUtf16(b.caption), QColor(b.colour),
                                            b.left, b.top, b.width, b.height);
        // Every working button gets the italic Gothic face; only the size comes from the table.
        button->setFont(uiFont(Gothic, b.points, Italic));
        // This stores the button in its own member so other code can reach it by name.
        this->*b.member = button;
    }

    Text8 = textBox(Frame4, "Text8", 8280, 1200, 375, 345, false, false);
    setBackground(Text8, QColor(0xFFFF80));
    setTextColour(Text8, Qt::black);
    Text2 = textBox(Frame4, "Text2", 8640, 1200, 1095, 375, true, true);
    setBackground(Text2, QColor(0x00FF00));
    Text4 = textBox(Frame4, "Text4", 10200, 1200, 975, 375, true, true);
    setBackground(Text4, QColor(0xFF0000));
    Text5 = textBox(Frame4, "Text5", 11640, 1200, 735, 375, true, true);
    // Text5 starts with defaultReferenceValue(); step ④'s note tells the pupil to go on with it
    // unchanged if it suits.
    Text5->setText(defaultReferenceValue());
    setBackground(Text5, QColor(0xE0E0E0));

    // The result frame lies inside Frame4, so Text3 and the two labels below are placed relative
    // to Frame3.
    Frame3 = new CaptionFrame(QStringLiteral("結果"), Frame4);
    place(Frame3, "Frame3", 12960, 1680, 1695, 735);
    Frame3->setFont(uiFont(Gothic, 11.25, Italic));
    setBackground(Frame3, QColor(0x00FF00));
    Text3 = textBox(Frame3, "Text3", 120, 240, 855, 375, true, true);
    plainColours(Text3);
    Text3->setFont(uiFont(Gothic, 12, Bold));
    Label7 = label(Frame3, "Label7", QStringLiteral("ｃｍ"), 960, 360, 495, 255);
    Label7->setFont(uiFont(Gothic, 9.75, Bold));
    // The smaller "2" starts at 1440, just where "ｃｍ" ends (960 + 495 = 1455), so the two read as
    // one unit after the result.
    Label31 = label(Frame3, "Label31", QStringLiteral("2"), 1440, 360, 135, 255);
    Label31->setFont(uiFont(Gothic, 8.25, Bold));
    for (QLabel *l : {Label7, Label31})
        setBackground(l, QColor(0x00FF00));

    // Instruction labels: name, position and size, caption, text colour, font.
    // Fonts of the instruction labels; Window keeps the window's own font.
    struct LabelFont
    {
        // A pointer rather than a value, so the Window entry can have none and leave the label's
        // font untouched.
        const QString *family;
        double points;
        int style;
    };
    // These are function-local statics, so the references in the instruction table stay valid on
    // every call.
    static const LabelFont Step{&Gothic, 11.25, Bold}, Note{&PGothic, 9.75, Bold}, Window{nullptr, 0, 0},
        Small{&Gothic, 8.25, Bold}, Legend{&PGothic, 9, Italic}, Operator{&PGothic, 9.75, Bold},
        OperatorLarge{&PGothic, 11.25, Bold}, Suffix{&Gothic, 9.75, Bold};
    struct Instruction
    {
        const char *name;
        int left, top, width, height;
        const char16_t *caption;
        QRgb colour;
        // A reference to one of the shared LabelFont objects above, so labels with the same style
        // share one description.
        const LabelFont &font;
    };
    static const Instruction instructions[] = {
        {"Label18", 240, 360, 255, 255, u"①", 0x000000, Step},
        {"Label19", 600, 360, 3015, 255, u"葉の画像を読み込みます。", 0x000000, Step},
        {"Label6", 240, 840, 255, 255, u"②", 0x000000, Step},
        {"Label4", 600, 840, 6615, 735,
         u"基準図形をなぞって下さい。（マウスの右ボタンでドラッグすると直線が引けます。）次に右画面の基準図形をShiftキーを押しながら左クリックして赤色にします。",
         0x000000, Step},
        {"Label33", 1320, 1560, 255, 255, u"※", 0xFF0000, Note},
        {"Label32", 1680, 1560, 4575, 255, u"基準とする図形が大きいほど精度が上がります。", 0x0000FF, Note},
        {"Label9", 240, 1800, 255, 255, u"③", 0x000000, Step},
        {"Label22", 600, 1800, 6615, 735,
         u"左ボタンを押しながら葉をなぞり、できた右画面の図をCtrlキーを押しながらクリックして緑色にします。準備ができたら処理を開始して下さい。",
         0x000000, Step},
        {"Label34", 600, 2520, 2535, 135, u"遅いときはターボを押してネ！", 0xFF0000, Small},
        {"Label5", 1320, 2760, 255, 255, u"※", 0xFF0000, Note},
        {"Label2", 1680, 2760, 4815, 255, u"処理で、葉と基準図形の部分の点の個数を数えます。", 0x0000FF,
         Note},
        {"Label40", 7200, 2400, 255, 255, u"☆", 0x000000, Window},
        {"Label35", 7200, 2640, 255, 255, u"★", 0x000000, Window},
        {"Label10", 7680, 240, 255, 255, u"④", 0x000000, Step},
        {"Label21", 8040, 240, 5175, 255, u"基準図形の面積(基準値）を入力して下さい。", 0x000000, Step},
        {"Label29", 8760, 480, 255, 255, u"※", 0xFF0000, Note},
        {"Label8", 9120, 480, 3615, 255, u"10ｃｍ2で良い場合はそのままで次へ！", 0x0000FF, Note},
        {"Label16", 7680, 720, 255, 255, u"⑤", 0x000000, Step},
        {"Label11", 8040, 720, 4935, 255, u"基準図形と比較して､葉の面積を求めます。", 0x000000, Step},
        {"Label26", 8760, 960, 855, 255, u"葉の部分", 0x008000, Legend},
        {"Label27", 10320, 960, 975, 375, u"基準部分", 0xFF0000, Legend},
        {"Label28", 11760, 960, 735, 255, u"基準値", 0x000000, Legend},
        {"Label13", 9840, 1320, 255, 255, u"÷", 0x000000, Operator},
        {"Label24", 11280, 1320, 255, 255, u"×", 0x000000, OperatorLarge},
        {"Label25", 12600, 1320, 255, 255, u"で", 0x000000, Suffix},
        {"Label15", 11160, 2040, 1215, 255, u"葉の面積は", 0x000000, Step},
        {"Label23", 12600, 2040, 255, 255, u"約", 0x000000, Step},
        {"Label30", 7680, 2400, 255, 255, u"⑥", 0x000000, Step},
        {"Label17", 8040, 2400, 2655, 255, u"次の葉を調べますか？", 0x000000, Step},
    };
    for (const Instruction &i : instructions) {
        // Each caption is built from UTF-16 text and placed in Frame4's twip coordinates.
        QLabel *l = label(Frame4, i.name, QString::fromUtf16(i.caption), i.left, i.top, i.width, i.height);
        setBackground(l, QColor(0xFFFF80));
        setTextColour(l, QColor(i.colour));
        l->lower(); // labels lie beneath the buttons they overlap
        // Clicks on an instruction fall through to Frame4 beneath it instead of stopping at the
        // label.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Only the ☆ and ★ labels use Window; they keep the font the window itself set.
        if (i.font.family)
            l->setFont(uiFont(*i.font.family, i.font.points, i.font.style));
    }
}

} // namespace mirubena
