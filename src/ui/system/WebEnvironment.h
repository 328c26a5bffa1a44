#pragma once

#include "ui/system/DesktopEnvironment.h"
#include "ui/system/WebPrinter.h"

namespace mirubena {

// The desktop's environment in a browser: pictures from the device's own
// picker, the data file kept in the browser's storage and offered as a
// download after each save, and printing through a PDF.
class WebEnvironment : public DesktopEnvironment
{
public:
    PrinterPort &printer() override;
    void runModal(QWidget *window) override;
    bool pickPicture(QWidget *parent, const PictureChosen &chosen) override;
    bool picksDataFiles() const override { return true; }
    void pickDataFile(QWidget *parent, const FileChosen &chosen) override;
    void dataFileSaved(QWidget *parent, const QString &path) override;

private:
    WebPrinter m_printer;
};

} // namespace mirubena
